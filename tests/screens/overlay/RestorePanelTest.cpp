/*
 * Runs the one shared busy overlay through simulated time and reads the result from the texts and
 * buttons on screen. Each test raises the overlay with Show and ends it by Hide, by InstantHide or
 * by letting it run out. The text passed to Show matters, because "LOADING", "LOADING..." and "AD
 * BREAK..." behave differently.
 */
#include "screens/overlay/RestorePanel.h"

#include "support/ScenePlay.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BusyOverlayTest : public ScenePlay {
protected:
    RestorePanel& overlay = RestorePanel::I();
};

TEST_F(BusyOverlayTest, AWaitThatNobodyEndsTimesOut) {
    overlay.Show("LOADING");
    // The text has to survive 1750 steps and change on the very next one, which pins the limit to
    // a single step.
    Step(1750);
    EXPECT_THAT(Texts(), ElementsAre("LOADING"));
    Step();
    EXPECT_THAT(Texts(), ElementsAre("TIME OUT"));
    EXPECT_FALSE(overlay.IsStarted());
    // 1.9 and then 0.2 seconds bracket the two seconds that the message stays.
    Wait(1.9);
    EXPECT_THAT(Texts(), ElementsAre("TIME OUT"));
    Wait(0.2);
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(BusyOverlayTest, OtherTextsBlockTheScreenUntilTheyAreHiddenAtOnce) {
    Theme::Widget(Scene::Create("Root")).Stretched().Canvas("Screen", 0).Button("Go", Theme::Green, {});
    overlay.Show("LOADING...");
    overlay.Hide("PURCHASE FAILED");
    Wait(40);
    EXPECT_THAT(Texts(), testing::Contains("LOADING..."));
    EXPECT_THAT(Buttons(), IsEmpty());
    overlay.InstantHide();
    EXPECT_THAT(Buttons(), ElementsAre("Screen/Go"));
}

TEST_F(BusyOverlayTest, AnEarlierFailureDoesNotTakeDownANewWait) {
    overlay.Show("LOADING");
    overlay.Hide("PURCHASE FAILED");
    Wait(1);
    overlay.Show("LOADING");
    // Long enough for a removal left over from the failure to strike the new wait.
    Wait(3);
    EXPECT_THAT(Texts(), ElementsAre("LOADING"));
    EXPECT_TRUE(overlay.IsStarted());

    // Nor does one that was cut short.
    overlay.Hide("PURCHASE FAILED");
    overlay.InstantHide();
    overlay.Show("LOADING...");
    Wait(3);
    EXPECT_THAT(Texts(), ElementsAre("LOADING..."));
}

TEST_F(BusyOverlayTest, EveryAdBreakFillsItsBarFromEmpty) {
    const Image& bar = overlay.Owner().Find("Fill")->Require<Image>();
    // The second round starts with the bar left at 1, so a bar that isn't reset fails at its first
    // sample.
    for (int round = 0; round < 2; ++round) {
        overlay.Show("AD BREAK...");
        Wait(0.25);
        EXPECT_EQ(bar.fillAmount, 0);
        Wait(0.5);
        EXPECT_NEAR(bar.fillAmount, 0.5, 0.04);
        Wait(0.5);
        EXPECT_EQ(bar.fillAmount, 1);
        overlay.InstantHide();
    }
}

}  // namespace
