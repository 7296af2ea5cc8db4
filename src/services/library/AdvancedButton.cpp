#include "services/library/AdvancedButton.h"

#include "services/library/SoundManager.h"
#include "services/library/VibrateManager.h"

namespace PemaroLibs::UIComponent {

using namespace Engine;

void AdvancedButton::OnPointerDown() {
    if (_button->interactable) pressedDown = true;
    GButton::OnPointerDown();
}

void AdvancedButton::OnPointerUp() {
    if (_button->interactable) pressedDown = false;
    GButton::OnPointerUp();
}

void AdvancedButton::OnPointerEnter() {
    if (pressedDown) OnPointerDown();
}

void AdvancedButton::PlaySound(bool isActive) {
    SoundManager::PlayEffect(isActive ? "button" : "ui_decline");
}

void AdvancedButton::Vibrate() {
    PemaroLibs::Vibrate::VibrateManager::Haptic(Device::Haptic::LightImpact);
}

void AdvancedButton::InitTintGraphics() {
    originColors.clear();
    for (const auto& tint : tints) originColors.push_back(tint ? tint->color : White);
}

void AdvancedButton::Tint() {
    for (const auto& tint : tints) {
        if (tint) Tweens::Tint(*tint, tintColor, tintDuration).RealTime();
    }
}

void AdvancedButton::Untint() {
    for (std::size_t i = 0; i < originColors.size(); ++i) {
        if (tints[i]) Tweens::Tint(*tints[i], originColors[i], tintDuration).RealTime();
    }
}

}  // namespace PemaroLibs::UIComponent
