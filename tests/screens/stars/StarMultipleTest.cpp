/*
 * Tests the star multiplier popup in three stages: the multiplier for a given arrow position, the
 * swing of the arrow over time, and the full claim by video. The claim test prepares the chest and
 * the counters, opens the popup, taps the claim button, places the arrow by hand and closes the
 * video. It then compares the chest, the counters and the reported events.
 */
#include "app/Scenes.h"
#include "engine/storage/Settings.h"
#include "level/data/GameData.h"
#include "level/hud/StateGame.h"
#include "level/states/StateManager.h"
#include "screens/stars/StateStarMultiple.h"
#include "support/ServicesPlay.h"

using namespace Engine;

namespace {

class StarMultiple : public ServicesPlay {
protected:
    StarMultiple() {
        RegisterTemplates();
        Scene::Build(BuildMainScene);
        Step();
    }

    static StateStarMultiple& Popup() {
        return StateManager::I().FindPopupByName("StarMultiple")->Owner().Require<StateStarMultiple>();
    }
};

TEST_F(StarMultiple, TheMultiplierFollowsTheIndicatorSymmetricallyAndBothEndsPayDouble) {
    // The pairs sit on both sides of each border: up to 59 from the middle pays five times, from
    // 60 four, from 157 three and from 235 two.
    const std::pair<float, int> zones[] = {{-267, 2}, {-235, 2}, {-234, 3}, {-157, 3}, {-156, 4},
                                           {-60, 4},  {-59, 5},  {0, 5},    {59, 5},   {60, 4},
                                           {155, 4},  {157, 3},  {234, 3},  {235, 2},  {267, 2}};
    for (const auto& [x, multiplier] : zones) {
        Popup().Indicator->localPosition.x = x;
        EXPECT_EQ(Popup().MultipleIndex(), multiplier) << x;
    }
}

TEST_F(StarMultiple, TheIndicatorSwingsFromEndToEndOnceASecond) {
    StateManager::I().LoadPopup("StarMultiple");
    Step();
    // The swing has barely begun after one step, so the tolerance is tight; later samples allow 12
    // units for the steps in between.
    EXPECT_NEAR(Popup().Indicator->localPosition.x, -267, 2);
    Wait(1);
    EXPECT_NEAR(Popup().Indicator->localPosition.x, 267, 12);
    Wait(1);
    EXPECT_NEAR(Popup().Indicator->localPosition.x, -267, 12);
    EXPECT_THAT(Texts(), testing::Contains("CLAIM x2"));
}

// The win has stored the stars once; a video adds them as many times more as the arrow shows, up to a full chest.
TEST_F(StarMultiple, AVideoPaysTheStarsTimesWhereTheArrowStoppedUpToAFullChest) {
    // With six stars and the arrow at 120, the chest goes from 0 to 6 before the popup and ends at
    // 6 x 4 = 24, so the video itself adds 18. From 990 it reaches 996, and five times the stars
    // would pass 1000, where the chest stops.
    constexpr int stars = 6;
    const struct {
        float arrow;
        int chestBefore;
        int triplesBefore;
        int chestAfter;
        std::vector<std::string> reported;
    } claims[] = {
        {0, 990, 0, 1000, {"ua_claim_star_video_5"}},
        {120, 0, 0, 24, {"ua_claim_star_video_4"}},
        {250, 0, 0, 12, {}},
        // The third, sixth and tenth claim at three times are milestones; the seventh is not.
        {-200, 0, 2, 18, {"ua_claim_star_video_3", "StarVideo3_3"}},
        {-200, 0, 5, 18, {"ua_claim_star_video_3", "StarVideo3_6"}},
        {-200, 0, 6, 18, {"ua_claim_star_video_3"}},
        {-200, 0, 9, 18, {"ua_claim_star_video_3", "StarVideo3_10"}},
    };
    StateManager::I().StateGame->StarCount = stars;
    for (const auto& [arrow, chestBefore, triplesBefore, chestAfter, reported] : claims) {
        SCOPED_TRACE(arrow);
        GameData::SetStarChestProgress(chestBefore);
        GameData::IncreaseStarChestProgress(stars);
        GameData::IncreaseStarMultipleCount(2);
        // Holds the triple claims made so far: with 2 stored this claim is the third and reports
        // StarVideo3_3, while with 6 stored it is the seventh and reports no milestone.
        Settings::SetInt("starVideo3Count", triplesBefore);
        StateManager::I().LoadPopup("StarMultiple");
        // The button takes no tap until it is interactable and the popup's opening has finished.
        WaitUntil([&] { return Popup().ButtonMultiple->interactable && !StateManager::I().IsBusy(); });
        Tap("StarMultiple/MultipleClaim");
        // The arrow stands still while the video plays, wherever it was stopped.
        Popup().Indicator->localPosition.x = arrow;
        WaitUntil([&] { return std::ranges::count(Buttons(), "Sandbox/Close") > 0; });
        Tap("Sandbox/Close");
        WaitUntil([] { return !Popup().Canvas().IsEnabled() && !StateManager::I().IsBusy(); });

        EXPECT_EQ(GameData::GetStarChestProgress(), chestAfter);
        // Expected to be 3 in every round, so the count must not add up from one claim to the
        // next.
        EXPECT_EQ(GameData::GetStarMultipleCount(), 3);
        std::vector<std::string> claimEvents;
        for (const std::string& name : TakeEventNames()) {
            // Other events of the claim are left out; those kept stay in the order sent, which the
            // comparison checks too.
            if (name.starts_with("ua_claim") || name.starts_with("StarVideo3")) claimEvents.push_back(name);
        }
        EXPECT_EQ(claimEvents, reported);
        // Closes whatever the claim has left open, so that the next round opens its popup on a
        // clear screen.
        StateManager::I().ExitPopUpAll();
        Wait(1);
    }
}

}  // namespace
