/*
 * Checks the calendar arithmetic, text forms and zone conversions of a date, and a clock that can
 * be simulated. Results are mostly compared as text through Shown, so that a failed parse fits in
 * the same table as a good one. Tests that need local time set the zone first, because it belongs
 * to the whole process and stays set for later tests.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

namespace {

using namespace Engine;

/// Five hours behind UTC in winter and four in summer; as a rule, so that no zone database is needed.
void LiveInNewYork() {
    // With no hour given, the clocks change at 02:00 local time, on the second Sunday of March and
    // the first of November.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
}

std::string Shown(std::optional<DateTime> moment) {
    return moment ? moment->Format("%F %T") : "none";
}

TEST(DateTime, TheStoredFormIsTheTicksWithTheUtcBit) {
    // This is 2^62 plus the ticks of 100 nanoseconds since the year 1: 738124 days make
    // 637739136000000000.
    EXPECT_EQ(DateTime(2021, 12, 1).PackedText(), "5249425154427387904");
    EXPECT_EQ(DateTime::FromPackedText("5249425154427387904"), DateTime(2021, 12, 1));
    // The last text has the bit as well, but its other 2^62 - 1 ticks lie beyond the year 9999.
    for (const char* text : {"", "soon", "-1", "9223372036854775807"})
        EXPECT_FALSE(DateTime::FromPackedText(text)) << text;
}

TEST(DateTime, FollowsTheCalendarAndStopsAtItsEnds) {
    const DateTime moment(2024, 1, 31, 8, 30, 5);
    EXPECT_EQ(moment.UnixSeconds(), 1706689805);
    // A day that the target month lacks becomes that month's last day.
    EXPECT_EQ(Shown(moment.AddMonths(1)), "2024-02-29 08:30:05");
    EXPECT_EQ(Shown(moment.AddMonths(-2)), "2023-11-30 08:30:05");
    EXPECT_EQ(DateTime(2020, 12, 31).DayOfYear(), 366);
    EXPECT_EQ((moment - DateTime(2024, 1, 1)).ClockText(), "08:30:05");
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);

    EXPECT_EQ(Shown(moment.AddDays(1e300)), "9999-12-31 23:59:59");
    EXPECT_EQ(moment.AddMonths(INT64_MAX), DateTime::Max());
    EXPECT_EQ(moment.AddMonths(INT64_MIN), DateTime::Min());
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN), DateTime::Min());
}

TEST(DateTime, LocalTimeFollowsTheZoneAcrossItsChanges) {
    LiveInNewYork();
    // At 07:00 UTC in March 02:00 becomes 03:00. The skipped hour and November's repeated one are
    // left out, as they have no single answer both ways.
    const std::pair<DateTime, DateTime> utcAndLocal[] = {{{2024, 3, 10, 6, 59}, {2024, 3, 10, 1, 59}},
                                                         {{2024, 3, 10, 7, 0}, {2024, 3, 10, 3, 0}},
                                                         {{2024, 11, 3, 8, 0}, {2024, 11, 3, 3, 0}}};
    for (const auto& [utc, local] : utcAndLocal) {
        EXPECT_EQ(Shown(utc.ToLocal()), Shown(local));
        EXPECT_EQ(Shown(local.ToUtc()), Shown(utc));
    }
}

TEST(DateTime, ReadsDatesAsAmericansWriteThem) {
    LiveInNewYork();
    // With slashes the month comes first unless the year does, so 31/12 fails. A text ending in Z
    // becomes local time: 12:00 turns into 07:00.
    const std::pair<const char*, const char*> cases[] = {
        {"1/2/2022", "2022-01-02 00:00:00"},
        {" 12/31/2021 23:59:59 ", "2021-12-31 23:59:59"},
        {"12/31/21 11:59 pm", "2021-12-31 23:59:00"},
        {"12-31-2021 12:05 AM", "2021-12-31 00:05:00"},
        {"2021-12-31 12:30:00", "2021-12-31 12:30:00"},
        {"2021/12/31 5 PM", "2021-12-31 17:00:00"},
        {"Dec 25 2021", "2021-12-25 00:00:00"},
        {"25 december 2021 8:00", "2021-12-25 08:00:00"},
        {"Friday, December 31, 2021", "2021-12-31 00:00:00"},
        {"2021-12-31T12:00:00Z", "2021-12-31 07:00:00"},
        {"31/12/2021", "none"},
        {"2024-02-30", "none"},
        {"2021-12-31 24:00", "none"},
        {"2021-12-311", "none"},
        {"12/31/2021 soon", "none"},
        {"", "none"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Shown(DateTime::Parse(text)), expected) << text;
    // The offset is subtracted and the result stays in UTC: 12:00 less 7:30 is 04:30.
    EXPECT_EQ(DateTime::ParseIso("2024-03-10T12:00:00.5+07:30"), DateTime(2024, 3, 10, 4, 30).AddSeconds(0.5));
}

TEST(DateTime, AnExactPatternAllowsNothingElse) {
    // The hour is of the twelve-hour kind, so 12 is accepted and 13 is not.
    const std::string_view pattern = "yyyy-MM-dd hh:mm:ss";
    EXPECT_EQ(Shown(DateTime::ParseExact("2024-06-01 11:02:03", pattern)), "2024-06-01 11:02:03");
    EXPECT_TRUE(DateTime::ParseExact("2024-06-01 12:00:00", pattern));
    for (const char* text :
         {"2024-06-01 13:00:00", "2024-6-1 01:00:00", "2024-06-01T01:00:00", "2024-06-01 -0:00:00"}) {
        EXPECT_FALSE(DateTime::ParseExact(text, pattern)) << text;
    }
}

TEST(WallClock, ASimulatedClockMovesWithRealFrameTimeAndSkips) {
    // These five seconds pass before the simulation starts and must not count; afterwards 600
    // frames add ten, though game time stands still.
    Time::Advance(5);
    WallClock::Simulate({2024, 3, 10, 12});
    Time::SetScale(0);
    for (int frame = 0; frame < 600; ++frame) Time::Advance(1.0 / 60);
    WallClock::Skip(3600);
    EXPECT_EQ(WallClock::UtcNow(), DateTime(2024, 3, 10, 13, 0, 10));
}

}  // namespace
