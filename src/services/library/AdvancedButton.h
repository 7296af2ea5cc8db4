#pragma once

#include "screens/common/GButton.h"

namespace PemaroLibs::UIComponent {

/// The game's press feedback with the library's sounds and a tint of any colour, on the listed graphics alone.
/// It lets go while the finger is off the button, and presses again when the finger comes back.
class AdvancedButton final : public GButton {
public:
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerEnter() override;
    void OnPointerExit() override { GButton::OnPointerUp(); }

    void PlaySound(bool isActive) override;
    void Vibrate() override;
    void Tint() override;
    void Untint() override;

    Engine::Color tintColor = Engine::White.Shaded(0.8f);

private:
    void InitTintGraphics() override;

    std::vector<Engine::Color> originColors;
    bool pressedDown = false;
};

}  // namespace PemaroLibs::UIComponent
