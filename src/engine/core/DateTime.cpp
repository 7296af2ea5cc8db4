/*
 * Converts between tick counts and calendar fields, Unix seconds, local time and text. Ticks count
 * from midnight on 0001-01-01; the date library supplies the calendar through CalendarDay and
 * Midnight, and the time of day is the remainder within a day. Sums are limited by the saturating
 * operators and FromTicks, so results stay between Min and Max.
 */
#include "engine/core/DateTime.h"

#include <date/date.h>
#include <fmt/format.h>

#include "engine/core/TextForms.h"
#include "engine/system/TimeZone.h"

namespace Engine {
namespace {

constexpr int lastYear = 9999;
constexpr date::sys_days firstDay = date::year(1) / 1 / 1;
constexpr TimeSpan oneSecond(TimeSpan::ticksPerSecond);
constexpr TimeSpan oneDay(TimeSpan::ticksPerDay);
// The first day lies 719162 days before 1970, so the negated count gives the epoch's distance from
// tick 0.
constexpr DateTime unixEpoch = DateTime::FromTicks(-firstDay.time_since_epoch().count() * TimeSpan::ticksPerDay);
// Bit 62 lies above the largest tick count, so setting it never disturbs the ticks.
constexpr std::int64_t utcMark = std::int64_t(1) << 62;

date::year_month_day CalendarDay(DateTime moment) {
    return firstDay + date::days(moment.Ticks() / TimeSpan::ticksPerDay);
}

DateTime Midnight(date::sys_days day) {
    return DateTime::Min() + oneDay * (day - firstDay).count();
}

// Expects UTC; ToUtc knowingly passes a local time for its first guess.
TimeSpan ZoneOffsetAt(DateTime utc) {
    return oneSecond * TimeZone::OffsetSeconds(utc.UnixSeconds());
}

}  // namespace

TimeSpan TimeSpan::Of(double count, std::int64_t unit) {
    // The whole units go apart, so that they stay exact where a double has too few digits for the ticks.
    double whole = 0;
    // Both parts keep the sign: -1.5 seconds is -1 whole and -0.5, giving -10,000,000 and
    // -5,000,000 ticks.
    const double fraction = std::modf(count, &whole);
    return TimeSpan(unit) * Narrow<std::int64_t>(whole) + TimeSpan(Narrow<std::int64_t>(std::round(fraction * unit)));
}

std::string TimeSpan::ClockText() const {
    const TimeSpan shown = std::max(*this, TimeSpan());
    return fmt::format("{:02}:{:02}:{:02}", shown.Hours(), shown.Minutes(), shown.Seconds());
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto moment = FromFields(year, month, day, hour, minute, second);
    if (!moment) {
        throw std::out_of_range(
            fmt::format("No such moment: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    *this = *moment;
}

std::optional<DateTime> DateTime::FromFields(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // Checked as plain integers first, because the calendar types are narrower and could wrap a
    // wild value into a valid one.
    if (!within(year, 1, lastYear) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const auto calendarDay = date::year(year) / month / day;
    // Catches days that pass the ranges but not the calendar, such as 30 February.
    if (!calendarDay.ok()) return std::nullopt;
    return Midnight(calendarDay) + oneSecond * ((hour * 60 + minute) * 60 + second);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return unixEpoch + oneSecond * seconds;
}

std::optional<DateTime> DateTime::FromPackedText(std::string_view text) {
    const auto packed = TextForms::ParseInt64(text);
    if (!packed) return std::nullopt;
    // Drops the mark and the sign bit, so a text without the mark gives the same ticks.
    const std::int64_t ticks = *packed & (utcMark - 1);
    if (ticks > maxTicks) return std::nullopt;
    return FromTicks(ticks);
}

std::int64_t DateTime::UnixSeconds() const {
    // Each side is cut to whole seconds before subtracting, which rounds down before 1970 as well:
    // half a second before the epoch gives -1, not 0.
    return ticks / TimeSpan::ticksPerSecond - unixEpoch.ticks / TimeSpan::ticksPerSecond;
}

int DateTime::Year() const {
    return int(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return int(unsigned(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return int(unsigned(CalendarDay(*this).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddMonths(std::int64_t months) const {
    // Counts months with January of year 1 as 12. Saturation and the two checks below stop an
    // extreme count before it reaches the calendar arithmetic.
    const std::int64_t monthsSinceYearZero = SaturatingAdd(months, Year() * 12 + Month() - 1);
    if (monthsSinceYearZero < 12) return Min();
    if (monthsSinceYearZero / 12 > lastYear) return Max();
    auto day = CalendarDay(*this) + date::months(months);
    // 31 January 2024 plus one month is first 31 February, which is not valid, and so becomes 29
    // February.
    if (!day.ok()) day = day.year() / day.month() / date::last;
    return Midnight(day) + TimeOfDay();
}

DateTime DateTime::ToLocal() const {
    return *this + ZoneOffsetAt(*this);
}

// With a steady offset of +7 hours, 12:00 local gives 05:00 in both steps. Near a clock change the
// guess may use the wrong offset, and the second lookup can correct it.
DateTime DateTime::ToUtc() const {
    // The offset belongs to the moment that is being looked for, so a first guess has to stand in for it.
    const DateTime guess = *this - ZoneOffsetAt(*this);
    return *this - ZoneOffsetAt(guess);
}

std::string DateTime::IsoText() const {
    return Format("%FT%TZ");
}

std::string DateTime::Format(const std::string& pattern) const {
    // The classic locale keeps the text independent of the device's language; the cast to whole
    // seconds leaves no fraction to print.
    return date::format(std::locale::classic(), pattern, date::sys_seconds(std::chrono::seconds(UnixSeconds())));
}

std::string DateTime::PackedText() const {
    return std::to_string(ticks | utcMark);
}

}  // namespace Engine
