/*
 * Reads an event's schedule from a JSON record and works out where a moment falls in it. Dates
 * stay as text and are parsed anew for each question. IsInEvent decides first whether the event
 * runs at all; then Cycle turns the loop into a season length and a whole length, by which the
 * time since the start is divided to find the season or the pause. The season dates go the other
 * way, from a number to a moment.
 */
#include "events/DefaultEventConfig.h"

#include "common/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace PMQGameEvent {

using namespace Engine;
using namespace EventLoopType;

namespace {

using Formats = std::vector<std::string>;

DateTime OrNow(std::optional<DateTime> date) {
    return date ? *date : WallClock::LocalNow();
}

// Formats are tried in their order and the first that fits wins.
std::optional<DateTime> ReadExactly(const std::string& text, const Formats& formats) {
    for (const auto& format : formats) {
        if (const auto date = DateTime::ParseExact(text, format)) return date;
    }
    return std::nullopt;
}

/// The general reading comes first, because "hh" would take 12:30 for half past midnight.
DateTime ReadDate(const std::string& text, const Formats& formats) {
    if (const auto date = DateTime::Parse(text)) return *date;
    // An unreadable date becomes DateTime::Min(), not an empty one.
    return ReadExactly(text, formats).value_or(DateTime::Min());
}

DateTime FirstOfMonth(DateTime date) {
    return DateTime(date.Year(), date.Month(), 1);
}

// Months have no fixed length and so no span; Cycle takes the empty result as its sign to count in
// months.
std::optional<TimeSpan> SpanOf(int count, std::string_view type) {
    if (type == HOUR) return TimeSpan(TimeSpan::ticksPerHour) * count;
    if (type == DAY) return TimeSpan(TimeSpan::ticksPerDay) * count;
    return std::nullopt;
}

/// A loop's lengths: in ticks when it counts hours or days, else in months.
struct Cycle {
    explicit Cycle(const EventLoopConfig& loop) : inMonths(!loop.SeasonTimeSpan()) {
        season = inMonths ? loop.value : loop.SeasonTimeSpan()->Ticks();
        // Five days on and two off make a season of 5 days and a whole of 7. The delay's span
        // exists whenever the season's does, since both depend on the type alone.
        whole = SaturatingAdd(season, inMonths ? loop.delay : loop.DelayTimeSpan()->Ticks());
    }

    std::int64_t Between(DateTime start, DateTime date) const {
        // Months are counted by the calendar, whatever the day: 31 January to 1 February is 1, and
        // November to the next February is 12 + 2 - 11 = 3.
        return inMonths ? (date.Year() - start.Year()) * 12 + date.Month() - start.Month() : (date - start).Ticks();
    }

    bool inMonths = false;
    std::int64_t season = 0;
    std::int64_t whole = 0;
};

std::string_view FirstFlaw(const EventLoopConfig& loop) {
    if (loop.type == NONE) return {};
    if (loop.type != HOUR && loop.type != DAY && loop.type != MONTH) return "type not found.";
    // Zero is allowed, for both lengths at once too, so code that divides by a cycle's whole has
    // to check it first.
    if (loop.value < 0) return "value negative.";
    if (loop.delay < 0) return "delay negative.";
    return {};
}

std::string_view FirstFlaw(const DefaultEventConfig& config) {
    if (config.startDate.empty()) return "startDate is required.";
    // Stricter than StartDate, which also takes what the general reading understands: here one of
    // the listed formats must fit.
    if (!ReadExactly(config.startDate, config.SUPPORTED_FORMATS)) return "startDate is invalid.";
    if (!config.loop) return "loop is required.";
    // Only a real loop may leave out its end; an event of type "none" may not.
    if (config.endDate.empty() && !config.IsLoopForever()) return "endDate is required.";
    if (!config.endDate.empty() && !ReadExactly(config.endDate, config.SUPPORTED_FORMATS)) return "endDate is invalid.";
    // This logs the loop's own flaw as well, so a bad loop leaves two messages. The loop is known
    // to exist by now.
    if (!config.loop->IsValid()) return "EventLoopConfig is not valid.";
    return {};
}

}  // namespace

bool EventLoopConfig::IsValid() const {
    const std::string_view flaw = FirstFlaw(*this);
    if (!flaw.empty()) Log::Error("EventLoopConfig: {}", flaw);
    return flaw.empty();
}

std::optional<TimeSpan> EventLoopConfig::SeasonTimeSpan() const {
    return SpanOf(value, type);
}

std::optional<TimeSpan> EventLoopConfig::DelayTimeSpan() const {
    return SpanOf(delay, type);
}

void DefaultEventConfig::Read(const Json& record) {
    using namespace JsonRead;
    if (const Json& formats = Member(record, "SUPPORTED_FORMATS"); formats.is_array()) {
        // The record's list replaces the default formats instead of adding to them.
        SUPPORTED_FORMATS.clear();
        for (const Json& format : formats) SUPPORTED_FORMATS.push_back(AsString(format).value_or(""));
    }
    enable = Bool(record, "enable", enable);
    startDate = String(record, "startDate", startDate);
    endDate = String(record, "endDate", endDate);
    // The loop is replaced as a whole. A number that is left out becomes -1, which validation
    // refuses unless the type is "none".
    if (const Json& fields = Member(record, "loop"); fields.is_object())
        loop = EventLoopConfig{String(fields, "type"), Int(fields, "value", -1), Int(fields, "delay", -1)};
}

bool DefaultEventConfig::IsValid() const {
    const std::string_view flaw = FirstFlaw(*this);
    if (!flaw.empty()) Log::Warning("EventConfig {}: {}", Key, flaw);
    return flaw.empty();
}

DateTime DefaultEventConfig::StartDate() const {
    return ReadDate(startDate, SUPPORTED_FORMATS);
}

std::optional<DateTime> DefaultEventConfig::EndDate() const {
    if (endDate.empty()) return std::nullopt;
    return ReadDate(endDate, SUPPORTED_FORMATS);
}

bool DefaultEventConfig::IsInEvent(Date date) const {
    if (IsLoopForever()) return !IsPreEvent(date);
    // The start belongs to the event, the end does not. Without an end the range closes at
    // DateTime::Min().
    return GameEventUtils::DateTimeInRange(OrNow(date), StartDate(), EndDate().value_or(DateTime::Min()));
}

bool DefaultEventConfig::IsPreEvent(Date date) const {
    return OrNow(date) < StartDate();
}

bool DefaultEventConfig::IsEndEvent(Date date) const {
    const Date end = EndDate();
    return end && OrNow(date) >= *end;
}

bool DefaultEventConfig::IsInSeason(Date date) const {
    // The moment is fixed once and handed on, so that every check below sees the same time even
    // when the date is left out.
    const DateTime moment = OrNow(date);
    if (!IsInEvent(moment)) return false;
    if (!IsLoop()) return true;
    const Cycle cycle(*loop);
    // With 5 days on and 2 off, day 5.5 leaves 5.5 and is in the pause, while day 7 leaves 0 and
    // opens a season. IsInEvent has ruled out moments before the start, so the remainder is not
    // negative.
    return cycle.whole > 0 && cycle.Between(StartDate(), moment) % cycle.whole < cycle.season;
}

bool DefaultEventConfig::IsInDelayTime(Date date) const {
    const DateTime moment = OrNow(date);
    return IsInEvent(moment) && !IsInSeason(moment);
}

int DefaultEventConfig::GetSeason(Date date) const {
    const DateTime moment = OrNow(date);
    if (!IsInEvent(moment)) return -1;
    // An event without a loop is one single season.
    if (!IsLoop()) return 1;
    const Cycle cycle(*loop);
    // In the same loop, day 5.5 gives 0 + 1 = 1, the season just over, and day 7 gives 1 + 1 = 2.
    return cycle.whole > 0 ? Narrow(cycle.Between(StartDate(), moment) / cycle.whole + 1) : 1;
}

std::optional<DateTime> DefaultEventConfig::GetSeasonStartDate(int season) const {
    if (season <= 0) return std::nullopt;
    const DateTime first = StartDate();
    if (!IsLoop()) return season == 1 ? Date(first) : std::nullopt;

    const Cycle cycle(*loop);
    // Saturates, because a large season number could overflow the product.
    const std::int64_t offset = SaturatingMultiply(cycle.whole, season - 1);
    const DateTime start =
        cycle.inMonths ? std::max(first, FirstOfMonth(first).AddMonths(offset)) : first + TimeSpan(offset);
    // A season that would begin at the event's end or later never begins.
    return IsEndEvent(start) ? std::nullopt : Date(start);
}

std::optional<DateTime> DefaultEventConfig::GetSeasonEndDate(int season) const {
    const Date start = GetSeasonStartDate(season);
    if (!start) return std::nullopt;
    if (!IsLoop()) return EndDate();

    const Cycle cycle(*loop);
    const DateTime end =
        cycle.inMonths ? FirstOfMonth(*start).AddMonths(cycle.season).AddSeconds(-1) : *start + TimeSpan(cycle.season);
    // The event's end cuts the last season short.
    return std::min(end, EndDate().value_or(DateTime::Max()));
}

}  // namespace PMQGameEvent
