#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Json.h"
#include "engine/core/DateTime.h"

namespace PMQGameEvent {

namespace EventLoopType {
inline constexpr std::string_view NONE = "none";
inline constexpr std::string_view HOUR = "hour";
inline constexpr std::string_view DAY = "day";
inline constexpr std::string_view MONTH = "month";
}  // namespace EventLoopType

namespace GameEventUtils {
inline bool DateTimeInRange(Engine::DateTime date, Engine::DateTime fromDate, Engine::DateTime toDate) {
    return fromDate <= date && date < toDate;
}
}  // namespace GameEventUtils

/// A season of `value` units and a pause of `delay` units, over and over.
struct EventLoopConfig {
    /// Logs the first thing that is wrong.
    bool IsValid() const;
    /// Empty unless the loop counts hours or days.
    std::optional<Engine::TimeSpan> SeasonTimeSpan() const;
    std::optional<Engine::TimeSpan> DelayTimeSpan() const;

    std::string type;
    int value = -1;
    int delay = -1;
};

/// When an event runs; the base of every event type's remote record (see docs/events.md). All moments are local time,
/// and a date that is left out means now. The answers of an invalid record mean nothing, but are safe to ask for.
struct DefaultEventConfig {
    using Date = std::optional<Engine::DateTime>;

    /// Takes the fields that `record` holds in a fit type. A derived record declares its own Read, which calls this.
    void Read(const Json& record);
    /// Logs the first thing that is wrong.
    bool IsValid() const;

    Engine::DateTime StartDate() const;
    Date EndDate() const;
    bool IsLoop() const { return loop && loop->type != EventLoopType::NONE; }
    bool IsLoopForever() const { return IsLoop() && endDate.empty(); }

    bool IsInEvent(Date date = {}) const;
    bool IsPreEvent(Date date = {}) const;
    bool IsEndEvent(Date date = {}) const;
    bool IsInSeason(Date date = {}) const;
    bool IsInDelayTime(Date date = {}) const;

    /// From 1; a pause belongs to the season before it. -1 outside the event.
    int GetSeason(Date date = {}) const;
    /// Empty for a season that never begins.
    Date GetSeasonStartDate(int season) const;
    /// The first moment after the season; but for a loop of months, the last second within it.
    Date GetSeasonEndDate(int season) const;

    /// The remote key under which the record was read.
    std::string Key;
    std::vector<std::string> SUPPORTED_FORMATS{"yyyy-MM-dd", "yyyy-MM-dd hh:mm:ss"};
    /// For the event type's own logic; the schedule never reads it.
    bool enable = false;
    std::string startDate;
    std::string endDate;
    std::optional<EventLoopConfig> loop;
};

}  // namespace PMQGameEvent
