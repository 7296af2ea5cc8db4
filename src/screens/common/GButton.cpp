/*
 * Gives buttons their sound, buzz and shadow behaviour. AddToKitButtons registers a finisher with
 * the widget kit, and that finisher equips a button with a GButton set up from its feel and, where
 * a child named Shadow exists, with the helper that hides it. GButton and ButtonTapSound share the
 * same click and buzz.
 */
#include "screens/common/GButton.h"

#include "platform/sandbox/Sheet.h"
#include "screens/audio/AudioSystem.h"
#include "screens/audio/VibrateManager.h"
#include "theme/Widget.h"

using namespace Engine;

namespace {

void Click() {
    AudioSystem::playEffect("Button2", 1);
}

void Buzz() {
    VibrateManager::I().Haptic(Device::Haptic::LightImpact);
}

}  // namespace

void GButton::AddToKitButtons() {
    Theme::SetButtonFinisher([](Object& button, Theme::ButtonFeel feel) {
        auto& feedback = button.Add<GButton>();
        feedback.graphic = feel.face;
        feedback.yOffset = feel.sink;
        // A sink of 8 gives the shadow-like press without scaling; a sink of 0 gives scaling
        // alone.
        feedback.isShadowLike = feel.sink > 0;
        feedback.isScale = feel.sink == 0;
        // A sheet belongs to the device, and the game is silent under it.
        const bool ours = !button.GetInParents<Platform::Sheet>();
        feedback.canPlaySoundActive = feedback.canPlaySoundInActive = feedback.canVibrate = ours;
        if (Object* shadow = button.Find("Shadow"))
            button.Add<GButtonRealShadowHelper>().shadow = shadow->Get<Graphic>();
    });
}

void GButton::PlaySound(bool isActive) {
    isActive ? Click() : AudioSystem::playEffect("ui_decline", 1);
}

void GButton::Vibrate() {
    Buzz();
}

void GButtonRealShadowHelper::ShowShadow(bool shown) {
    // The shadow of a button that is not interactable stays as it is, on press and release alike.
    if (Owner().Require<Button>().interactable) shadow->SetEnabled(shown);
}

void ButtonTapSound::OnPointerDown() {
    if (playSoundByDefault) Click();
    if (vibrateByDefault) Buzz();
}
