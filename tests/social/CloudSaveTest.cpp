/*
 * Checks how a player's progress moves between the device and the cloud. The progress lies in
 * GameData and the settings on the device, and in the gameData field of the user document, of
 * which UserManager holds a local copy. A sync compares that copy with the device, pulls or
 * pushes, and remembers the last agreed state, so that later changes can be laid on another copy.
 * Many tests put a made-up copy in place, sync, and compare both sides. The others cover what is
 * wiped when an account leaves the device, and how the sign-in handles tokens and late answers.
 */
#include "engine/storage/SecretStore.h"
#include "engine/storage/Settings.h"
#include "engine/system/Device.h"
#include "events/GameEventManager.h"
#include "level/data/GameData.h"
#include "level/packs/NewPackController.h"
#include "level/states/StateManager.h"
#include "matchpass/progress/MissionPassGameEventDataManager.h"
#include "matchpass/progress/MissionPassUserProgress.h"
#include "platform/cloud/Authentication.h"
#include "platform/cloud/CloudConnection.h"
#include "platform/cloud/IdentityAccounts.h"
#include "platform/sandbox/Outcomes.h"
#include "screens/home/StateBoosterSelection.h"
#include "screens/settings/StateSetting.h"
#include "social/GameScene.h"
#include "social/core/Logger.h"
#include "social/core/UserManager.h"
#include "social/game/K7V_SocialAccountData.h"
#include "social/save/SocialAccountData.h"
#include "social/signin/LoginManager.h"
#include "social/ui/account/SocialLoginButtonManager.h"

using namespace Engine;
using namespace SocialServices;
using SocialServices::Demo::Advance::SocialAccountData;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

/// An event that keeps its save text and nothing else.
class SavingEvent final : public PMQGameEvent::GameEvent {
public:
    // Taking this type makes the event's text travel under the "missionpass" key of the progress.
    const PMQGameEvent::GameEventInfo& GameEventType() const override {
        return PMQGameEvent::GameEventConstant::MISSION_PASS;
    }
    void FetchConfig() override {}
    void SetData(const std::string& data) override { text = data; }
    std::optional<std::string> GetData() override { return text; }
    bool IsEnableInHomeUI() override { return false; }
    bool CheckAutoShow(int) override { return false; }

    std::optional<std::string> text;
};

class CloudSave : public GameScene {
protected:
    /// As after a link: the device's progress now belongs to a provider account.
    static void Link() { UserManager::I()->UpdateCurrentUser({{"facebookUserId", "robin"}}); }

    // Reads UserManager's local copy of the document, not the cloud itself. Where the two may
    // differ, a test has to call LoadUser first.
    static Json CloudCopy() { return UserManager::Field(UserField::gameData); }
};

TEST_F(CloudSave, APullWritesWhatParsesAndReachesItsLeastAndSkipsTheRest) {
    GameData::ForceUpdateLevel(4);
    GameData::SetGem(50);
    GameData::SetHint(2);
    GameData::SetLevelChestRewardNext(3);

    // Numbers may come as numbers or as text, but the whole text must be a number, so "12 coins"
    // is skipped. -1 lies below the least count of 0, and 99999999999 does not fit an int. A
    // skipped value leaves what the device had, and a name that the pull does not know, here
    // "shuffle", stores nothing.
    K7V_SocialAccountData::PullPlayerDataFromServer({
        {"level", "x9"},
        {"coin", "12 coins"},
        {"hint", -1},
        {"freeze", 0},
        {"magnet", "7"},
        {"timeBooster", "4"},
        {"shuffle", 99},
        {"levelChestNext", "99999999999"},
    });

    EXPECT_EQ(GameData::GetCurrentLevel(), 4);
    EXPECT_EQ(GameData::GetGem(), 50);
    EXPECT_EQ(GameData::GetHint(), 2);
    EXPECT_EQ(GameData::GetFreeze(), 0);
    EXPECT_EQ(GameData::GetMagnet(), 7);
    EXPECT_EQ(GameData::GetTimeBooster(), 4);
    EXPECT_EQ(GameData::GetLevelChestRewardNext(), 3);
    EXPECT_FALSE(Settings::Has("shuffle"));

    // The least value differs by field: level 0 is skipped and keeps the 4, while 0 coins are a
    // real balance and replace the 50.
    K7V_SocialAccountData::PullPlayerDataFromServer({{"level", 0}, {"coin", 0}});
    EXPECT_EQ(GameData::GetCurrentLevel(), 4);
    EXPECT_EQ(GameData::GetGem(), 0);
}

TEST_F(CloudSave, AnUnlimitedHeartExpiryIsReadFromItsTextAndIsNoneWithoutOne) {
    EXPECT_EQ(K7V_SocialAccountData::PullServerUnlimitedHeartTime({{"UnlimitHeartExpiryDate", "1765432100"}}),
              1765432100);
    EXPECT_EQ(K7V_SocialAccountData::PullServerUnlimitedHeartTime({{"level", 4}}), 0);
}

TEST_F(CloudSave, OnlyAPullThatMovesTheLevelDropsTheBoardInProgress) {
    GameData::ForceUpdateLevel(4);
    GameData::SaveGame(R"({"remainTime":100})");
    // The copy has the same level, so the coins change but the saved board still fits. The later
    // pull to level 9 makes it a board of a level already left behind.
    K7V_SocialAccountData::PullPlayerDataFromServer({{"level", 4}, {"coin", 10}});
    EXPECT_TRUE(GameData::HasSaveGame());

    K7V_SocialAccountData::PullPlayerDataFromServer({{"level", 9}});
    EXPECT_FALSE(GameData::HasSaveGame());
    EXPECT_EQ(GameData::GetCurrentLevel(), 9);
}

TEST_F(CloudSave, AWipeLeavesNothingOfTheOtherAccountOnTheDevice) {
    GameData::ForceUpdateLevel(12);
    GameData::SetGem(300);
    GameData::SetLevelChestRewardNext(4);
    GameData::SaveGame(R"({"remainTime":100})");
    NewPackController::SetTotalPackUnlocked(2);

    SocialAccountData::DeleteDeviceData();

    EXPECT_EQ(GameData::GetCurrentLevel(), 0);
    EXPECT_EQ(GameData::GetGem(), 0);
    // A wipe brings back the starting values, which are not zero throughout: a new player has 5
    // hints and the first chest at 1.
    EXPECT_EQ(GameData::GetHint(), 5);
    EXPECT_EQ(GameData::GetLevelChestRewardNext(), 1);
    EXPECT_FALSE(GameData::HasSaveGame());
    EXPECT_EQ(NewPackController::GetTotalPackUnlocked(), 0);
}

TEST_F(CloudSave, AWipeTakesTheSeasonPassRecordWithIt) {
    using Holder = MetaLayer::MissionPass::MissionPassGameEventDataManager;
    constexpr char passKey[] = "qv5t_match_pass_current_check_points_data";
    Settings::SetString(passKey, R"({"currentCheckPoint":3,"isActivePass":true})");
    // The season record also lives in memory. Removing the setting alone would leave this one to
    // be written back.
    Holder::UserProgress = std::make_shared<MetaLayer::MissionPass::Data::MissionPassUserProgress>();
    constexpr char paidKey[] = "MissionPassPaidSeasons";
    Settings::SetString(paidKey, R"([{"eventKey":"pass","season":3}])");

    SocialAccountData::DeleteDeviceData();

    EXPECT_FALSE(Settings::Has(passKey));
    EXPECT_EQ(Holder::UserProgress, nullptr) << "the held record would be stored again at the next win";
    EXPECT_FALSE(Settings::Has(paidKey)) << "the next account's record of that season would be blanked";
}

TEST_F(CloudSave, ADeletedAccountAlsoTakesThePreLevelBoosterChoicesWhichASwitchLeaves) {
    const auto chooseBoth = [] {
        Settings::SetInt(StateBoosterSelection::MagnetKey, 1);
        Settings::SetInt(StateBoosterSelection::TimeKey, 1);
    };
    // Switching accounts runs DeleteDeviceData, which leaves the choices in place; the second half
    // repeats them and shows that the deletion removes them and does the rest of the wipe too.
    chooseBoth();
    SocialAccountData::DeleteDeviceData();
    EXPECT_TRUE(Settings::Has(StateBoosterSelection::MagnetKey));

    chooseBoth();
    GameData::ForceUpdateLevel(12);
    SocialAccountData::DeleteDeviceDataForAccountDeletion();
    EXPECT_FALSE(Settings::Has(StateBoosterSelection::MagnetKey));
    EXPECT_FALSE(Settings::Has(StateBoosterSelection::TimeKey));
    EXPECT_EQ(GameData::GetCurrentLevel(), 0);
    EXPECT_EQ(GameData::GetLevelChestRewardNext(), 1);
}

TEST_F(CloudSave, OnlyTheLevelDecidesASyncAndAGuestNeverPushes) {
    // Pushes are counted by their info line in the log, so info logging has to be on from the
    // start.
    Scene::Find<Logger>()->Setting->EnableInfoLog = true;
    const auto pushes = [this] { return std::ranges::count(Logged(), "SocialAccountData PushPlayerDataToServer"); };
    GameData::ForceUpdateLevel(5);
    GameData::SetGem(70);
    SocialAccountData::SyncDataWithServerData();
    // A push would need time to reach the copy, so a check right after the sync would prove
    // nothing.
    Wait(1);
    EXPECT_TRUE(CloudCopy().is_null()) << "a guest pushed";

    Link();
    SocialAccountData::SyncDataWithServerData();
    WaitUntil([] { return CloudCopy().is_object(); });
    EXPECT_EQ(CloudCopy()["level"], 5);
    EXPECT_EQ(CloudCopy()["coin"], 70);

    // Equal levels: the device keeps its coins, and the copy takes them, so that a reinstall finds them. A copy that
    // is up to date is not written again.
    GameData::SetGem(20);
    SocialAccountData::SyncDataWithServerData();
    WaitUntil([] { return CloudCopy()["coin"] == 20; });
    EXPECT_EQ(GameData::GetGem(), 20);
    // Counted after the copy has taken the 20 coins. Both sides now agree, so the next sync must
    // not add a push.
    const auto pushed = pushes();
    SocialAccountData::SyncDataWithServerData();
    Wait(1);
    EXPECT_EQ(pushes(), pushed);

    // A higher cloud level brings all of the cloud's progress.
    UserManager::I()->UpdateCurrentUser({{UserField::gameData, {{"level", 8}, {"coin", 90}}}});
    SocialAccountData::SyncDataWithServerData();
    EXPECT_EQ(GameData::GetCurrentLevel(), 8);
    EXPECT_EQ(GameData::GetGem(), 90);
}

// What the device did since it last agreed with the cloud is laid on whichever copy it meets.
TEST_F(CloudSave, TheBalancesAreTheCopysWithWhatTheDeviceDidSinceItLastAgreedOnTop) {
    Link();
    GameData::ForceUpdateLevel(5);
    GameData::SetGem(300);
    GameData::SetHint(4);
    // This first sync sets the state both sides agree on: 300 coins and 4 hints. Later changes are
    // measured from it.
    SocialAccountData::SyncDataWithServerData();
    WaitUntil([] { return CloudCopy()["coin"] == 300; });

    // The device buys 150 coins; another device at the same level spent 100 coins and every hint, and a copy without
    // a usable magnet count leaves the device's.
    GameData::SetGem(450);
    UserManager::I()->UpdateCurrentUser(
        {{UserField::gameData, {{"level", 5}, {"coin", 200}, {"hint", 0}, {"magnet", -1}}}});
    SocialAccountData::SyncDataWithServerData();
    // The device gained 450 - 300 = 150, laid on the copy's 200 that makes 350. The hints did not
    // change here, so the copy's 0 holds, and the magnets stay at the device's 3.
    EXPECT_EQ(std::tuple(GameData::GetGem(), GameData::GetHint(), GameData::GetMagnet()), std::tuple(350, 0, 3));
    WaitUntil([] { return CloudCopy()["coin"] == 350; });
    // The agreed state must have moved to 350 with the push. Measured from the old 300, the
    // balance would grow again.
    SocialAccountData::SyncDataWithServerData();
    EXPECT_EQ(GameData::GetGem(), 350) << "the change was laid on twice";

    // A higher level brings the other device's progress; where both spent the same coins the balance stops at 0.
    GameData::SetGem(0);
    UserManager::I()->UpdateCurrentUser({{UserField::gameData, {{"level", 8}, {"coin", 100}, {"hint", 6}}}});
    SocialAccountData::SyncDataWithServerData();
    // The device spent 350 since the last agreement, and 100 - 350 is below zero, so the balance
    // is 0. The hints are unchanged here and become the copy's 6.
    EXPECT_EQ(std::tuple(GameData::GetCurrentLevel(), GameData::GetGem(), GameData::GetHint()), std::tuple(8, 0, 6));
}

// A push that was answered with a failure may have landed all the same, and later than the copy that the next push
// was laid on: whichever of them the copy shows, what they carried counts once.
TEST_F(CloudSave, APushAnsweredWithAFailureThatLandedAfterAllCountsOnce) {
    Link();
    GameData::ForceUpdateLevel(5);
    GameData::SetGem(300);
    SocialAccountData::SyncDataWithServerData();
    WaitUntil([] { return CloudCopy()["coin"] == 300; });

    GameData::SetGem(450);
    // Kept for later: this is the progress that turns out to have reached the cloud although the
    // push was answered with a failure.
    Json landed = *K7V_SocialAccountData::PlayerDataToPushToServer();
    ASSERT_TRUE(K7V_SocialAccountData::BeginPush(landed));
    // After a failure it is unknown whether the push landed, so its change of 150 coins must stay
    // recognisable until a copy shows which it was.
    K7V_SocialAccountData::EndPush(landed, false);
    // The next push, laid on the copy that was read before the first one landed, fails for good.
    Platform::Outcomes::Set("documents", "fail");
    SocialAccountData::SyncDataWithServerData();
    Wait(0.5);
    Platform::Outcomes::Set("documents", "ok");

    // The first push now shows up in the copy with 450 coins. Its change is already included, so
    // laying the 150 on top once more would give 600.
    UserManager::I()->UpdateCurrentUser({{UserField::gameData, landed}});
    SocialAccountData::SyncDataWithServerData();
    EXPECT_EQ(GameData::GetGem(), 450) << "the purchase was counted twice";
}

// Another device writes between each read of the copy and the push made on it: each push is refused and made again on
// a fresh read, three times at most, and then what the device did waits, counted once, for the next sync. A switch
// that waits for the pushes is not held up for good.
TEST_F(CloudSave, APushOnACopyThatKeepsChangingIsMadeAgainAFewTimesAndThenWaits) {
    Scene::Find<Logger>()->Setting->EnableInfoLog = true;
    Platform::CloudConnection& cloud = Platform::CloudConnection::Instance();
    const auto finish = [this](const auto& task) {
        WaitUntil([&] { return task.IsCompleted(); });
        return task.Result();
    };
    // Replaces the local copy with what the cloud holds. The flag is captured by reference, which
    // works because the wait does not return before it is set.
    const auto reload = [this] {
        bool isLoaded = false;
        UserManager::I()->LoadUser([&](bool, bool) { isLoaded = true; });
        WaitUntil([&] { return isLoaded; });
    };
    // The document is loaded from the cloud in this test, so the account is linked there with a
    // real credential. A link noted in the local copy alone would be lost at the first reload.
    const std::string token = finish(cloud.Identities().SignIn("Robin", "word")).token;
    finish(cloud.Auth().LinkWithCredential({Cloud::Provider::facebook, token}));
    reload();
    GameData::ForceUpdateLevel(5);
    GameData::SetGem(300);
    SocialAccountData::SyncDataWithServerData();
    WaitUntil([] { return CloudCopy()["coin"] == 300; });
    reload();

    // The other device bought 150 coins; this one spends 100.
    GameData::SetGem(200);
    int tick = 0;
    bool hasLeft = false;
    // Pushes the progress and calls back when the player may leave, even though no push gets
    // through here.
    SocialAccountData::StoreBeforeLeaving([&] { hasLeft = true; });
    // The condition is checked again and again, and each check writes to the document. The growing
    // tick makes every write a real change, while the coins stay at 450, so the copy a push was
    // based on is out of date when it arrives.
    WaitUntil([&] {
        cloud.Documents().Merge("User", LoginManager::UserId(), {{"gameData", {{"coin", 450}}}, {"tick", ++tick}});
        return hasLeft;
    });
    EXPECT_EQ(std::ranges::count_if(Logged(),
                                    [](const std::string& line) { return line.find("refused") != std::string::npos; }),
              3);
    // The device already shows 450 - 100 = 350, though the cloud has not taken the change.
    EXPECT_EQ(GameData::GetGem(), 350);

    // Nobody else writes now. The sync has to add the waiting 100 once: the cloud must end at 350,
    // not at 250 or 450.
    reload();
    SocialAccountData::SyncDataWithServerData();
    Wait(1);
    reload();
    EXPECT_EQ(CloudCopy()["coin"], 350);
    EXPECT_EQ(GameData::GetGem(), 350);
}

// A copy that has no usable level is no progress to keep: the device's takes its place, and the device keeps its own.
TEST_F(CloudSave, ASyncPushesOverACopyWithoutAUsableLevel) {
    Link();
    GameData::ForceUpdateLevel(5);
    GameData::SetGem(70);
    // A level of 0, a negative one, none at all, one that is no number, and copies that are no
    // object. The 900 coins in two of them must not reach the device.
    const Json copies[] = {
        {{"level", 0}, {"coin", 900}}, {{"level", -2}}, {{"coin", 900}}, {{"level", "x9"}}, 7, "text"};
    for (const Json& copy : copies) {
        UserManager::I()->UpdateCurrentUser({{UserField::gameData, copy}});
        SocialAccountData::SyncDataWithServerData();
        // The object check comes first because a JSON number or text cannot be asked for a member
        // by name.
        WaitUntil([] { return CloudCopy().is_object() && CloudCopy()["level"] == 5; }, 5);
        EXPECT_EQ(CloudCopy()["coin"], 70) << copy;
        EXPECT_EQ(GameData::GetGem(), 70) << copy;
        EXPECT_EQ(GameData::GetCurrentLevel(), 5) << copy;
    }
}

TEST_F(CloudSave, AnEventsTextTravelsWithTheProgressButAnEmptyOneLeavesTheCloudsAlone) {
    auto& event = Scene::Create("Pass").Add<SavingEvent>();
    PMQGameEvent::GameEventManager::I()->AddEvent(event);
    Link();
    event.text = "season 3";
    SocialAccountData::PushPlayerDataToServer();
    WaitUntil([] { return CloudCopy().contains("missionpass"); });

    event.text = "";
    // An empty text is left out of the push and not sent as "", because a merge would then
    // overwrite the season that the cloud still holds.
    EXPECT_FALSE(K7V_SocialAccountData::PlayerDataToPushToServer()->contains("missionpass"));
    SocialAccountData::PushPlayerDataToServer();
    Wait(0.5);
    // Our copy took the map whole; the cloud merged it key by key.
    EXPECT_FALSE(CloudCopy().contains("missionpass"));
    bool isLoaded = false;
    UserManager::I()->LoadUser([&](bool, bool) { isLoaded = true; });
    WaitUntil([&] { return isLoaded; });
    EXPECT_EQ(CloudCopy()["missionpass"], "season 3");

    // The pull hands the text back to the event that is registered for it, and the wipe below
    // empties it again.
    K7V_SocialAccountData::PullPlayerDataFromServer(CloudCopy());
    EXPECT_EQ(event.text, "season 3");
    SocialAccountData::DeleteDeviceData();
    EXPECT_EQ(event.text, "");
}

TEST_F(CloudSave, SigningOutDeletesEveryProvidersTokensWhateverTheLastSignIn) {
    for (const char* item : {"FacebookAccessToken", "AppleIdToken", "AppleRawNonce"})
        SecretStore::Set(std::string("SocialServices_") + item, "token-of-" + std::string(item));
    // A token may also lie in the plain settings and not in the secret store. Signing out has to
    // clear both places.
    Settings::SetString("SocialServices_FacebookAccessToken", "left by an old version");

    LoginManager::I()->SignOut();

    for (const char* item : {"FacebookAccessToken", "AppleIdToken", "AppleRawNonce"}) {
        EXPECT_FALSE(SecretStore::Get(std::string("SocialServices_") + item)) << item;
        EXPECT_FALSE(Settings::Has(std::string("SocialServices_") + item)) << item;
    }
    EXPECT_FALSE(Settings::Has("SocialServices_LastSignInType"));
    EXPECT_FALSE(Settings::Has("SocialServices_LastFirebaseUserId"));
}

TEST_F(CloudSave, AnAnswerThatArrivesAfterASignOutChangesNothing) {
    Link();
    std::optional<std::pair<bool, bool>> answer;
    UserManager::I()->LoadUser([&](bool success, bool exists) { answer.emplace(success, exists); });
    bool written = true;
    UserManager::I()->UpdateProfile({{"displayName", "Eve"}}, [&](bool success) { written = success; });
    // Both requests are under way when the player signs out. Their answers must report failure and
    // must not fill in the user again.
    LoginManager::I()->SignOut();
    Wait(1);

    EXPECT_EQ(answer, std::pair(false, false));
    // Starts out as true, so false proves that the callback ran and was told of the failure.
    EXPECT_FALSE(written);
    EXPECT_FALSE(UserManager::HasDocument());
    EXPECT_FALSE(LoginManager::IsLoggedIn());
}

TEST_F(CloudSave, AStoredProviderTokenNeverReachesTheLog) {
    Scene::Find<Logger>()->Setting->EnableInfoLog = true;
    const std::string token = "fb-token-that-must-stay-secret";
    // Signing out deletes stored tokens, so it has to come before the record with the token is
    // set.
    LoginManager::I()->SignOut();
    LoginManager::SetLastLoginInfo(LoginRecord{SignInType::Facebook, {}, {{"FacebookAccessToken", token}}});

    auto& accountPanel = StateManager::I().StateSetting->SLoginButtonManager;
    accountPanel->AutoLoginResetStepCount();
    accountPanel->AutoLogin();
    // The sandbox does not accept this token, so the automatic sign-in goes on to a guest account.
    // A loaded document shows that it has ended.
    WaitUntil([] { return UserManager::HasDocument(); });

    EXPECT_THAT(Logged(), Contains(HasSubstr("LoginManager signin with Facebook")));
    EXPECT_THAT(Logged(), Contains(HasSubstr("LoginWithGuest")));
    // The two checks above prove that both attempts were logged, without which the absence of the
    // token would mean little.
    EXPECT_THAT(Logged(), Not(Contains(HasSubstr(token))));
}

TEST_F(CloudSave, TheAutomaticSignInTriesTheTokenAndTheGuestOnceEachAndThenWaitsUntilTheDeviceIsOnline) {
    Scene::Find<Logger>()->Setting->EnableInfoLog = true;
    const std::string guest = LoginManager::UserId();
    LoginManager::I()->SignOut();
    // The record names the guest's user id together with a Facebook token that will be refused,
    // which leads the sign-in through both of its ways.
    LoginManager::SetLastLoginInfo(LoginRecord{SignInType::Facebook, guest, {{"FacebookAccessToken", "expired"}}});
    // Counts the log lines of the two kinds of attempt. The guest's line must carry the recorded
    // id, so a sign-in as a new guest would not be counted.
    const auto attempts = [this, guest] {
        const auto count = [&](const std::string& line) { return std::ranges::count(Logged(), line); };
        return std::pair(count("LoginManager signin with Facebook"), count("LoginWithGuest : " + guest));
    };

    Device::SetReachability(Device::Network::None);
    auto& accountPanel = StateManager::I().StateSetting->SLoginButtonManager;
    accountPanel->AutoLoginResetStepCount();
    accountPanel->AutoLogin();
    // Long enough for repeated attempts to show. Offline, the count must stay at one for each way.
    Wait(7);
    EXPECT_EQ(attempts(), std::pair(1L, 1L));
    EXPECT_FALSE(LoginManager::IsLoggedIn());

    // The stored token is refused, and the record's account is signed in as this device's guest.
    Device::SetReachability(Device::Network::Local);
    WaitUntil([] { return UserManager::HasField(UserField::userId); }, 5);
    // Going online starts one more round by itself: the token once, the guest once, on top of the
    // first pair.
    EXPECT_EQ(attempts(), std::pair(2L, 2L));
    EXPECT_EQ(LoginManager::UserId(), guest);
}

}  // namespace
