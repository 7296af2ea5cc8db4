#pragma once

#include "engine/system/Device.h"
#include "services/framework/SceneSingleton.h"

/// The gate in front of the device's haptics.
class VibrateManager final : public AFramework::SceneSingleton<VibrateManager> {
public:
    /// Plays the pattern only while the player's vibration switch is on.
    void Haptic(Engine::Device::Haptic type);
};
