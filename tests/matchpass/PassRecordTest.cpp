/*
 * Pins down the rules for a pass definition and for the player's stored record of it. A definition
 * text is parsed into a manager, InitDataCheckPoint ties that manager to the record in
 * Holder::UserProgress, and saving puts the record into Settings as one JSON text.
 * Holder::EventConfig and Holder::UserProgress are static and shared, so an event has to be joined
 * before a manager is set up. The last test covers which of several stored events is picked, with
 * and without a record that binds the player.
 */
#include "common/JsonRead.h"
#include "engine/storage/Settings.h"
#include "matchpass/definition/MissionPassConfig.h"
#include "matchpass/progress/MissionPassCheckPointManager.h"
#include "matchpass/progress/MissionPassEventConfig.h"
#include "platform/cloud/CloudConnection.h"
#include "support/ScenePlay.h"

using namespace MetaLayer::MissionPass;
using Holder = MissionPassGameEventDataManager;
using Manager = MissionPassCheckPointManager;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The mission asks for a quantity of 0, so this stage is done from the start and a stage placed
// after it becomes the current one.
constexpr const char* welcome = R"({"checkpoint":{"missions":["L,0"],"free":["C,10"],"vip":["H,1","C,50"]}})";
constexpr const char* stage = R"({"checkpoint":{"missions":["L,2","C,3,gem"],"free":["F,1"]}})";

std::string Definition(const std::string& checkPoints) {
    return R"({"checkpoints":[)" + checkPoints + "]}";
}

struct PassRecordTest : ScenePlay {
    PassRecordTest() {
        Json remote;
        // The choice passes over an event whose key has no remote value. "gone", used in the last
        // test, must stay out of this list or that check loses its point.
        for (const char* key : {"spring", "summer", "later", "pausing", "future"}) remote[key] = "{}";
        cloud.Remote().SetDefaults(remote);
        MissionPassConfig::RewardListType = MissionPassEnums::RewardListType::Both;
        // This amount is what the payout test expects to see as "C,500".
        asset.BonusBankRewards = {{{"", "C"}, 500}};
        Join("spring", "2024-03-01");
    }

    // The loop values are the same for each event, so only key, start date, enable flag and
    // definition tell two events apart. The definition travels as a string inside the event, not
    // as nested JSON.
    static MissionPassEventConfig Event(const std::string& key, const std::string& start, bool enable = true,
                                        const std::string& definition = Definition(welcome)) {
        MissionPassEventConfig config;
        config.Read({{"enable", enable},
                     {"startDate", start},
                     {"remoteConfigKey", key},
                     {"levelRequired", 1},
                     {"configData", definition},
                     {"loop", {{"type", "day"}, {"value", 20}, {"delay", 5}}}});
        return config;
    }
    void Join(const std::string& key, const std::string& start) {
        Holder::EventConfig = std::make_shared<MissionPassEventConfig>(Event(key, start));
    }
    // The text is used twice: parsed for the manager's stages, and raw for the record, which keeps
    // it as rawData. It has to be well-formed JSON because the parse result is dereferenced, and
    // an event must be joined because its key goes into the record as eventKey.
    Manager SetUpWith(const std::string& definition) {
        Manager manager(*JsonRead::Parse(definition), asset);
        manager.InitDataCheckPoint(definition);
        return manager;
    }
    // Follows the path of a relaunch: the events are written under the list's own Settings key,
    // loaded back by a fresh list and only then chosen from.
    std::string Choose(const std::vector<MissionPassEventConfig>& events) {
        MissionPassEventConfigList list(asset.MissionPassName, {});
        Json stored;
        for (const auto& event : events) stored["missionPassEventConfigs"].push_back(event.Write());
        Engine::Settings::SetString(list.GetPlayerPrefsKey(), stored.dump());
        list.LoadData();
        list.UpdateCurrentEvent(asset);
        return list.GetEventConfig() ? list.GetEventConfig()->remoteConfigKey : "none";
    }
    // Call this only while a record is held, since UserProgress is dereferenced. GetRewardAfterEnd
    // also settles what it returns, so asking twice gives different answers.
    std::vector<std::string> PayOut() {
        std::vector<std::string> paid;
        for (const auto& reward : Manager::GetRewardAfterEnd(*Holder::UserProgress, asset))
            paid.push_back(reward.ToString());
        return paid;
    }

    // The folder belongs to the base class, so it exists before this member and outlives it.
    Platform::CloudConnection cloud{{.dataFolder = folder.Path()}};
    MissionPassConfigData asset;
    const std::string twoStages = Definition(std::string(welcome) + "," + stage);
};

}  // namespace

TEST_F(PassRecordTest, TheCheckAcceptsOnlySoundDefinitions) {
    // 2147483647 is the largest 32-bit int and passes, while one more is refused, as is the
    // eleven-digit quantity. "free" and "vip" may be left out, but a "free" list that is present
    // and empty is refused.
    const std::pair<const char*, bool> cases[] = {
        {R"("missions":["L,5"])", true},
        {R"("missions":["C,3,apple"],"free":["X,1"],"vip":["C,2147483647"])", true},
        {R"("missions":[])", false},
        {R"("missions":"L,5")", false},
        {R"("missions":["l,5"])", false},
        {R"("missions":["L,5","L,5,apple"])", false},
        {R"("missions":["L,12345678901"])", false},
        {R"("missions":["L,5"],"free":[])", false},
        {R"("missions":["L,5"],"vip":["C,2147483648"])", false},
    };
    for (const auto& [members, sound] : cases) {
        // Doubled braces come out of the format as single ones, so the first case becomes
        // {"checkpoint":{"missions":["L,5"]}}.
        EXPECT_EQ(MissionPassConfig::VerifyConfig(Definition(fmt::format(R"({{"checkpoint":{{{}}}}})", members))),
                  sound)
            << members;
    }
    // Faults in the outer shape must give false rather than an exception, which would fail the
    // test as well.
    for (const char* text : {"", "{", "[]", R"({"checkpoints":5})", R"({"checkpoints":[]})"})
        EXPECT_FALSE(MissionPassConfig::VerifyConfig(text)) << text;
}

TEST_F(PassRecordTest, TheCheckPassesExactlyTheDefinitionsThatThePassCanBeBuiltFrom) {
    // Entries without a checkpoint are skipped by both; with nothing else left there is no pass to build.
    const std::pair<std::string, std::size_t> cases[] = {
        {Definition("{}"), 0},
        {Definition(R"({},{"checkpoint":null},5)"), 0},
        {Definition(std::string("{},") + welcome + R"(,{"stage":1},)" + stage), 2},
    };
    for (const auto& [text, stages] : cases) {
        const Manager manager(*JsonRead::Parse(text), asset);
        // The text check and the built manager are held against the same count, so loosening or
        // tightening just one of them fails here.
        EXPECT_EQ(MissionPassConfig::VerifyConfig(text), stages > 0) << text;
        EXPECT_EQ(manager.IsInitialized(), stages > 0) << text;
        EXPECT_EQ(manager.GetCheckPoints().size(), stages) << text;
    }
}

TEST_F(PassRecordTest, ANewRecordIsStoredInItsExactForm) {
    SetUpWith(Definition(stage));
    Holder::UserProgress->CountTempData(MissionType::Level, 1, "");
    Holder::UserProgress->CountTempData(MissionType::Level, 1, "");
    // No save is called before this read, so CountTempData has to store the record by itself. The
    // two counts of 1 merge into one entry with quantity 2. The whole text is compared, so
    // renaming or moving a field breaks the test.
    EXPECT_EQ(Engine::Settings::GetString("qv5t_match_pass_current_check_points_data"),
              R"({"rawData":)" + Json(Definition(stage)).dump() +
                  R"(,"currentSeason":1,"checkPoints":[{"rewardDataFree":{"isUnlocked":false,"isClaimed":false},)"
                  R"("rewardDataVip":{"isUnlocked":false,"isClaimed":false},"progresses":[0,0],"isTracked":false}],)"
                  R"("tempData":[{"missionType":1,"quantity":2,"customItemName":""}],"bonusBankLevel":0,)"
                  R"("bonusBankTempData":0,"isActivePass":false,"currentCheckPoint":0,"isCompleteAllCheckPoint":false,)"
                  R"("levelNeedPassToClaimBonusBank":15,"playerPrefsKey":"qv5t_match_pass_current_check_points_data",)"
                  R"("eventKey":"spring"})");
    // Taking 5 from the 2 held returns 2 - 5 = -3 and leaves no entry behind.
    EXPECT_EQ(Holder::UserProgress->SubtractMissionData(MissionType::Level, 5, ""), -3);
    EXPECT_FALSE(Holder::UserProgress->AnyTempMissionData());
}

TEST_F(PassRecordTest, ADefinitionThatGrowsKeepsTheProgressAndStartsItsNewStagesLocked) {
    Manager before = SetUpWith(twoStages);
    Holder::UserProgress->SetActivePass(true);
    // The first stage is already done, so this reaches the second one, where the 9 gems are cut to
    // the target of 3.
    before.GetCurrentCheckPoint()->GetMission().DoMission(MissionType::Collect, "gem", 9);
    before.CheckAndSaveCheckPointsList();

    // The second stage is repeated as a third, so index 2 is the stage that the record has never
    // seen.
    Manager after = SetUpWith(Definition(fmt::format("{0},{1},{1}", welcome, stage)));
    EXPECT_EQ(after.GetCurrentCheckPoint()->GetMission().GetProgress(), 3);
    // The pass was activated before this stage existed, and that must not unlock it.
    EXPECT_FALSE(Holder::UserProgress->GetCheckPoint(2)->rewardDataVip.isUnlocked);
}

TEST_F(PassRecordTest, AForeignTextCannotChooseTheKeyOrPointOutsideTheStages) {
    // Event key and season fit the joined event, so the text passes for the player's own record.
    // Only the storage key and the position are foreign.
    Engine::Settings::SetString(
        asset.PlayerPrefsKeyUserProgress,
        R"({"playerPrefsKey":"diamond","eventKey":"spring","currentSeason":1,"currentCheckPoint":99})");
    Manager manager = SetUpWith(twoStages);
    manager.CheckAndSaveCheckPointsList();
    // Position 99 lies beyond the two stages, and the player ends up on the last of them, index 1.
    EXPECT_EQ(manager.GetCurrentCheckPoint(), manager.GetCheckPointByIndex(1));
    EXPECT_FALSE(Engine::Settings::Has("diamond"));
}

TEST_F(PassRecordTest, AnOldRecordStaysUntilAllThatItIsOwedHasBeenPaidOnce) {
    Manager manager = SetUpWith(twoStages);
    Holder::UserProgress->SetActivePass(true);
    Holder::UserProgress->IncreaseBonusBankLevel(99);
    manager.CheckAndSaveCheckPointsList();

    Join("summer", "2024-03-02");
    // Spring's record still has unpaid rewards, so setting up summer leaves it in UserProgress
    // instead of replacing it.
    SetUpWith(Definition(stage));
    // The finished first stage pays its free and vip rewards, followed by the bonus bank. F,1 is
    // absent because the second stage was not completed.
    EXPECT_THAT(PayOut(), ElementsAre("C,10", "H,1", "C,50", "C,500"));
    EXPECT_THAT(PayOut(), IsEmpty());
    // With nothing left to pay, the next set up lets go of the old record.
    SetUpWith(Definition(stage));
    EXPECT_EQ(Holder::UserProgress, nullptr);
}

TEST_F(PassRecordTest, ProgressBindsThePlayerToItsEventOnlyWhileThatIsOnOffer) {
    const auto spring = Event("spring", "2024-03-01");
    const auto later = Event("later", "2024-03-05");
    const auto pausing = Event("pausing", "2024-02-17");
    // No record binds the player yet, so the start date decides: 5 March beats 1 March and 17
    // February.
    EXPECT_EQ(Choose({spring, later, pausing}), "later");
    EXPECT_EQ(Choose({pausing, Event("future", "2025-01-01")}), "pausing");
    // Kept by an older build, which let a definition without a stage through: it can never be set up.
    EXPECT_EQ(Choose({spring, Event("later", "2024-03-05", true, Definition("{}"))}), "spring");

    // The fixture has joined spring, so this makes a record with that event key, which now
    // outweighs the later start of the other event.
    SetUpWith(twoStages);
    EXPECT_EQ(Choose({spring, later}), "spring");
    EXPECT_EQ(Choose({Event("spring", "2024-03-01", false), later}), "later");
    // Both events start on the same day, so only the absent remote value tells them apart.
    EXPECT_EQ(Choose({later, Event("gone", "2024-03-05")}), "later") << "a key taken out of the remote values";
    // Data that cannot be read as a record drops the tie to spring, and the start date decides
    // again.
    Holder::UserProgress->SetData("not a record");
    EXPECT_EQ(Choose({spring, later}), "later");
}
