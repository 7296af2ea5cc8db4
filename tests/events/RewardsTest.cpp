/*
 * Plays the claim panel and the floating burst of icons in a built scene and compares what they
 * show with what the host was granted. Burst and ClaimAll start the two displays, Wait and Step
 * move time on, and host->granted records the payments in order. Relaunch stands for quitting and
 * starting the app again, which shows whether an unpaid reward survives and a paid one stays paid.
 */
#include "events/EventScene.h"
#include "events/rewards/GameEventClaimAllReward.h"
#include "events/rewards/GameEventFloatingReward.h"

namespace {

using namespace Engine;
using namespace PMQGameEvent;
using namespace DynamicReward;
using namespace testing;

class Rewards : public EventScene {
protected:
    Rewards() { Build(); }

    static void Burst(RewardList rewards, int bonus = 1) {
        GameEventExtensions::PlayAnimationClaim(nullptr, std::move(rewards), Vec3(0), false, bonus, false);
    }
    static void ClaimAll(RewardList rewards) { GameEventExtensions::ShowClaimAllReward(nullptr, std::move(rewards)); }

    // The list of grants starts empty after this, so a test that needs the earlier ones must copy
    // them first. The wait leaves time for rewards still owed to be paid.
    void Relaunch() {
        Restart();
        Build();
        Wait(3);
    }
};

// Minutes are split by 1440 and 60: 1501 is 1440 + 60 + 1, hence 1d1h1m. Zero and negative
// durations give an empty text.
TEST(RewardText, DurationsLeaveOutTheirEmptyParts) {
    const std::pair<int, const char*> cases[] = {{90, "1h30m"},  {1440, "1d"}, {1501, "1d1h1m"}, {59, "59m"},
                                                 {14400, "10d"}, {0, ""},      {-90, ""}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(GetFormatTime(minutes), text);
}

TEST_F(Rewards, ThePanelSumsInTheOrderOfTheTypeListAndPaysWhenClaimed) {
    // Equal types are summed, so "C" becomes 2000 and "H" 20. "F" comes to nothing and "X" is
    // unknown, so neither gets a cell or a payment.
    ClaimAll({{"H", 10}, {"ETime", 15}, {"C", 1000}, {"X", 5}, {"F", 2}, {"F", -2}, {"H", 10}, {"C", 1000}});
    Wait(1.5);
    EXPECT_THAT(Texts(), ElementsAre("Congratulations!", "+2000", "+20", "+15m", "Claim"));
    EXPECT_THAT(host->granted, IsEmpty());
    // The remainder folds angles into -180 to 180, so a tilt reported as 327 also reads as -33.
    std::vector<float> tilts;
    for (const auto& cell : Scene::FindAll<RewardItem>())
        tilts.push_back(std::round(std::remainder(cell->imageIcon->Owner().Euler().z, 360.0f)));
    EXPECT_THAT(tilts, ElementsAre(0, -33, -33)) << "only coins stand upright";

    Tap("ClaimAll/Claim");
    Wait(3);
    EXPECT_THAT(host->granted, ElementsAre(Pair("C", 2000), Pair("H", 20), Pair("ETime", 15)));
    EXPECT_THAT(Texts(), IsEmpty());
    EXPECT_THAT(Buttons(), IsEmpty());
    Relaunch();
    EXPECT_THAT(host->granted, IsEmpty());
}

// Three cells fill a row, so the fourth stands alone below the middle one and shares its x.
TEST_F(Rewards, AShortLastRowOfCellsIsCentredUnderTheFullOnes) {
    ClaimAll({{"C", 1}, {"H", 1}, {"F", 1}, {"M", 1}});
    Wait(1.5);
    std::vector<Vec2> places;
    for (const auto& cell : Scene::FindAll<RewardItem>()) places.push_back(glm::round(Vec2(cell->Owner().Position())));
    ASSERT_THAT(places, SizeIs(4));
    EXPECT_EQ(places[0].x, -places[2].x);
    EXPECT_EQ(places[1].x, places[3].x);
    EXPECT_EQ(places[0].y, places[2].y);
    EXPECT_LT(places[3].y, places[0].y);
}

TEST_F(Rewards, AQuitAtAnyMomentPaysExactlyOnce) {
    // -1 quits without tapping Claim; the other values quit that many frames after the tap,
    // closest together from 15 to 19.
    for (const int framesAfterClaim : {-1, 0, 8, 15, 16, 17, 18, 19, 60}) {
        SCOPED_TRACE(framesAfterClaim);
        ClaimAll({{"C", 100}, {"H", 2}});
        Wait(0.5);
        if (framesAfterClaim >= 0) {
            Tap("ClaimAll/Claim");
            Step(framesAfterClaim);
        }
        RewardAmounts total = host->granted;
        // The first launch may pay what the quit left open; the second proves that it is not paid
        // again.
        for (int launch = 0; launch < 2; ++launch) {
            Relaunch();
            total.insert(total.end(), host->granted.begin(), host->granted.end());
        }
        EXPECT_THAT(total, ElementsAre(Pair("C", 100), Pair("H", 2)));
    }
}

TEST_F(Rewards, ASecondShowPaysTheFirstAndReplacesItsCells) {
    for (const double gap : {0.0, 0.25, 1.5}) {
        SCOPED_TRACE(gap);
        // The scene lives on through all three gaps, so the grants of the round before must go.
        host->granted.clear();
        ClaimAll({{"C", 100}, {"M", 1}});
        Wait(gap);
        ClaimAll({{"H", 2}});
        Wait(1.5);
        EXPECT_THAT(Texts(), ElementsAre("Congratulations!", "+2", "Claim"));
        Tap("ClaimAll/Claim");
        Wait(3);
        EXPECT_THAT(host->granted, ElementsAre(Pair("C", 100), Pair("M", 1), Pair("H", 2)));
    }
}

TEST_F(Rewards, NothingIsLostForWantOfATemplateAPanelOrAHost) {
    GameEventFloatingReward::Instance()->PrefabFolderPath = "Nowhere";
    Burst({{"E", 1}, {"M", 1}});
    Wait(1);
    EXPECT_FALSE(GameEventFloatingReward::Instance()->canvas->IsEnabled());

    GameEventClaimAllReward::Instance()->Owner().Destroy();
    GameEventFloatingReward::Instance()->Owner().Destroy();
    // Lets a frame pass after the two Destroy calls, before the rewards are sent without panel or
    // burst.
    Step();
    ClaimAll({{"C", 100}});
    Burst({{"H", 2}}, 2);
    EXPECT_THAT(host->granted, ElementsAre(Pair("E", 1), Pair("M", 1), Pair("C", 100), Pair("H", 4)));

    // With no host to pay, the reward has to be kept until Relaunch builds the scene with a host
    // again.
    GameEventManager::Delegate = nullptr;
    Burst({{"F", 3}});
    Relaunch();
    EXPECT_THAT(host->granted, ElementsAre(Pair("F", 3)));
}

TEST_F(Rewards, IconsStandOnACircleAboveThePoint) {
    GameEventFloatingReward::Instance()->radius = 60;
    // A single icon takes the centre (0, 100); several stand 108 away from it. For three, 108 ×
    // sin 120° is 93.5, rounded to 94, and 100 - 54 gives 46.
    const std::vector<Vec2> cases[] = {
        {{0, 100}},
        {{-108, 100}, {108, 100}},
        {{0, 208}, {-94, 46}, {94, 46}},
        {{-76, 176}, {-76, 24}, {76, 24}, {76, 176}},
    };
    for (const auto& places : cases) {
        Burst(RewardList(places.size(), {"C", 1}));
        Wait(0.5);
        std::vector<Vec2> found;
        for (const auto& icon : Scene::FindAll<GameEventFloatingRewardItem>())
            found.push_back(glm::round(Vec2(icon->Owner().Position())));
        EXPECT_EQ(found, places) << "the icons of the burst before are used again";
        Wait(3);
    }
}

TEST_F(Rewards, ABonusIsPaidAtOnceAndShownAfterThePop) {
    Burst({{"C", 5}}, 3);
    // 5 × 3 is granted before any time passes, while the label still shows +5 and changes to +15
    // later.
    EXPECT_THAT(host->granted, ElementsAre(Pair("C", 15)));
    Wait(0.5);
    EXPECT_THAT(Texts(), ElementsAre("+5"));
    Wait(0.4);
    EXPECT_THAT(Texts(), ElementsAre("+15"));
}

TEST_F(Rewards, SeveralRewardsArePaidOnceAllTheirIconsHaveAppeared) {
    Burst({{"C", 5}, {"H", 1}});
    Wait(0.28);
    EXPECT_THAT(host->granted, IsEmpty());
    Wait(0.04);
    EXPECT_THAT(host->granted, ElementsAre(Pair("C", 5), Pair("H", 1)));
    EXPECT_THAT(Texts(), ElementsAre("+5", "+1")) << "while the icons are still rising";
}

TEST_F(Rewards, TheEndOfOneBurstDoesNotHideTheNext) {
    Burst({{"C", 1}});
    Wait(1.5);
    Burst({{"MTime", 200}});
    // An empty burst must neither clear the running one nor switch its canvas off.
    Burst({});
    Wait(0.8);
    EXPECT_THAT(Texts(), ElementsAre("+3h20m"));
    Wait(1.5);
    EXPECT_FALSE(GameEventFloatingReward::Instance()->canvas->IsEnabled());
}

}  // namespace
