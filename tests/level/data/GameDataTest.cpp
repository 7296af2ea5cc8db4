/*
 * Checks the player's stored counters, the chests and the date of the first open, through GameData
 * and often against the raw settings keys. Those keys and formats have to stay as they are, or
 * existing saves would lose their values.
 */
#include "level/data/GameData.h"

#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Settings.h"

namespace {

using namespace Engine;

TEST(GameData, CountersStartFromTheirGiftsUnderTheKeysThatSavesRelyOn) {
    const struct {
        const char* key;
        int fresh;
        int (*get)();
        void (*increase)(int);
        bool goesWithTheAccount;
    } counters[] = {
        {"diamond", 0, GameData::GetGem, GameData::IncreaseGem, true},
        {"hint", 5, GameData::GetHint, GameData::IncreaseHint, true},
        {"freeze", 5, GameData::GetFreeze, GameData::IncreaseFreeze, true},
        {"magnet", 3, GameData::GetMagnet, GameData::IncreaseMagnet, true},
        {"timeBooster", 3, GameData::GetTimeBooster, GameData::IncreaseTimeBooster, true},
        {"StarChestProgress", 0, GameData::GetStarChestProgress, GameData::IncreaseStarChestProgress, true},
        {"StarMultipleCount", 3, GameData::GetStarMultipleCount, GameData::IncreaseStarMultipleCount, false},
        {"startIndex", 20, GameData::GetCurrentStartIndex, GameData::IncreaseStartIndex, false},
    };
    for (const auto& [key, fresh, get, increase, goesWithTheAccount] : counters) {
        SCOPED_TRACE(key);
        EXPECT_EQ(get(), fresh);
        // The key is not stored yet, so the change must start from the gift: 5 hints become -25,
        // not -30. Going below zero is allowed here.
        increase(-30);
        EXPECT_EQ(Settings::GetInt(key), fresh - 30);
        // Only the counters marked goesWithTheAccount fall back to their gift; the other two keep
        // the lowered value.
        GameData::DeleteDeviceData();
        EXPECT_EQ(get(), goesWithTheAccount ? fresh : fresh - 30);
    }
}

TEST(GameData, AHugeBalanceDoesNotWrapIntoDebt) {
    // The sum would exceed an int by 499, so it must stop at INT_MAX.
    GameData::SetGem(INT_MAX - 1);
    GameData::IncreaseGem(500);
    EXPECT_EQ(GameData::GetGem(), INT_MAX);
}

TEST(GameData, ChestsFillAndMoveOn) {
    App app;
    GameData::SetStarChestProgress(900);
    // A full chest holds 1000, and adding INT_MAX to 900 must neither wrap nor pass that.
    GameData::IncreaseStarChestProgress(INT_MAX);
    EXPECT_EQ(GameData::GetStarChestProgress(), 1000);
    GameData::ResetStarChestProgress();
    EXPECT_EQ(GameData::GetStarChestProgress(), 0);
    EXPECT_EQ(Settings::GetInt("ClaimStarChestTime"), 1);

    // Both claims add up in ClaimLevelChestTime, which is why it ends at 2.
    for (const auto& [levelIndex, nextChest] : {std::pair{8, 2}, {9, 3}}) {
        GameData::ForceUpdateLevel(levelIndex);
        GameData::OnClaimLevelChest();
        EXPECT_EQ(GameData::GetLevelChestRewardNext(), nextChest);
    }
    EXPECT_EQ(Settings::GetInt("ClaimLevelChestTime"), 2);
}

TEST(GameData, TheFirstOpenIsRecordedOnce) {
    WallClock::Simulate({2021, 12, 1});
    // Before anything is recorded the current date is returned, and asking for it stores nothing.
    EXPECT_EQ(GameData::GetFirstOpenDate(), DateTime(2021, 12, 1));
    EXPECT_FALSE(Settings::Has("firstopen"));
    GameData::SetFirstOpenTime();
    WallClock::Skip(86400);
    GameData::SetFirstOpenTime();
    // The number is 2^62 plus 637739136000000000, the count of 100-nanosecond ticks from the year
    // 1 to 1 December 2021. The second call, a day later, must not replace it.
    EXPECT_EQ(Settings::GetString("firstopen"), "5249425154427387904");
    EXPECT_EQ(GameData::GetFirstOpenDate(), DateTime(2021, 12, 1));
}

}  // namespace
