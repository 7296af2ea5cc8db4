#include "matchpass/support/TimeFromEventHelper.h"

namespace MetaLayer::SupportLib {

using namespace Engine;

TimeSpan TimeFromEventHelper::TimeToNewDay(std::string_view key) {
    const auto moment = Find(key);
    if (!moment) return TimeSpan();
    // The stored date read as a local day: the wait ends at the device's own midnight, not the world's.
    return LastSecondOfDay(*moment).ToUtc() - Now();
}

bool TimeFromEventHelper::MeetConditionToExecuteNextEvent(std::string_view key, int waitingHours) {
    const auto moment = Find(key);
    return !moment || Now() == *moment || Timestamps::MeetConditionToExecuteNextEvent(key, waitingHours);
}

}  // namespace MetaLayer::SupportLib
