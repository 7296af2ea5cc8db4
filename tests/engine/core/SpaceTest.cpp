/*
 * Checks the conventions for turns and short vectors, the repeatability of random draws and the
 * limit on the frame rate. Turns are compared with a tolerance, since sines and cosines are
 * rounded.
 */
#include <gmock/gmock.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

using namespace Engine;

bool IsNear(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < 1e-5f;
}

TEST(Space, TurnsAreInDegreesAboutYUpAndAShortVectorHasNoDirection) {
    EXPECT_TRUE(IsNear(FromEuler({0, 90, 0}) * Forward, Right));
    EXPECT_TRUE(IsNear(FromEuler({90, 0, 0}) * Forward, -Up));
    EXPECT_TRUE(IsNear(ToEuler(FromEuler({20, 130, 40})), {20, 130, 40}));
    // Angles come back from 0 up to 360, so -90 returns as 270.
    EXPECT_TRUE(IsNear(ToEuler(FromEuler({0, -90, 0})), {0, 270, 0}));

    EXPECT_EQ(Normalized(Vec3(3, 0, 4)), Vec3(0.6f, 0, 0.8f));
    // Dividing by so small a length would only magnify noise, so the result is zero.
    EXPECT_EQ(Normalized(Vec3(1e-7f, 0, 0)), Vec3(0));
    EXPECT_EQ(Normalized(Vec2(0)), Vec2(0));
}

TEST(Chance, ASeedRepeatsItsDrawsAndFramesAreCappedAtSixty) {
    const auto draws = [](std::uint64_t seed) {
        Random::Seed(seed);
        std::vector<int> drawn;
        for (int i = 0; i < 20; ++i) drawn.push_back(Random::Range(0, 1000));
        return drawn;
    };
    EXPECT_EQ(draws(5), draws(5));
    // Twenty draws make a chance match between two seeds negligible.
    EXPECT_NE(draws(5), draws(6));

    Time::SetTargetFrameRate(240);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    Time::SetTargetFrameRate(30);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
}

}  // namespace
