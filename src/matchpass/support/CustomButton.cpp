#include "matchpass/support/CustomButton.h"

#include "engine/core/Log.h"
#include "engine/system/Screen.h"
#include "engine/tween/Tweens.h"
#include "matchpass/MissionPassFacades.h"

namespace MetaLayer::SupportLib {

using namespace Engine;
using MissionPass::MissionPassAudioSystem;
using MissionPass::MissionPassVibrateSystem;

namespace {

constexpr float pressedShade = 0.6f;
constexpr float pressedScale = 0.95f;

}  // namespace

void CustomButton::Start() {
    if (!graphic && isShadowLike)
        Log::Error("CustomButton without a graphic in {}", Owner().Parent() ? Owner().Parent()->name : "");
    if (graphic) {
        originPos = graphic->AnchoredPosition();
        if (isColorTint) InitTintGraphics();
    }
    _button = Owner().Get<Button>();
}

void CustomButton::InitTintGraphics() {
    if (maskableGraphics.empty()) maskableGraphics = Owner().GetAllInChildren<Graphic>();
    maskableGraphicsOriginColor.clear();
    maskableGraphicsHoverColor.clear();
    for (const auto& part : maskableGraphics) {
        const Color color = part ? part->color : Color{};
        maskableGraphicsOriginColor.push_back(color);
        maskableGraphicsHoverColor.push_back(color.Shaded(pressedShade));
    }
}

void CustomButton::DoColorTint(bool animIn) {
    const auto& colors = animIn ? maskableGraphicsHoverColor : maskableGraphicsOriginColor;
    for (std::size_t i = 0; i < std::min(maskableGraphics.size(), colors.size()); ++i)
        if (maskableGraphics[i]) Tweens::Tint(*maskableGraphics[i], colors[i], ANIMATION_DURATION);
}

void CustomButton::DoScale(bool animIn) {
    if (graphic) Tweens::Scale(*graphic, animIn ? pressedScale : 1, ANIMATION_DURATION);
}

void CustomButton::OnPointerDown() {
    if (!IsInteractable()) {
        if (canPlaySoundInActive) MissionPassAudioSystem::PlaySound("ui_decline", false);
        return;
    }
    if (isShadowLike && graphic) graphic->SetAnchoredPosition(originPos - Vec2(0, yOffset));
    if (canPlaySoundActive) MissionPassAudioSystem::PlaySound("button", false);
    if (canVibrate) MissionPassVibrateSystem::LightImpact();
    if (isColorTint) DoColorTint(true);
    if (isScale) DoScale(true);
}

void CustomButton::OnPointerUp() {
    // A button that went out of use while held keeps its pressed look until a release finds it usable again.
    if (!IsInteractable()) return;
    if (isShadowLike && graphic) graphic->SetAnchoredPosition(originPos);
    if (isColorTint) DoColorTint(false);
    if (isScale) DoScale(false);
}

void SafeAreaPanel::Start() {
    if (!m_panel) return;
    const Box safe = Screen::SafeArea();
    const Vec2 screen = Screen::Size();
    if (safe.Size() == screen) return;
    m_panel->rect.anchorMin = safe.min / screen;
    m_panel->rect.anchorMax = safe.max / screen;
    m_panel->rect.sizeDelta = Vec2(0);
}

}  // namespace MetaLayer::SupportLib
