#pragma once

#include "engine/core/RunStatics.h"
#include "screens/overlay/BusyOverlay.h"
#include "services/framework/SceneSingleton.h"

/// The game's busy overlay: for purchases, the offerwall, sign-in and the moment before an ad. It lays itself out.
class RestorePanel final : public AFramework::SceneSingleton<RestorePanel, BusyOverlay> {
public:
    /// The one text that starts a timed wait. Any other stays until InstantHide.
    static constexpr char timedText[] = "LOADING";
    /// Shows a filling bar in place of the spinner.
    static constexpr char adBreakText[] = "AD BREAK...";

    void Show(const std::string& text);
    void InstantHide();
    void UpdateFillImage(float percent) { _imgProgress->fillAmount = percent; }

    static inline bool didCallFromRestore = false;
    static inline const bool kept = Engine::RunStatics::Keep(didCallFromRestore);

private:
    void OnAttach() override;
    void Update() override;
    Engine::Routine C_Hide() override;
    void ShowAdBreakFace(bool shown);
    void Close();

    Engine::Handle<Engine::Object> _panelTV;
    Engine::Handle<Engine::Image> _imgProgress;
    float showAdTimer = 0;
    /// The ad break's bar is filling.
    bool startCount = false;
};
