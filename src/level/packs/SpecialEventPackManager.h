#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

/// The seasonal packs. Each name is the stored key of its event's data.
namespace ESpecialEventPack {
inline constexpr const char* Christmas_2021 = "Christmas_2021";
}

/// Which seasonal packs the player bought. An event's data is a list with commas that begins with its end date.
class SpecialEventPackManager {
public:
    SpecialEventPackManager() = delete;

    static void UnlockSpecialEventPack(std::string_view eventName, std::string_view eventData);
    static void SetEvent(std::string_view eventName, std::string_view eventData);
    static void DeleteSpecialEventPack(std::string_view eventName);
    static std::string GetEvent(std::string_view eventName);

    static bool IsUnlockedSpecialEventPack(std::string_view eventName);
    /// Bought, and its event has not ended.
    static bool IsAttendingEvent(std::string_view eventName);
    /// In local time; DateTime::Min() when it cannot be read.
    static Engine::DateTime GetEndDate(std::string_view eventData);
};
