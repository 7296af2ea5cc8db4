/*
 * Pins sample values of the two tables that give a level its time and its random value.
 */
#include <gtest/gtest.h>

#include "level/board/GameManager.h"

TEST(LevelTables, TimesRepeatEverySixteenLevelsAndAnyIndexHasOne) {
    // Level 17 wraps round to level 1 with 510 seconds; 0 and INT_MIN must not index outside the
    // table.
    const std::pair<int, float> times[] = {{1, 510}, {10, 650}, {16, 285}, {17, 510}, {0, 510}, {INT_MIN, 510}};
    for (const auto& [level, seconds] : times) EXPECT_EQ(GameManager::GetTimeByLevel(level), seconds) << level;
}

TEST(LevelTables, LaterLevelsHaveMoreTypesUpToALimit) {
    const std::pair<int, float> chances[] = {{1, 0.9f}, {3, 0.8f}, {4, 0.702f}, {100, 0.75f}, {250, 0.8f}};
    for (const auto& [level, chance] : chances) EXPECT_FLOAT_EQ(GameManager::GetRandomValueByLevel(level), chance);
}
