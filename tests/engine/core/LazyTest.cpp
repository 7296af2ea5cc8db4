/*
 * Checks that copies of a lazy value share one build, by having the builder count its calls and
 * put the count into what it builds.
 */
#include <gtest/gtest.h>

#include "engine/core/Lazy.h"

namespace {

using Engine::Lazy;

TEST(Lazy, IsBuiltOnceForAllItsCopiesUntilItsValueIsTaken) {
    int builds = 0;
    const Lazy<std::vector<int>> numbers([&] { return std::vector<int>(3, ++builds); });
    const Lazy<std::vector<int>> copy = numbers;
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(numbers->front(), 1);
    EXPECT_EQ(copy->size(), 3u);

    EXPECT_EQ(copy.Take(), std::vector<int>(3, 1));
    EXPECT_EQ(builds, 1);
    // The value was taken through the copy, so this use builds anew, with 2.
    EXPECT_EQ(numbers->front(), 2);
    // Taken before it was ever used, it is built for the taker.
    const Lazy<std::vector<int>> fresh([&] { return std::vector<int>(1, ++builds); });
    EXPECT_EQ(fresh.Take(), std::vector<int>(1, 3));
}

}  // namespace
