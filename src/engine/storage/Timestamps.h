#pragma once

#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

namespace Engine {

/// Named moments in the stored settings, and the waits and daily gates that hang on them. Everything is in UTC, by the
/// device's clock. A key whose text holds no moment counts as missing, so that it cannot shut a gate for ever.
class Timestamps {
public:
    static DateTime Now();
    /// Records now as the event's moment.
    static void OnEventExecute(std::string_view key);
    /// DateTime::Min() when the key is missing.
    static DateTime GetDateTimeExecuteEvent(std::string_view key);

    /// Zero when the key is missing; negative when the clock was set back.
    static TimeSpan TimeFromEvent(std::string_view key);
    /// From now to 23:59:59 of the event's day. Zero when the key is missing; negative once that second has passed.
    static TimeSpan TimeToNewDay(std::string_view key);

    /// True when the key is missing or the event is at least `waitingHours` ago.
    static bool MeetConditionToExecuteNextEvent(std::string_view key, int waitingHours);
    /// True when the key is missing or a new calendar day has begun since the event. `onSkip`, which may be null, runs
    /// first when a whole day lay between the two.
    static bool MeetConditionToExecuteNextEvent(std::string_view key, const Action& onSkip);

protected:
    static std::optional<DateTime> Find(std::string_view key);
    static DateTime LastSecondOfDay(DateTime moment);
};

}  // namespace Engine
