/*
 * A tap flips the stored switch and then redraws the picture from storage.
 */
#include "screens/common/ToggleButton.h"

#include "engine/system/Device.h"
#include "level/data/GameData.h"

void ButtonSound::OnClicked() {
    GameData::SetIsSound(!GameData::GetIsSound());
    UpdateStatus();
}

void ButtonSound::UpdateStatus() {
    UpdateStatus(GameData::GetIsSound());
}

void ButtonVibrate::OnClicked() {
    GameData::SetIsViBrate(!GameData::GetIsVibrate());
    // Read after the flip, so the buzz answers switching on and not switching off.
    if (GameData::GetIsVibrate()) Engine::Device::PlayHaptic(Engine::Device::Haptic::LightImpact);
    UpdateStatus();
}

void ButtonVibrate::UpdateStatus() {
    UpdateStatus(GameData::GetIsVibrate());
}
