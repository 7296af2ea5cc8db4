/*
 * Checks on a simulated clock how the day's play time is stored, marked and cleared.
 */
#include "level/board/PlayTime.h"

#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "engine/storage/Settings.h"

namespace {

using namespace Engine;

std::vector<int> Marks() {
    return {Settings::GetInt("usedToTrackDuration35"), Settings::GetInt("usedToTrackDuration40"),
            Settings::GetInt("usedToTrackDuration45")};
}

TEST(PlayTime, TodaysPlayIsKeptAcrossLaunchesAndItsMarksAreNotedUntilTheNextDay) {
    WallClock::Simulate({2024, 3, 10, 9});
    PlayTime launch;
    launch.InitTrackingDuration();
    EXPECT_EQ(launch.durationCounter, 0);
    // 41 minutes pass the marks at 35 and 40 but not the one at 45.
    launch.durationCounter = 41 * 60;
    launch.CheckAndTrackDuration();
    EXPECT_EQ(Settings::GetFloat("durationCounter"), 41 * 60);
    EXPECT_EQ(Marks(), std::vector({1, 1, 0}));

    WallClock::Skip(12 * 60 * 60);
    PlayTime later;
    later.InitTrackingDuration();
    EXPECT_EQ(later.durationCounter, 41 * 60);

    // From 21:00 this reaches midnight. The 51 minutes would pass all three marks, but the new day
    // clears counter and marks instead.
    WallClock::Skip(3 * 60 * 60);
    later.durationCounter += 10 * 60;
    later.CheckAndTrackDuration();
    EXPECT_EQ(later.durationCounter, 0);
    EXPECT_EQ(Settings::GetFloat("durationCounter"), 0);
    EXPECT_EQ(Marks(), std::vector({0, 0, 0}));
}

}  // namespace
