#pragma once

#include "engine/storage/Settings.h"
#include "engine/system/Device.h"

namespace PemaroLibs::Vibrate {

/// The library's haptics, behind the same stored switch as the game's.
class VibrateManager {
public:
    VibrateManager() = delete;

    static void SetIsViBrate(bool on) { Engine::Settings::SetInt(key, on); }
    static bool GetIsVibrate() { return Engine::Settings::GetInt(key, 1) == 1; }
    static void Haptic(Engine::Device::Haptic type) {
        if (GetIsVibrate()) Engine::Device::PlayHaptic(type);
    }

private:
    static constexpr std::string_view key = "vibrate";
};

}  // namespace PemaroLibs::Vibrate
