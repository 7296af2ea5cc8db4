#include "screens/common/GButton.h"

#include "platform/sandbox/Sheet.h"
#include "screens/audio/AudioSystem.h"
#include "screens/audio/VibrateManager.h"
#include "screens/common/ExtensionMethods.h"
#include "theme/Widget.h"

using namespace Engine;

namespace {

constexpr float pressedScale = 0.9f;
constexpr float pressedBrightness = 0.6f;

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
        feedback.isShadowLike = feel.sink > 0;
        feedback.isScale = feel.sink == 0;
        // A sheet belongs to the device, and the game is silent under it.
        const bool ours = !button.GetInParents<Platform::Sheet>();
        feedback.canPlaySoundActive = feedback.canPlaySoundInActive = feedback.canVibrate = ours;
        if (Object* shadow = button.Find("Shadow"))
            button.Add<GButtonRealShadowHelper>().shadow = shadow->Get<Graphic>();
    });
}

void GButton::Start() {
    if (graphic) {
        originPos = graphic->AnchoredPosition();
    } else if (isShadowLike) {
        Log::Error("{}", (Owner().Parent() ? *Owner().Parent() : Owner()).name);
    }
    _button = Owner().Get<Button>();
    if (canTintGraphics) InitTintGraphics();
}

void GButton::OnPointerDown() {
    if (!_button->interactable) {
        if (canPlaySoundInActive) PlaySound(false);
        return;
    }
    if (isShadowLike) graphic->SetAnchoredPosition(originPos - Vec2(0, yOffset));
    if (isScale) graphic->SetScale(pressedScale);
    if (canPlaySoundActive) PlaySound(true);
    if (canVibrate) Vibrate();
    if (canTintGraphics) Tint();
}

void GButton::OnPointerUp() {
    if (!_button->interactable) return;
    if (isShadowLike) graphic->SetAnchoredPosition(originPos);
    if (isScale) graphic->SetScale(1);
    if (canTintGraphics) Untint();
}

void GButton::PlaySound(bool isActive) {
    isActive ? Click() : AudioSystem::playEffect("ui_decline", 1);
}

void GButton::Vibrate() {
    Buzz();
}

void GButton::InitTintGraphics() {
    if (tints.empty()) tints = Owner().GetAllInChildren<Graphic>();
    maskableGraphicsOriginColor.clear();
    for (const auto& tint : tints) maskableGraphicsOriginColor.push_back(tint ? tint->color : White);
}

void GButton::Tint() {
    ShadeTo(pressedBrightness);
}

void GButton::Untint() {
    ShadeTo(1);
}

// Alpha is left alone: a screen may be fading the same graphics in or out.
void GButton::ShadeTo(float brightness) {
    for (std::size_t i = 0; i < maskableGraphicsOriginColor.size(); ++i) {
        if (!tints[i]) continue;
        Graphic& tint = tints[i];
        const auto set = [&tint](Color color) { ExtensionMethods::SetColorWithOutAlpha(tint, color); };
        Tweens::To(
            tint, [&tint] { return tint.color; }, set, maskableGraphicsOriginColor[i].Shaded(brightness), tintDuration)
            .RealTime();
    }
}

void GButtonRealShadowHelper::ShowShadow(bool shown) {
    if (Owner().Require<Button>().interactable) shadow->SetEnabled(shown);
}

void ButtonTapSound::OnPointerDown() {
    if (playSoundByDefault) Click();
    if (vibrateByDefault) Buzz();
}
