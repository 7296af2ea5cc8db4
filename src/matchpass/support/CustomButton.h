#pragma once

#include "theme/PressFeedback.h"
#include "theme/SafeAreaPanel.h"

namespace MetaLayer::SupportLib {

/// The press of a button of the pass: the game's press feedback, heard and felt through the pass's hosts, with a
/// gentler shrink that eases in.
class CustomButton : public Theme::PressFeedback {
public:
    static constexpr float ANIMATION_DURATION = tintDuration;

    CustomButton();

    void PlaySound(bool isActive) override;
    void Vibrate() override;
    void DoColorTint(bool animIn) { animIn ? Tint() : Untint(); }
    void DoScale(bool animIn) { ScaleFace(animIn); }

    bool isColorTint = true;
    /// Empty: every graphic on and below the button.
    std::vector<Engine::Handle<Engine::Graphic>> maskableGraphics;

private:
    std::vector<Engine::Handle<Engine::Graphic>>* Tinted() override {
        return isColorTint ? &maskableGraphics : nullptr;
    }
};

/// Keeps a panel of the pass out of the notch and the rounded corners, by the theme's one rule.
using SafeAreaPanel = Theme::SafeAreaPanel;

}  // namespace MetaLayer::SupportLib
