#pragma once

#include "engine/Engine.h"
#include "services/framework/SceneSingleton.h"

/// The combo meter: each match refills a bar, which drains faster the higher the combo is.
class ComboBar final : public SceneSingleton<ComboBar> {
public:
    static constexpr const char* ComboBarTweenID = "ComboBar";
    static constexpr const char* ComboBarDelayTweenID = "ComboBarDelay";

    int ComboIndex() const { return comboIndex; }
    /// The seconds in which a full bar drains at the present combo.
    float GetComboDuration() const;

    void IncreaseCombo();
    void ResetCombo();
    /// Winds down what is shown; the combo itself stays until the next reset.
    void OnLevelComplete();

    static void PauseComboBar();
    static void ResumeCombo();
    /// Gives the player a few seconds' grace, and then resumes unless a popup is showing.
    static void ResumeComboBarWithDelay();

    void Show();
    void Hide();

    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    Engine::Handle<Engine::Image> ComboBackground;
    Engine::Handle<Engine::Text> ComboText;

private:
    void Awake() override { _canvasGroup->alpha = 0; }
    void ShowNumber(int combo);

    int comboIndex = 1;
};
