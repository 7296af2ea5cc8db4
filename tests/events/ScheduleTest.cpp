/*
 * Checks how a DefaultEventConfig turns a start, an optional end and a loop into numbered seasons
 * with pauses between them. Record and Loop build the configuration through the same JSON reading
 * that real data takes, and PhasesAt and TextOf turn the answers into text that a table can hold.
 * The tests cover ordinary calendars, the messages for invalid records, custom date formats and
 * extreme numbers.
 */
#include "events/DefaultEventConfig.h"
#include "support/ScenePlay.h"

namespace {

using namespace Engine;
using namespace PMQGameEvent;
using Schedule = ScenePlay;

DefaultEventConfig Record(const std::string& start, const std::string& end, const Json& loop) {
    DefaultEventConfig record;
    record.Read({{"startDate", start}, {"endDate", end}, {"loop", loop}});
    // The key appears in the log lines of IsValid, which the test of flaws compares word for word.
    record.Key = "spring";
    return record;
}

// Left out, value and delay are written as JSON null, which a "none" loop accepts but a "day" loop
// reports as a flaw.
Json Loop(const char* type, const Json& value = nullptr, const Json& delay = nullptr) {
    return {{"type", type}, {"value", value}, {"delay", delay}};
}

// A missing date becomes an empty text, so the tables can expect "no date" like any other value.
std::string TextOf(std::optional<DateTime> date) {
    return date ? date->Format("%F %T") : "";
}

// Joins every phase that holds instead of stopping at the first, so an overlap shows up, as in
// "beforeover", and a moment without a phase gives an empty text.
std::string PhasesAt(const DefaultEventConfig& record, DateTime date) {
    return std::string(record.IsPreEvent(date) ? "before" : "") + (record.IsInSeason(date) ? "season" : "") +
           (record.IsInDelayTime(date) ? "pause" : "") + (record.IsEndEvent(date) ? "over" : "");
}

TEST_F(Schedule, KnowsThePhaseAndTheSeasonOfEveryMoment) {
    // Two days on and one off repeat every three days: season 1 runs from 1 January up to, not
    // including, the 3rd, and season 2 starts on the 4th.
    const auto days = Record("2024-01-01", "", Loop("day", 2, 1));
    // Month loops follow calendar months: the first season lasts from the 15th to the end of
    // January, later ones start on the 1st. With every second month paused, November is season 6,
    // and December still counts as 6.
    const auto months = Record("2024-01-15", "2024-12-31", Loop("month", 1, 1));
    // The starting month counts in full, so November to February make up season 1 although it
    // starts on the 30th. Season 2 is cut short by the end date.
    const auto winter = Record("2023-11-30", "2024-04-10", Loop("month", 4, 0));
    const auto hours = Record("2024-05-01 10:00:00", "2024-05-01 12:30:00", Loop("hour", 1, 0));
    const auto once = Record("2024-06-01", "2024-06-08", Loop("none"));
    // On 4 June the start is still ahead and the end already past, so both phases hold and there
    // is no season.
    const auto backwards = Record("2024-06-08", "2024-06-01", Loop("none"));
    // A length of zero is valid but leaves no playing time: season 1 ends a second before it
    // starts, and the record stays in its pause.
    const auto noMonths = Record("2024-01-01", "", Loop("month", 0, 0));
    const auto noDays = Record("2024-01-01", "", Loop("day", 0, 0));
    const struct {
        const DefaultEventConfig& record;
        const char* at;
        const char* phase;
        int season;
        const char* begins = "";
        const char* ends = "";
    } cases[] = {
        {days, "2023-12-31 23:59:59", "before", -1},
        {days, "2024-01-01 00:00:00", "season", 1, "2024-01-01 00:00:00", "2024-01-03 00:00:00"},
        {days, "2024-01-02 23:59:59", "season", 1, "2024-01-01 00:00:00", "2024-01-03 00:00:00"},
        {days, "2024-01-03 00:00:00", "pause", 1, "2024-01-01 00:00:00", "2024-01-03 00:00:00"},
        {days, "2024-01-04 00:00:00", "season", 2, "2024-01-04 00:00:00", "2024-01-06 00:00:00"},
        {months, "2024-01-20 00:00:00", "season", 1, "2024-01-15 00:00:00", "2024-01-31 23:59:59"},
        {months, "2024-02-01 00:00:00", "pause", 1, "2024-01-15 00:00:00", "2024-01-31 23:59:59"},
        {months, "2024-03-01 00:00:00", "season", 2, "2024-03-01 00:00:00", "2024-03-31 23:59:59"},
        {months, "2024-12-30 23:59:59", "pause", 6, "2024-11-01 00:00:00", "2024-11-30 23:59:59"},
        {months, "2024-12-31 00:00:00", "over", -1},
        {winter, "2024-02-29 00:00:00", "season", 1, "2023-11-30 00:00:00", "2024-02-29 23:59:59"},
        {winter, "2024-03-01 00:00:00", "season", 2, "2024-03-01 00:00:00", "2024-04-10 00:00:00"},
        {hours, "2024-05-01 11:00:00", "season", 2, "2024-05-01 11:00:00", "2024-05-01 12:00:00"},
        {hours, "2024-05-01 12:29:59", "season", 3, "2024-05-01 12:00:00", "2024-05-01 12:30:00"},
        {once, "2024-06-07 23:59:59", "season", 1, "2024-06-01 00:00:00", "2024-06-08 00:00:00"},
        {once, "2024-06-08 00:00:00", "over", -1},
        {backwards, "2024-06-04 00:00:00", "beforeover", -1},
        {noMonths, "2024-05-05 00:00:00", "pause", 1, "2024-01-01 00:00:00", "2023-12-31 23:59:59"},
        {noDays, "2024-05-05 00:00:00", "pause", 1, "2024-01-01 00:00:00", "2024-01-01 00:00:00"},
    };
    for (const auto& [record, at, phase, season, begins, ends] : cases) {
        SCOPED_TRACE(record.startDate + " at " + at);
        const DateTime date = DateTime::Parse(at).value();
        EXPECT_TRUE(record.IsValid());
        EXPECT_EQ(PhasesAt(record, date), phase);
        EXPECT_EQ(record.GetSeason(date), season);
        // Where the table expects season -1, this asks for that very number and must get no date.
        EXPECT_EQ(TextOf(record.GetSeasonStartDate(season)), begins);
        EXPECT_EQ(TextOf(record.GetSeasonEndDate(season)), ends);
    }
    // The end dates cut these off: season 7 would start in January 2025 and the fourth hour at
    // 13:00, while a record without a loop has one season.
    EXPECT_FALSE(months.GetSeasonStartDate(7) || hours.GetSeasonEndDate(4) || once.GetSeasonEndDate(2));
    // Holds only while the fixture's clock stands in March or April 2024, the season and the pause
    // numbered 2.
    EXPECT_EQ(months.GetSeason(), 2) << "without a date it asks the clock";
}

TEST_F(Schedule, NamesTheFirstFlawOfARecord) {
    // The built-in formats refuse hour 13 but take hour 12, so the fourth case gets as far as its
    // loop. 1e30 does not fit an int and is reported as negative, and a loop flaw logs two lines,
    // its own first.
    const std::pair<DefaultEventConfig, std::vector<std::string>> cases[] = {
        {Record("", "", nullptr), {"EventConfig spring: startDate is required."}},
        {Record("2024-01-01 13:00:00", "", nullptr), {"EventConfig spring: startDate is invalid."}},
        {Record("2024-1-1", "", nullptr), {"EventConfig spring: startDate is invalid."}},
        {Record("2024-01-01 12:00:00", "", "day"), {"EventConfig spring: loop is required."}},
        {Record("2024-01-01", "", Loop("none")), {"EventConfig spring: endDate is required."}},
        {Record("2024-01-01", "2024-02-30", Loop("none")), {"EventConfig spring: endDate is invalid."}},
        {Record("2024-01-01", "", Loop("Day", 1, 1)),
         {"EventLoopConfig: type not found.", "EventConfig spring: EventLoopConfig is not valid."}},
        {Record("2024-01-01", "", Loop("day", 1e30, 1)),
         {"EventLoopConfig: value negative.", "EventConfig spring: EventLoopConfig is not valid."}},
        {Record("2024-01-01", "", Loop("day", 1)),
         {"EventLoopConfig: delay negative.", "EventConfig spring: EventLoopConfig is not valid."}},
    };
    for (const auto& [record, lines] : cases) {
        // Earlier cases have logged too, so only the lines added by this IsValid call are
        // compared.
        const auto before = std::ssize(Logged());
        EXPECT_FALSE(record.IsValid());
        const auto logged = Logged();
        EXPECT_EQ(std::vector(logged.begin() + before, logged.end()), lines);
    }
}

TEST_F(Schedule, ARecordMayBringItsOwnDateFormats) {
    auto record = Record("2024-03-01 18:00:00", "20240401", Loop("none"));
    // The second Read brings only formats, and the dates read before it must remain. They are
    // parsed with the new list, which accepts 18:00:00, and the entries that are no usable format
    // are passed over.
    record.Read({{"SUPPORTED_FORMATS", {7, nullptr, "", "yyyy-MM-dd HH:mm:ss", "yyyyMMdd"}}});
    EXPECT_TRUE(record.IsValid());
    EXPECT_EQ(TextOf(record.StartDate()), "2024-03-01 18:00:00");
    EXPECT_EQ(TextOf(record.EndDate()), "2024-04-01 00:00:00");
}

TEST_F(Schedule, StaysConsistentAtTheLimitsOfNumbersAndOfTheCalendar) {
    const int counts[] = {INT_MIN, -1, 0, 1, INT_MAX};
    for (const char* start : {"0001-01-01", "2024-01-31", "9999-12-31 12:59:59", "soon"}) {
        for (const char* type : {"hour", "day", "month", "week"}) {
            for (const int value : counts) {
                for (const int delay : counts) {
                    const auto record = Record(start, "", Loop(type, value, delay));
                    SCOPED_TRACE(fmt::format("{} {} {} {}", start, type, value, delay));
                    const int last = record.GetSeason(DateTime::Max());
                    const auto farEnd = record.GetSeasonEndDate(INT_MAX);
                    // Invalid records are asked as well: the last moment of the calendar must be
                    // either season or pause, never both or neither.
                    EXPECT_NE(record.IsInSeason(DateTime::Max()), record.IsInDelayTime(DateTime::Max()));
                    if (!record.IsValid()) continue;
                    // An empty optional compares below any date, so a missing season start fails
                    // here too.
                    EXPECT_GE(record.GetSeasonStartDate(last), record.StartDate());
                    // Season INT_MAX lies far beyond the calendar for most loops; its end must not
                    // overflow to something earlier than the end of the last season.
                    EXPECT_GE(farEnd, record.GetSeasonEndDate(last));
                }
            }
        }
    }
}

}  // namespace
