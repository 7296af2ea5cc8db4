#include "matchpass/support/CustomButton.h"

#include "engine/system/Screen.h"
#include "matchpass/MissionPassFacades.h"

namespace MetaLayer::SupportLib {

using namespace Engine;
using MissionPass::MissionPassAudioSystem;
using MissionPass::MissionPassVibrateSystem;

CustomButton::CustomButton() {
    pressedScale = 0.95f;
    scaleDuration = ANIMATION_DURATION;
}

void CustomButton::PlaySound(bool isActive) {
    MissionPassAudioSystem::PlaySound(isActive ? "button" : "ui_decline", false);
}

void CustomButton::Vibrate() {
    MissionPassVibrateSystem::LightImpact();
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
