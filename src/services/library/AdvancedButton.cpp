/*
 * Remembers a press on top of the inherited feedback, and sends the button's sound and haptics to
 * the library's managers.
 */
#include "services/library/AdvancedButton.h"

#include "services/library/SoundManager.h"
#include "services/library/VibrateManager.h"

namespace PemaroLibs::UIComponent {

using namespace Engine;

void AdvancedButton::OnPointerDown() {
    if (IsUsable()) pressedDown = true;
    PressFeedback::OnPointerDown();
}

void AdvancedButton::OnPointerUp() {
    if (IsUsable()) pressedDown = false;
    PressFeedback::OnPointerUp();
}

void AdvancedButton::OnPointerEnter() {
    // OnPointerExit leaves pressedDown set, which tells a finger that comes back from one that
    // enters for the first time.
    if (pressedDown) OnPointerDown();
}

void AdvancedButton::PlaySound(bool isActive) {
    SoundManager::PlayEffect(isActive ? "button" : "ui_decline");
}

void AdvancedButton::Vibrate() {
    PemaroLibs::Vibrate::VibrateManager::Haptic(Device::Haptic::LightImpact);
}

}  // namespace PemaroLibs::UIComponent
