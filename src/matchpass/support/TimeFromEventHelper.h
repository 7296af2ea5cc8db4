#pragma once

#include "engine/storage/Timestamps.h"

namespace MetaLayer::SupportLib {

/// The pass's named moments and once-a-day gates, in the same stored form as the game's own. It differs from the
/// game's in two answers: a wait is met by an event recorded this very moment, and the day of an event ends at
/// 23:59:59 on the device's clock rather than in UTC.
class TimeFromEventHelper : public Engine::Timestamps {
public:
    static Engine::TimeSpan TimeToNewDay(std::string_view key);
    static bool MeetConditionToExecuteNextEvent(std::string_view key, int waitingHours);
    using Engine::Timestamps::MeetConditionToExecuteNextEvent;
};

}  // namespace MetaLayer::SupportLib
