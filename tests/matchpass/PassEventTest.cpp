/*
 * Checks the match pass from a win on the board to its rewards, shop, popup, home button and cloud
 * record. The fixture joins the pass's event to a host that supplies the level, and Stages gives
 * it a definition and a fresh start at the first real stage. Wins first wait in the user's
 * progress, and opening the panel spends them on stages. The definition, the progress and the
 * stage manager are shared through static fields of Holder, so tests swap or clear them there to
 * set up a case.
 */
#include "common/JsonRead.h"
#include "engine/storage/Settings.h"
#include "events/EventLayouts.h"
#include "events/GameEventManager.h"
#include "events/GameEventPopupManager.h"
#include "matchpass/MissionPassFacades.h"
#include "matchpass/bridges/MissionPassDelegates.h"
#include "matchpass/bridges/MissionPassGameEventDelegates.h"
#include "matchpass/definition/MissionPassConfig.h"
#include "matchpass/event/MissionPassGameEvent.h"
#include "matchpass/home/MissionPassButton.h"
#include "matchpass/layout/PassLayouts.h"
#include "matchpass/panels/MissionPassMessage.h"
#include "matchpass/panels/MissionPassPanelShop.h"
#include "matchpass/panels/MissionPassPopup.h"
#include "matchpass/progress/MissionPassCheckPointManager.h"
#include "matchpass/views/MissionPassCheckPointWidget.h"
#include "matchpass/views/MissionPassProgressView.h"
#include "matchpass/views/MissionPassRewardView.h"
#include "platform/cloud/CloudConnection.h"
#include "support/ScenePlay.h"

using namespace MetaLayer::MissionPass;
using Holder = MissionPassGameEventDataManager;
using Engine::TimeSpan;

namespace {

// The setting that holds the pass's record as text. Tests read it directly to tell what is stored
// from what is held in memory.
constexpr char progressKey[] = "qv5t_match_pass_current_check_points_data";

/// The game as the pass sees it: only its level matters here.
struct Host final : PMQGameEvent::IGameEventManager {
    int GetCurrentLevel() override { return level; }
    void TrackEvent(const std::string&, const Json&) override {}
    void OnGetRewards(const PMQGameEvent::RewardAmounts&) override {}
    void SetEnableBannerAds(bool) override {}
    void ShowLoadingPanel(const std::string&) override {}
    void HideLoadingPanel() override {}

    // Counted from zero: 9 here is the level that the player sees as 10.
    int level = 0;
};

/// The pass's event with its bridge, joined to a monthly event that opens at level 10, on a definition of its own.
struct PassEventTest : ScenePlay {
    PassEventTest() {
        // These are static and would carry one test's season into the next.
        Holder::EventConfig = nullptr;
        Holder::UserProgress = nullptr;
        Holder::CheckPointManager = nullptr;
        // The manager keeps a bare pointer to a member of this fixture, so the destructor has to
        // take it back.
        PMQGameEvent::GameEventManager::Delegate = &host;

        Engine::Object& slot = Engine::Scene::Create("Pass");
        auto& bridge = slot.Add<MissionPassGameEventDelegates>();
        event = slot.Add<MissionPassGameEvent>();
        event->PrefabFolderPath = event->ConfigFilesFolderPath = "MissionPass";
        bridge.missionPassGameEvent = event;
        panel = slot.Add<MissionPassPopup>();
        // The components wake here, after the bridge has been given its event.
        Step();

        config.Read({{"enable", true},
                     {"startDate", "2024-01-01"},
                     {"remoteConfigKey", "monthly"},
                     {"levelRequired", 10},
                     {"loop", {{"type", "month"}, {"value", 1}, {"delay", 0}}}});
    }
    ~PassEventTest() override { PMQGameEvent::GameEventManager::Delegate = nullptr; }

    /// Stages of one level mission each, with the targets given, after a welcome stage of none.
    void Stages(std::vector<std::string> missions) {
        // The welcome stage asks for zero levels, so it is complete from the start and has its
        // free gift ready.
        Json checkPoints = Json::array({{{"checkpoint", {{"missions", {"L,0"}}, {"free", {"C,10"}}}}}});
        for (const std::string& mission : missions)
            checkPoints.push_back({{"checkpoint", {{"missions", {mission}}, {"free", {"C,20"}}, {"vip", {"H,1"}}}}});
        config.configData = Json{{"checkpoints", checkPoints}}.dump();
        // The holder gets a copy. A test that changes config later has to put a new copy here
        // before the pass sees the change.
        Holder::EventConfig = std::make_shared<MissionPassEventConfig>(config);
        event->InitData(config.configData);
        // A failed assertion leaves this helper only; the test that called it goes on.
        ASSERT_TRUE(event->Initialized());
        // Play starts after the welcome stage, so index 1 is the first mission given by the test.
        Holder::UserProgress->SetCurrentCheckPoint(1);
    }
    // Adds to the waiting count, as wins on the board do, without touching the progress of a
    // stage.
    void Wins(int count) { Holder::UserProgress->CountTempData(MissionType::Level, count, ""); }
    int Waiting() const { return Holder::UserProgress->GetTempMissionData(MissionType::Level, ""); }

    Host host;
    // Kept by the fixture so that a test can alter the season, its themes or its start date and
    // hand it over again.
    MissionPassEventConfig config;
    Engine::Handle<MissionPassGameEvent> event;
    Engine::Handle<MissionPassPopup> panel;
};

}  // namespace

TEST_F(PassEventTest, AWinCountsFromTheIndexOfTheRequiredLevelAndWaitsForThePanel) {
    Stages({"L,2"});
    // The count runs on from row to row, so the order matters: 8 and 9 add nothing, 10 adds the
    // first win and 11 the second.
    const std::pair<int, int> cases[] = {{8, 0}, {9, 0}, {10, 1}, {11, 2}};
    for (const auto& [level, waiting] : cases) {
        host.level = level;
        event->CompleteLevel();
        EXPECT_EQ(Waiting(), waiting) << level;
    }
    // Showing the pass and counting a win have different bounds: at 9 the pass is open to the
    // player, though a win reported there was not counted above.
    host.level = 9;
    EXPECT_FALSE(event->IsNotEnoughLevel()) << "the player sees level 10";
    host.level = 8;
    EXPECT_TRUE(event->IsNotEnoughLevel());
}

TEST_F(PassEventTest, OpeningSpendsWaitingWinsStageByStageAndStopsWhereTheyRunOut) {
    Stages({"L,2", "L,2", "L,2"});
    Wins(3);
    // Asked before the panel opens, so the waiting wins have to be weighed in although no stage
    // has received them yet.
    EXPECT_TRUE(event->AnyClaimableGift(3)) << "the wins complete the current stage";

    int current = 1;
    // Three wins meet targets of two: the first two complete stage 1, and the third goes to stage
    // 2, which then stands at 1 of 2.
    EXPECT_EQ(panel->GetTargetIndex(current), 2);
    EXPECT_EQ(Holder::UserProgress->currentCheckPoint, 2);
    // The odd win has moved into stage 2 and no longer waits; left in both places it would count
    // twice.
    EXPECT_EQ(Waiting(), 0);
    const auto& stages = Holder::CheckPointManager->GetCheckPoints();
    EXPECT_TRUE(stages[1]->IsComplete());
    EXPECT_EQ(stages[2]->GetMission().GetProgress(), 1);
}

TEST_F(PassEventTest, OneWinShortOfTheStageMovesNothingOnAndRaisesNoDot) {
    Stages({"L,2", "L,2"});
    Wins(1);
    EXPECT_FALSE(event->AnyClaimableGift(3));
    int current = 1;
    // The win is spent even though the stage stays current: it becomes 1 of 2 in the stage's own
    // progress.
    EXPECT_EQ(panel->GetTargetIndex(current), 1);
    EXPECT_EQ(Holder::CheckPointManager->GetCheckPoints()[1]->GetMission().GetProgress(), 1);
}

TEST_F(PassEventTest, WinsDoNotLeakIntoAStageThatCollectsItems) {
    // The current stage wants three gems, and the level stage behind it is out of reach until
    // then.
    Stages({"C,3,gem", "L,1"});
    Wins(2);
    int current = 1;
    EXPECT_EQ(panel->GetTargetIndex(current), 1);
    // Both wins stay in waiting, so that they can still serve the level stage later.
    EXPECT_EQ(Waiting(), 2);
}

TEST_F(PassEventTest, APassBoughtBeforeThePassIsSetUpActivatesTheStoredRecord) {
    Stages({"L,2"});
    // The record stays in the settings while none is held, as when a purchase comes through early.
    Holder::UserProgress = nullptr;
    MissionPassPanelShop::ActivatePass();
    // Loaded afresh from the settings, so the purchase is shown to be stored.
    EXPECT_TRUE(Data::MissionPassUserProgress::Load(progressKey)->isActivePass);
}

TEST_F(PassEventTest, ARefreshDropsTheHeldRecordWithTheStoredOne) {
    Stages({"L,2"});
    event->RefreshData();
    EXPECT_EQ(Holder::UserProgress, nullptr);
    EXPECT_FALSE(Engine::Settings::Has(progressKey));
    // Level 12 is well past the required one, so this win would count if a record were still held.
    host.level = 12;
    event->CompleteLevel();
    EXPECT_FALSE(Engine::Settings::Has(progressKey)) << "a win must not store the dropped record again";
}

TEST(PassTimeLeft, ReadsInDaysFromTwoDaysOnAndOnAClockBelow) {
    // 49 hours are two whole days and one hour, and read as "2 DAYS". 5 * 3600 + 7 * 60 + 9
    // seconds read as "05:07:09". Zero and a negative rest both read as finished.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::FromHours(49), "2 DAYS"},     {TimeSpan::FromHours(36), "1 DAY"},
        {TimeSpan::FromHours(24), "00:00:00"},   {TimeSpan::FromSeconds(5 * 3600 + 7 * 60 + 9), "05:07:09"},
        {TimeSpan::FromSeconds(30), "00:00:30"}, {TimeSpan(), "Finished"},
        {TimeSpan::FromSeconds(-5), "Finished"},
    };
    for (const auto& [left, text] : cases) EXPECT_EQ(MissionPassPopup::TimeLeftText(left), text) << text;
}

TEST_F(PassEventTest, TheShopSumsThePremiumRewardsInTheOrderOfTheTableOfTypes) {
    RegisterPassTemplates("MissionPass");
    Engine::Object& popup = Engine::Scene::Create("Popup");
    popup.Add<MissionPassDelegates>();
    auto& shop = popup.Add<MissionPassPanelShop>();
    shop.rectTransformRewardParent = popup.AddChild("Rewards");
    // Reads the quantities in the order in which the shop holds its items.
    const auto shown = [&shop] {
        std::vector<std::string> items;
        for (const auto& item : shop.rewardItems) items.push_back(item->textQuantity->text);
        return items;
    };

    // Sets up the season first; the stage manager it makes is then replaced by one with the
    // premium rewards under test.
    Stages({"L,1", "L,1", "L,1"});
    // Coins come up twice, 100 and 50, and are summed into one item of 150. They are listed before
    // the extra time here, so the expected order cannot come from the stages.
    const std::string premium = R"({"checkpoints":[{"checkpoint":{"missions":["L,0"],"vip":["C,100"]}},
        {"checkpoint":{"missions":["L,1"],"vip":["E,1"]}},{"checkpoint":{"missions":["L,1"],"vip":["C,50"]}}]})";
    Holder::CheckPointManager =
        std::make_shared<MissionPassCheckPointManager>(*JsonRead::Parse(premium), MissionPassConfigData());
    shop.CreateListReward();
    EXPECT_THAT(shown(), testing::ElementsAre("x1", "x150")) << "extra time comes before coins in the table";
    EXPECT_FLOAT_EQ(shop.rectTransformRewardParent->localScale.x, 1);

    // One stage with seven kinds of reward. Each piece after the first brings its own comma, and
    // the closing brackets are added when the text is parsed.
    std::string seven = R"({"checkpoints":[{"checkpoint":{"missions":["L,0"],"vip":[)";
    for (const char* reward :
         {R"("C,1")", R"(,"H,1")", R"(,"F,1")", R"(,"M,1")", R"(,"E,1")", R"(,"Chest1,1")", R"(,"Chest2,1")"})
        seven += reward;
    Holder::CheckPointManager =
        std::make_shared<MissionPassCheckPointManager>(*JsonRead::Parse(seven + "]}}]}"), MissionPassConfigData());
    // The second call on the same shop replaces the two items of the first: seven are left, not
    // nine.
    shop.CreateListReward();
    EXPECT_EQ(shown().size(), 7u);
    // Up to five items the row keeps its size, as the two above did; seven shrink it to 5/7, about
    // 0.71, to fit the same width.
    EXPECT_FLOAT_EQ(shop.rectTransformRewardParent->localScale.x, 5.0f / 7);
}

TEST_F(PassEventTest, ACloudRecordPulledBeforeThePassIsSetUpIsKeptForIt) {
    EXPECT_EQ(event->GetData(), std::nullopt) << "nothing to push over the cloud's copy";
    // Comes with an empty definition but a bought pass, which is the part that must survive the
    // set-up.
    const std::string pulled = R"({"rawData":"","currentSeason":3,"isActivePass":true,"eventKey":"monthly"})";
    event->SetData(pulled);
    // With no pass set up to judge the record, its text is stored just as it came.
    EXPECT_EQ(Engine::Settings::GetString(progressKey), pulled);

    event->SetData("");
    EXPECT_EQ(Engine::Settings::GetString(progressKey), pulled) << "an empty text changes nothing";
    // The set-up now finds the stored record and takes it up instead of starting a new one.
    Stages({"L,2"});
    EXPECT_TRUE(Holder::UserProgress->isActivePass);
    EXPECT_EQ(event->GetData(), Engine::Settings::GetString(progressKey));
}

// A season may be extended while it runs, so the cloud's copy may carry a shorter definition than the one in force.
TEST_F(PassEventTest, ACloudRecordOfTheHeldSeasonAndEventIsFittedToTheLongerDefinitionAndAnyOtherIsIgnored) {
    Platform::CloudConnection cloud{{.dataFolder = folder.Path()}};
    Stages({"L,2"});
    // Copied while the definition has two stages, so it lacks an entry for the third that is added
    // below.
    Data::MissionPassUserProgress pulled = *Holder::UserProgress;
    pulled.isActivePass = true;
    // The pair is unlocked, then claimed: the welcome gift was opened and taken on the other
    // device.
    pulled.checkPoints[0].rewardDataFree = {true, true};
    Stages({"L,2", "L,4"});
    // The remote settings carry the longer definition, under the same key as the event.
    cloud.Remote().SetDefaults({{"monthly", config.configData}});

    const int season = Holder::EventConfig->GetSeason();
    // Both the event and the season must match. The matching row comes last, because a pass once
    // taken over would stay active and spoil the check of the rows after it.
    const std::tuple<std::string, int, bool> cases[] = {
        {"weekly", season, false}, {"monthly", season - 1, false}, {"monthly", season, true}};
    for (const auto& [eventKey, currentSeason, taken] : cases) {
        pulled.eventKey = eventKey;
        pulled.currentSeason = currentSeason;
        event->SetData(pulled.ToText());
        EXPECT_EQ(Holder::UserProgress->isActivePass, taken) << eventKey << " of season " << currentSeason;
    }
    const Data::MissionPassUserProgress& held = *Holder::UserProgress;
    // The text of the definition in force replaces the shorter one that came with the record.
    EXPECT_EQ(held.rawData, config.configData);
    ASSERT_EQ(held.checkPoints.size(), 3u) << "the added stage has its entry";
    // The claim made elsewhere survives the fitting, though the list of stages has grown.
    EXPECT_TRUE(held.checkPoints[0].rewardDataFree.isClaimed);
    EXPECT_FALSE(event->AnyClaimableGift(1)) << "the welcome gift was claimed on the other device";
}

// Two devices of one account each hold a record of the season; what one claims or buys must not be had again on the
// other, and what one was paid is told to the others without taking what only they unlocked.
TEST_F(PassEventTest, WhatAnotherDevicesRecordOfTheSeasonClaimedHoldsHereAndAPaidSeasonIsToldAsPaidOnly) {
    Stages({"L,2"});
    Data::MissionPassUserProgress theirs = *Holder::UserProgress;
    theirs.checkPoints[0].rewardDataFree = {true, true};
    // Unlocked but not yet claimed, so a stage reached on the other device is told apart from one
    // already paid.
    theirs.checkPoints[1].rewardDataFree = {true, false};
    theirs.isActivePass = true;
    // As the claims are merged into the record held here, the two rows that must change nothing
    // come before the one that is taken.
    const std::tuple<std::string, int, bool> cases[] = {{"weekly", theirs.currentSeason, false},
                                                        {"monthly", theirs.currentSeason - 1, false},
                                                        {"monthly", theirs.currentSeason, true}};
    for (const auto& [eventKey, season, taken] : cases) {
        Data::MissionPassUserProgress other = theirs;
        other.eventKey = eventKey;
        other.currentSeason = season;
        event->TakeClaimsOf(other.ToText());
        // Read from the settings, so the merge has to be saved and not just held.
        const auto stored = Data::MissionPassUserProgress::Parse(Engine::Settings::GetString(progressKey));
        EXPECT_EQ(std::tuple(stored->checkPoints[0].rewardDataFree.isClaimed,
                             stored->checkPoints[1].rewardDataFree.isUnlocked, stored->isActivePass),
                  std::tuple(taken, taken, taken))
            << eventKey << " of season " << season;
    }

    // This device was paid its welcome gift only, and let its record go.
    Data::MissionPassUserProgress paidHere = theirs;
    // Stage 1 is wiped and the pass taken away, which leaves the welcome gift as the one thing
    // paid on this device.
    paidHere.checkPoints[1].rewardDataFree = {};
    paidHere.isActivePass = false;
    paidHere.SaveData();
    // With no record held, the refresh has just the stored one to learn from.
    Holder::UserProgress = nullptr;
    // The refresh drops the record, yet what was paid has to be remembered for the other devices.
    event->RefreshData();
    Data::MissionPassUserProgress elsewhere = theirs;
    // The other device has the welcome gift open but unclaimed, so the claim checked below can
    // come only from what was paid here.
    elsewhere.checkPoints[0].rewardDataFree = {true, false};
    const auto told =
        Data::MissionPassUserProgress::Parse(MissionPassGameEvent::PaidForm(elsewhere.ToText()).value_or(""));
    ASSERT_TRUE(told);
    EXPECT_TRUE(told->checkPoints[0].rewardDataFree.isClaimed);
    EXPECT_FALSE(told->checkPoints[1].rewardDataFree.isClaimed) << "the other device's stage was not paid here";
    // What was paid in one season says nothing about the next, so there is nothing to tell.
    elsewhere.currentSeason += 1;
    EXPECT_EQ(MissionPassGameEvent::PaidForm(elsewhere.ToText()), std::nullopt);
}

TEST_F(PassEventTest, AStageWithoutAPremiumListOwesNothingOnThatTrackOnceThePassIsBought) {
    Stages({"L,2"});
    Holder::UserProgress->SetActivePass(true);
    // Brings the unlocked marks up to date now that the pass is active; without it the premium
    // side of the welcome stage could still be shut.
    Holder::CheckPointManager->CheckAndSaveCheckPointsList();
    Data::CheckPoint& welcome = *Holder::UserProgress->GetCheckPoint(0);
    ASSERT_TRUE(welcome.rewardDataVip.isUnlocked) << "the welcome stage is complete, and has only a free gift";
    // Takes the free gift, so that anything still reported would have to come from the premium
    // side, which has no rewards.
    welcome.rewardDataFree.isClaimed = true;

    EXPECT_FALSE(event->AnyClaimableGift(1));
    EXPECT_FALSE(event->AnyClaimableGift(3));
    // The rewards still owed when a season ends follow the same rule: an unlocked side with no
    // list adds nothing.
    EXPECT_TRUE(
        MissionPassCheckPointManager::GetRewardAfterEnd(*Holder::UserProgress, MissionPassConfigData()).empty());
}

TEST_F(PassEventTest, ThePopupOpensTheMainPanelOnlyOnThisSeasonsRecordAndClosesWhenItShowsNothing) {
    using PMQGameEvent::GameEventPopupManager;
    RegisterPassTemplates("MissionPass");
    PMQGameEvent::LayOutEventPopups(Engine::Scene::Create("GameEventPopups"));
    Stages({"L,2"});
    host.level = 12;
    // Waits before it asks, since a popup that finds nothing to show may open and then close by
    // itself.
    const auto open = [this] {
        event->Show();
        Wait(1.5);
        return GameEventPopupManager::IsPopupOpen();
    };
    const auto close = [this] {
        // The popup may already have closed by itself, so it is asked for only while open.
        if (GameEventPopupManager::IsPopupOpen()) GameEventPopupManager::I()->Hide();
        Wait(1.5);
    };

    ASSERT_TRUE(open());
    EXPECT_THAT(Buttons(), testing::Contains("MissionPass/Activate"));
    close();

    // A season that ships no look of its own wears the first.
    config.themes = {7};
    // The holder has its own copy of the definition, so the changed theme is handed over anew.
    Holder::EventConfig = std::make_shared<MissionPassEventConfig>(config);
    ASSERT_TRUE(open());
    EXPECT_THAT(Texts(), testing::Contains("Meadow Pass"));
    close();

    // The record now belongs to a season other than the running one; the main panel must stay
    // away, and the popup must not be left open and empty.
    Holder::UserProgress->currentSeason += 1;
    EXPECT_FALSE(open()) << "no pass can be bought for another season's record";
    EXPECT_THAT(Buttons(), testing::Not(testing::Contains("MissionPass/Activate")));
}

TEST_F(PassEventTest, TheShopOpensByItselfOnceADayFromTheSecondOpeningOfAShowBeyondTheThirdStage) {
    using PMQGameEvent::GameEventPopupManager;
    RegisterPassTemplates("MissionPass");
    PMQGameEvent::LayOutEventPopups(Engine::Scene::Create("GameEventPopups"));
    Stages({"L,1", "L,1", "L,1", "L,1", "L,1"});
    host.level = 12;
    // As the home button does: the popup is asked for, its main panel opens, and the popup's show opens it again.
    const auto show = [this](int stage) {
        // Puts the player at the given stage directly, with no wins to spend on the way.
        Holder::UserProgress->SetCurrentCheckPoint(stage);
        event->Show();
        MissionPassPopupMainManager::ShowMainPopup();
        Wait(1.5);
        // The shop is known by its buy button being within reach.
        const bool shop = std::ranges::count(Buttons(), std::string("PassShop/BuyPass")) > 0;
        GameEventPopupManager::I()->Hide();
        Wait(1.5);
        return shop;
    };

    EXPECT_FALSE(show(3));
    // A show that is too early must not use up the day either.
    EXPECT_FALSE(Engine::Settings::Has(std::string(MissionPassPopup::AutoShowPopupBuy)));
    EXPECT_TRUE(show(4));
    EXPECT_FALSE(show(4)) << "once a day";

    // Forgets that the shop was shown, so that the next refusal can come only from the pass being
    // active.
    Engine::Settings::Delete(std::string(MissionPassPopup::AutoShowPopupBuy));
    Holder::UserProgress->SetActivePass(true);
    EXPECT_FALSE(show(4));
    EXPECT_TRUE(Engine::Settings::Has(std::string(MissionPassPopup::AutoShowPopupBuy))) << "the day is used up anyway";
}

TEST_F(PassEventTest, OutOfSeasonTheActivateButtonIsGreyAndCarriesALock) {
    RegisterPassTemplates("MissionPass");
    Stages({"L,2"});
    // The panel is made straight from its template, with no popup around it, so UpdateUI is called
    // by hand.
    auto& main = Engine::Templates::Load("MissionPass/Theme0/MissionPassPanelMain_Variant")
                     .Instantiate()
                     .Require<MissionPassPopup>();
    MissionPassButtonActive& active = *main.missionPassButtonActive;

    active.UpdateUI();
    EXPECT_TRUE(active.buttonActivate->interactable);
    EXPECT_FALSE(active.lockMark->IsActive());

    // A start far in the future puts the present outside the season. The button reads the
    // definition from the holder, which needs a new copy.
    config.startDate = "2099-01-01";
    Holder::EventConfig = std::make_shared<MissionPassEventConfig>(config);
    active.UpdateUI();
    EXPECT_FALSE(active.buttonActivate->interactable);
    EXPECT_TRUE(active.grayScaleButton->IsGrey());
    EXPECT_TRUE(active.lockMark->IsActive()) << "grey alone does not tell every player that it is shut";
}

// The automatic show opens the main panel three times on one panel: its first opening spends the wins, the others
// must not play the bar again over it, nor let go of touch before the bar has done.
TEST_F(PassEventTest, AnAutomaticShowPlaysTheAdvanceOnceAndHoldsTouchUntilItEnds) {
    using PMQGameEvent::GameEventPopupManager;
    RegisterPassTemplates("MissionPass");
    PMQGameEvent::LayOutEventPopups(Engine::Scene::Create("GameEventPopups"));
    Stages({"L,1", "L,1", "L,1", "L,1"});
    // Two wins against targets of one complete stages 1 and 2, so the badge should go from 1 to 3
    // through 2.
    Wins(2);
    host.level = 12;
    // The three calls follow one another with no frame between them, so the later ones arrive
    // before the bar can have moved.
    event->Show();
    MissionPassPopupMainManager::ShowMainPopup();
    event->Show();

    // The stages that the wins complete show their claim before touch comes back.
    const auto claimable = [] {
        int ready = 0;
        for (const auto& row : Engine::Scene::FindAll<MissionPassCheckPointWidget>())
            ready += row->GetRewardFree()->GetRewardState() == RewardState::ReadyToClaim;
        return ready == 3;
    };
    std::vector<std::string> badges;
    bool touchTooEarly = false;
    // Looks at every single frame, since a replayed bar or an early touch might last for a moment
    // only.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Step();
        const auto views = Engine::Scene::FindAll<MissionPassProgressView>();
        ASSERT_EQ(views.size(), 1u);
        const std::string& badge = views.front()->_textCurrentCheckPoint->text;
        // Notes the badge when it changes. A second run of the bar would add another "1" or "2"
        // after the "3".
        if (badges.empty() || badges.back() != badge) badges.push_back(badge);
        // The close button is listed while touch can reach it; finding it before the three claims
        // show means that touch came back too soon.
        touchTooEarly |= std::ranges::count(Buttons(), std::string("MissionPass/Close")) && !claimable();
    }
    EXPECT_THAT(badges, testing::ElementsAre("1", "2", "3"));
    EXPECT_FALSE(touchTooEarly);
    EXPECT_THAT(Buttons(), testing::Contains("MissionPass/Close")) << "touch comes back";
    GameEventPopupManager::I()->Hide();
    Wait(1.5);
}

// On a home visit the event shows the button and then brings it up to date, which may change its theme: the first
// visit of a launch goes from none to the season's, and a new season may bring another.
TEST_F(PassEventTest, TheHomeButtonsLightTurnsOnTheThemeItShowsAndOnTheNextSeasonsToo) {
    RegisterPassTemplates("MissionPass");
    Stages({"L,2"});
    Engine::Object& slot = Engine::Scene::Create("Home");
    slot.Add<Engine::Canvas>();
    // The button is given its event and its tappable part before the first step wakes it.
    auto& button = slot.Add<MissionPassButton>();
    button._button = Theme::Widget(slot).Tappable("MissionPass", 200, 214, {}).As<Engine::Button>();
    button.missionPassGameEvent = event;
    Step();
    // Whether the light of a shown decoration has moved on after two seconds.
    const auto turning = [this] {
        const auto decorations = Engine::Scene::FindAll<MissionPassButtonReplaceable>();
        // Active in the hierarchy, not just switched on itself: a light under a hidden parent is
        // not seen.
        const auto lit = std::ranges::find_if(
            decorations, [](const auto& decoration) { return decoration->LightEffect()->IsActiveInHierarchy(); });
        if (lit == decorations.end()) return false;
        // Held by handle, as an update may have replaced the decoration before the two seconds are
        // over; the handle is checked before the angle is read again.
        const Engine::Handle<Engine::Object> light = (*lit)->LightEffect();
        const float before = light->LocalEuler().z;
        Wait(2);
        return light && light->IsActiveInHierarchy() && light->LocalEuler().z != before;
    };

    // Shown first and updated after, the order of a home visit, so the light has to start on a
    // decoration that arrives with the update.
    button.SetActiveButton(true);
    button.UpdateUI();
    Step();
    EXPECT_TRUE(turning()) << "the first visit";
    button.UpdateUI();
    EXPECT_TRUE(turning()) << "the same theme keeps its decoration";

    config.themes = {1};
    Holder::EventConfig = std::make_shared<MissionPassEventConfig>(config);
    button.UpdateUI();
    Step();
    // The old theme's decoration has to go when the new one comes, or two would lie on the button.
    EXPECT_EQ(Engine::Scene::FindAll<MissionPassButtonReplaceable>().size(), 1u);
    EXPECT_TRUE(turning()) << "a new season's theme";
}

// A code that the table of rewards does not know has no picture: its icon is left out, not drawn as a white tile.
TEST_F(PassEventTest, ARewardOfAnUnknownCodeShowsNoPictureInItsCellOrInTheChestsList) {
    RegisterPassTemplates("MissionPass");
    PMQGameEvent::LayOutEventPopups(Engine::Scene::Create("GameEventPopups"));
    Stages({"L,2"});
    // The premium side of the welcome stage mixes a known code with an unknown one, and so becomes
    // a chest of two rewards.
    config.configData = R"({"checkpoints": [
        {"checkpoint": {"missions": ["L,0"], "free": ["X,5"], "vip": ["C,10", "X,5"]}},
        {"checkpoint": {"missions": ["L,1"], "free": ["M,3"]}}]})";
    // Initialised again, so that the stages come from this definition and not from the one set up
    // above.
    event->InitData(config.configData);
    host.level = 12;
    event->Show();
    Wait(1.5);
    const auto cell = [](int stage, bool premium) {
        for (const auto& view : Engine::Scene::FindAll<MissionPassRewardView>()) {
            // The search also finds views of the premium kind, which derives from the plain one,
            // so the two tracks are told apart by their actual type.
            const bool vip = dynamic_cast<const MissionPassRewardVipView*>(&*view) != nullptr;
            if (view->checkPointIndex == stage && vip == premium) return view;
        }
        throw std::runtime_error("no such cell");
    };
    const auto drawn = [](const Engine::Handle<Engine::Image>& icon) {
        // An icon can be hidden by its own switch or by a parent that is off; both have to be on
        // for it to be seen.
        return icon->IsEnabled() && icon->Owner().IsActiveInHierarchy();
    };
    EXPECT_FALSE(drawn(cell(0, false)->singleRewardIcon));
    // A known code in the same kind of cell does show its picture, so the check above is not
    // passed by icons that are missing altogether.
    EXPECT_TRUE(drawn(cell(1, false)->singleRewardIcon));

    // Opens the list of what the welcome stage's premium chest holds.
    Tap("MissionPass/Pass0");
    Wait(0.5);
    const auto& items = MissionPassMessage::I()->_items;
    // The list keeps the order of the definition: the coins first, then the unknown code.
    EXPECT_TRUE(drawn(items[0].icon)) << "coins";
    EXPECT_FALSE(drawn(items[1].icon));
    // The amount is still told, so the player sees that something is there even without a picture.
    EXPECT_EQ(items[1].amount->text, "+5");
}
