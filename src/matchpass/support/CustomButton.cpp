/*
 * Sets a button's press feedback once, in the constructor, and sends its sound and vibration to
 * the pass's own systems; an inactive button gets the decline sound.
 */
#include "matchpass/support/CustomButton.h"

#include "matchpass/MissionPassFacades.h"

namespace MetaLayer::SupportLib {

using namespace Engine;
using MissionPass::MissionPassAudioSystem;
using MissionPass::MissionPassVibrateSystem;

CustomButton::CustomButton() {
    pressedScale = 0.95f;
    scaleDuration = ANIMATION_DURATION;
    heedsGroups = true;
}

void CustomButton::PlaySound(bool isActive) {
    MissionPassAudioSystem::PlaySound(isActive ? "button" : "ui_decline", false);
}

void CustomButton::Vibrate() {
    MissionPassVibrateSystem::LightImpact();
}

}  // namespace MetaLayer::SupportLib
