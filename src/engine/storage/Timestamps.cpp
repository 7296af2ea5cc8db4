/*
 * Stores moments as packed text in Settings and derives waits and daily gates from them. Each
 * query reads its moment through Find and chooses its own answer when there is none: a zero span,
 * the minimum date or an open gate.
 */
#include "engine/storage/Timestamps.h"

#include "engine/core/WallClock.h"
#include "engine/storage/Settings.h"

namespace Engine {

DateTime Timestamps::Now() {
    return WallClock::UtcNow();
}

void Timestamps::OnEventExecute(std::string_view key) {
    Settings::SetString(key, Now().PackedText());
}

DateTime Timestamps::GetDateTimeExecuteEvent(std::string_view key) {
    return Find(key).value_or(DateTime::Min());
}

TimeSpan Timestamps::TimeFromEvent(std::string_view key) {
    const auto moment = Find(key);
    return moment ? Now() - *moment : TimeSpan();
}

TimeSpan Timestamps::TimeToNewDay(std::string_view key) {
    const auto moment = Find(key);
    // Recorded at 22:00 and asked at 23:00 on the same day, this gives 59 minutes and 59 seconds.
    return moment ? LastSecondOfDay(*moment) - Now() : TimeSpan();
}

bool Timestamps::MeetConditionToExecuteNextEvent(std::string_view key, int waitingHours) {
    const auto moment = Find(key);
    // With 24 hours, an event at 10:00 opens the gate at 10:00 the next day.
    return !moment || Now() - *moment >= TimeSpan::FromHours(waitingHours);
}

bool Timestamps::MeetConditionToExecuteNextEvent(std::string_view key, const Action& onSkip) {
    const auto moment = Find(key);
    if (!moment) return true;
    // Dates are compared, not hours. From Monday 23:50 to Tuesday 00:10 counts 1 and opens the
    // gate; from Monday to Wednesday counts 2 and runs onSkip as well. A clock set back to an
    // earlier day gives a negative count, and the gate stays shut.
    const int midnightsPassed = (Now().Date() - moment->Date()).Days();
    if (midnightsPassed > 1 && onSkip) onSkip();
    return midnightsPassed > 0;
}

std::optional<DateTime> Timestamps::Find(std::string_view key) {
    return DateTime::FromPackedText(Settings::GetString(key));
}

DateTime Timestamps::LastSecondOfDay(DateTime moment) {
    return moment.Date().AddDays(1).AddSeconds(-1);
}

}  // namespace Engine
