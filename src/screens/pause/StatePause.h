#pragma once

#include "screens/settings/OptionsPopup.h"

/// Stands over a paused level. Close resumes it; Home leaves its board saved; Restart deals it afresh.
class StatePause final : public OptionsPopup {
public:
    void OnEnter(bool isAnim) override;
    void OnKeyBack() override;

    void OnRestartClicked();
    void OnHomeClicked();
    void OnCloseClicked();

private:
    /// True once per opening. An ad may keep the popup up for a while after the choice.
    bool TakeChoice() { return !std::exchange(hasChosen, true); }
    static void Resume();

    bool hasChosen = false;
};

void LayOutPause(Engine::Object& root);
