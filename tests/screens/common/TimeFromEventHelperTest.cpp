/*
 * Tests the gates that open some time after a recorded event, either on the next UTC day or after
 * a number of hours. Recording stores the current moment under a key, and the questions compare it
 * with the clock at the time of asking. The tests therefore move a simulated clock between the
 * two.
 */
#include "screens/common/TimeFromEventHelper.h"

#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "engine/storage/Settings.h"

namespace {

using namespace Engine;

// The clock must stand at the first moment while the event is recorded, since the recording takes
// its time from there.
void Happened(DateTime then, DateTime now) {
    WallClock::Simulate(then);
    TimeFromEventHelper::OnEventExecute("event");
    WallClock::Simulate(now);
}

TEST(TimeFromEventHelper, TheDailyGateOpensAtUtcMidnightAndTellsOfSkippedDays) {
    // This zone is nine hours ahead of UTC, so its day changes at 15:00 UTC. In the first case
    // below a local day would have changed, yet the gate must stay shut.
    setenv("TZ", "JST-9", 1);
    const struct {
        DateTime then, now;
        bool opens;
        int skips;
    } cases[] = {
        {{2021, 12, 1, 0}, {2021, 12, 1, 23, 59, 59}, false, 0},
        {{2021, 12, 1, 23}, {2021, 12, 2, 0}, true, 0},
        {{2021, 12, 1, 10}, {2021, 12, 3, 9}, true, 1},
        {{2021, 12, 31, 22}, {2022, 1, 1, 8}, true, 0},
        {{2021, 12, 31, 22}, {2022, 1, 2}, true, 1},
        {{2020, 12, 30}, {2020, 12, 31}, true, 0},
        {{2021, 6, 30}, {2022, 1, 1}, true, 1},
        // The first of January counts as the next day only in the next year.
        {{2020, 12, 31}, {2022, 1, 1}, true, 1},
        {{2021, 12, 1, 18}, {2021, 12, 1, 9}, false, 0},
        {{2022, 1, 1}, {2021, 6, 30}, false, 0},
    };
    // The skip callback runs at most once, however long the gap: half a year gives 1, as two days
    // do. A clock that was set back opens nothing.
    for (const auto& [then, now, opens, skips] : cases) {
        SCOPED_TRACE(then.IsoText() + " to " + now.IsoText());
        Happened(then, now);
        int skipped = 0;
        EXPECT_EQ(TimeFromEventHelper::MeetConditionToExecuteNextEvent("event", [&] { ++skipped; }), opens);
        // Asking again gives the same answer, because asking does not record the event, and a null
        // callback is accepted.
        EXPECT_EQ(TimeFromEventHelper::MeetConditionToExecuteNextEvent("event", nullptr), opens);
        EXPECT_EQ(skipped, skips);
    }
}

TEST(TimeFromEventHelper, WaitsCountToTheSecond) {
    Happened({2021, 12, 1, 20}, {2021, 12, 1, 21, 30, 15});
    EXPECT_EQ(TimeFromEventHelper::TimeFromEvent("event").ClockText(), "01:30:15");
    // The count runs to 23:59:59 and not to midnight: from 21:30:15 that is 02:29:44.
    EXPECT_EQ(TimeFromEventHelper::TimeToNewDay("event").ClockText(), "02:29:44");

    Happened({2021, 12, 1, 23}, {2021, 12, 2, 0, 30});
    // The overload with hours ignores the date: midnight has passed, but only 1.5 of the 6 hours
    // have.
    EXPECT_FALSE(TimeFromEventHelper::MeetConditionToExecuteNextEvent("event", 6));

    Happened({2021, 12, 1}, {2021, 12, 2, 23, 59, 59});
    // 47:59:59 is one second short, and the step below reaches exactly 48 hours, which is enough.
    EXPECT_FALSE(TimeFromEventHelper::MeetConditionToExecuteNextEvent("event", 48));
    WallClock::Skip(1);
    EXPECT_TRUE(TimeFromEventHelper::MeetConditionToExecuteNextEvent("event", 48));
}

TEST(TimeFromEventHelper, AMissingOrGarbledMomentShutsNoGate) {
    Settings::SetString("garbled", "yesterday");
    for (const char* key : {"missing", "garbled"}) {
        EXPECT_TRUE(TimeFromEventHelper::MeetConditionToExecuteNextEvent(key, 6));
        // The gate opens, but without a known moment no day can have been skipped, so the callback
        // must not run.
        EXPECT_TRUE(TimeFromEventHelper::MeetConditionToExecuteNextEvent(key, [] { FAIL(); }));
        EXPECT_EQ(TimeFromEventHelper::TimeFromEvent(key), TimeSpan());
        EXPECT_EQ(TimeFromEventHelper::TimeToNewDay(key), TimeSpan());
    }
}

}  // namespace
