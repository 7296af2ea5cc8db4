#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Numbers.h"

namespace Engine {

/// A signed length of time in ticks of 100 ns. Arithmetic stops at the limits.
class TimeSpan {
public:
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    static TimeSpan FromSeconds(double seconds) { return Of(seconds, ticksPerSecond); }
    static TimeSpan FromMinutes(double minutes) { return Of(minutes, ticksPerMinute); }
    static TimeSpan FromHours(double hours) { return Of(hours, ticksPerHour); }
    static TimeSpan FromDays(double days) { return Of(days, ticksPerDay); }

    constexpr std::int64_t Ticks() const { return ticks; }

    /// The components, as a countdown shows them. Those of a negative span are negative.
    int Days() const { return int(ticks / ticksPerDay); }
    int Hours() const { return int(ticks / ticksPerHour % 24); }
    int Minutes() const { return int(ticks / ticksPerMinute % 60); }
    int Seconds() const { return int(ticks / ticksPerSecond % 60); }

    double TotalDays() const { return double(ticks) / ticksPerDay; }
    double TotalHours() const { return double(ticks) / ticksPerHour; }
    double TotalMinutes() const { return double(ticks) / ticksPerMinute; }
    double TotalSeconds() const { return double(ticks) / ticksPerSecond; }

    /// "05:04:03" of the hour, minute and second components; whole days are left out. A negative span shows zeros.
    std::string ClockText() const;

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(ticks, other.ticks)); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(SaturatingSubtract(ticks, other.ticks)); }
    TimeSpan operator-() const { return TimeSpan() - *this; }
    TimeSpan operator*(std::int64_t factor) const { return TimeSpan(SaturatingMultiply(ticks, factor)); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan Of(double count, std::int64_t unit);

    std::int64_t ticks = 0;
};

/// A date and a time of day on the Gregorian calendar, in ticks since 0001-01-01 00:00:00, up to the end of 9999.
/// It does not know its zone: the caller knows whether it holds UTC or local time. Arithmetic stops at Min and Max.
class DateTime {
public:
    /// The same as Min().
    constexpr DateTime() = default;
    /// Throws std::out_of_range for a date or a time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return FromTicks(maxTicks); }
    static constexpr DateTime FromTicks(std::int64_t ticks) {
        DateTime moment;
        moment.ticks = std::clamp<std::int64_t>(ticks, 0, maxTicks);
        return moment;
    }
    /// Empty for a date or a time that does not exist.
    static std::optional<DateTime> FromFields(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0);
    static DateTime FromUnixSeconds(std::int64_t seconds);

    /// Reads what an American would write: "12/31/2021 11:59 PM", "2021-12-31 23:59:59", "Dec 31, 2021". A date alone
    /// is its midnight. The result is local time; a text that names a zone ("Z", "+07:00") is converted to that.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads "2024-03-10T12:00:00Z", with an optional fraction, to UTC. A text without a zone is UTC already.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// Reads exactly `pattern`, in which yyyy, MM, dd, HH, hh (00 to 12), mm and ss each stand for that many digits.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    /// The inverse of PackedText; empty when the text is not a 64-bit integer or holds no moment.
    static std::optional<DateTime> FromPackedText(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks; }
    std::int64_t UnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    /// 1 to 366.
    int DayOfYear() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::ticksPerDay); }
    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(std::int64_t months) const;

    /// From UTC to the device's zone, and back.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    /// "2024-03-10T12:00:00Z", of a UTC moment.
    std::string IsoText() const;
    /// With the placeholders of strftime, in English, to whole seconds.
    std::string Format(const std::string& pattern) const;
    /// The stored form of a UTC moment: the decimal text of its ticks with bit 62 set.
    std::string PackedText() const;

    DateTime operator+(TimeSpan span) const { return FromTicks(SaturatingAdd(ticks, span.Ticks())); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t maxTicks = 3'652'059 * TimeSpan::ticksPerDay - 1;

    std::int64_t ticks = 0;
};

}  // namespace Engine
