/*
 * Asks the player's setting before every haptic, so a change of it takes effect at the next call.
 */
#include "screens/audio/VibrateManager.h"

#include "level/data/GameData.h"

void VibrateManager::Haptic(Engine::Device::Haptic type) {
    if (GameData::GetIsVibrate()) Engine::Device::PlayHaptic(type);
}
