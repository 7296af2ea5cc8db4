/*
 * Checks the small helpers that are called directly: column letters, matrix turns, colour changes,
 * links, tween control and the two clocks. The pure helpers are compared with fixed values. The
 * link, tween and timer tests need the running scene from ScenePlay, because their results arrive
 * through a device event or after simulated time has passed.
 */
#include "engine/system/Device.h"
#include "engine/tween/Tweens.h"
#include "services/library/ShareUtils.h"
#include "services/library/Timers.h"
#include "services/library/Utilities.h"
#include "support/ScenePlay.h"

namespace {

using namespace Engine;
using namespace testing;
namespace Utilities = PemaroLibs::Utilities;

using Library = ScenePlay;

TEST_F(Library, NamesColumnsAndTurnsMatrices) {
    // The letters count without a zero digit, so 26 is Z and 27 would be AA. 703 is 1*676 + 1*26 +
    // 1, hence AAA. Zero and negative numbers give an empty text.
    const std::pair<int, const char*> columns[] = {{INT_MIN, ""}, {0, ""},    {26, "Z"},
                                                   {28, "AB"},    {52, "AZ"}, {703, "AAA"}};
    for (const auto& [number, letters] : columns) EXPECT_EQ(Utilities::IntToLetters(number), letters);

    using Matrix = Utilities::Matrix<int>;
    const Matrix matrix{{1, 2, 3}, {4, 5, 6}};
    // The first argument selects a turn and is not a count of quarter turns: 1 is the half turn, 2
    // a quarter turn to the left, 3 a quarter turn to the right.
    EXPECT_EQ(Utilities::GetRotatedMatrix(1, matrix), (Matrix{{6, 5, 4}, {3, 2, 1}}));
    EXPECT_EQ(Utilities::GetRotatedMatrix(2, matrix), (Matrix{{3, 6}, {2, 5}, {1, 4}}));
    EXPECT_EQ(Utilities::GetRotatedMatrix(3, matrix), (Matrix{{4, 1}, {5, 2}, {6, 3}}));
    EXPECT_FALSE(Utilities::GetRotatedMatrix(4, matrix));
}

TEST_F(Library, InvertsAndGreysColoursKeepingTheirAlpha) {
    const Color red{1, 0, 0.5f, 0.25f};
    EXPECT_EQ(Utilities::InvertColor(red), (Color{0, 1, 0.5f, 0.25f}));
    const Color grey = Utilities::ConvertToGrayScale(red);
    // Red weighs 0.299 and blue 0.114, so this colour gives 0.299 + 0.057 = 0.356.
    EXPECT_NEAR(grey.r, 0.299f + 0.5f * 0.114f, 1e-6f);
    EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b && grey.a == 0.25f);
    EXPECT_EQ(Utilities::tempColor, grey);
}

TEST_F(Library, WritesAndReadsLinks) {
    std::string link;
    const auto opening = Device::LinkOpened().Subscribe([&](std::string address) { link = address; });
    Utilities::SendEmail("Help & hints", "u1", true);
    EXPECT_THAT(link, AllOf(StartsWith("mailto:support@"), HasSubstr("Language%3A%20English%0A")));
    EXPECT_THAT(
        ShareUtils::GetParametersFromUrl(link).value(),
        ElementsAre(Pair("body", EndsWith("u1%0AAds%20Status%3A%20Disable")), Pair("subject", "Help%20%26%20hints")));

    // A later value of the same key replaces the earlier one, a value ends at its second equals
    // sign, and the fragment is dropped.
    EXPECT_THAT(ShareUtils::GetParametersFromUrl("app://join?a=1&b=2=3&a=4#c=5").value(),
                ElementsAre(Pair("a", "4"), Pair("b", "2")));
    // One part without an equals sign voids the whole result, and a question mark behind the #
    // starts no query.
    for (const char* bare : {"", "app://join", "app://join?", "app://join?a=1&b", "app://join#?a=1"})
        EXPECT_FALSE(ShareUtils::GetParametersFromUrl(bare)) << bare;
}

TEST_F(Library, PausesAndRestartsAnAnimationWithItsDelay) {
    Object& box = Scene::Create("Box");
    Tweens::MoveX(box, 60, 1).Eased(Ease::Linear).Delayed(0.5f).Named("slide");
    // Half a second of delay leaves half of the one-second slide, so x is about 30. At 60 units a
    // second one frame moves it by about 1, which the tolerance allows for.
    Wait(1);
    Utilities::StopAnimation(box);
    Wait(1);
    EXPECT_NEAR(box.localPosition.x, 30, 1.1);
    Utilities::PlayAnimation("slide");
    // 0.4 s is still inside the repeated delay of 0.5 s. The next wait brings the total to 1.6 s,
    // past the end at 1.5 s.
    Wait(0.4);
    EXPECT_EQ(box.localPosition.x, 0);
    Wait(1.2);
    EXPECT_EQ(box.localPosition.x, 60);
}

Routine CountWaits(int* count) {
    WaitForSecondsReal wait(2);
    for (;; ++*count) co_await wait;
}

TEST_F(Library, ARealWaitRepeatsWhileAGameTimerStands) {
    int waits = 0;
    PemaroLibs::Timer timer(10);
    Scene::Create("Waiter").Add<Component>().StartRoutine(CountWaits(&waits));
    const auto ticking = app->onFrame.Subscribe([&] { timer.Update(); });
    // With game time stopped the real waits still end after 2 s and 4 s, while the timer gets its
    // updates and does not advance.
    Time::SetScale(0);
    Wait(4.5);
    EXPECT_EQ(waits, 2);
    EXPECT_FALSE(timer.IsReachLimitTime());
    Time::SetScale(1);
    Wait(1.1);
    EXPECT_TRUE(timer.IsReachLimitTime());
}

}  // namespace
