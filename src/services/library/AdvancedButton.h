#pragma once

#include "theme/PressFeedback.h"

namespace PemaroLibs::UIComponent {

/// The press feedback with the library's sounds and a tint of any colour, alpha included, on the listed graphics
/// alone. It lets go while the finger is off the button, and presses again when the finger comes back.
class AdvancedButton final : public Theme::PressFeedback {
public:
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerEnter() override;
    void OnPointerExit() override { PressFeedback::OnPointerUp(); }

    void PlaySound(bool isActive) override;
    void Vibrate() override;
    void InitTintGraphics() override { RememberTintColors(); }

    bool canTintGraphics = true;
    Engine::Color tintColor = Engine::White.Shaded(0.8f);
    std::vector<Engine::Handle<Engine::Graphic>> tints;

    AdvancedButton() { tintsAlpha = true; }

private:
    std::vector<Engine::Handle<Engine::Graphic>>* Tinted() override { return canTintGraphics ? &tints : nullptr; }
    Engine::Color PressedColor(Engine::Color) const override { return tintColor; }

    bool pressedDown = false;
};

}  // namespace PemaroLibs::UIComponent
