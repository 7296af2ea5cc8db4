/*
 * Checks the services that run while the app starts: remote values, push messages, session
 * counting and the safe area. Remote values are fetched through a simulated cloud into static
 * fields, which keep their contents between fetches, so the tests set a field first where they
 * need to see it change. The remaining tests drive one component or function each and read the
 * result from the device, the settings or the panel.
 */
#include <climits>

#include "engine/storage/Settings.h"
#include "engine/system/Device.h"
#include "engine/system/Screen.h"
#include "level/data/GameData.h"
#include "services/ads/OfferwallManager.h"
#include "services/analytics/GameEventLog.h"
#include "services/framework/CloudAuth.h"
#include "services/startup/CloudMessaging.h"
#include "services/startup/RemoteConfigMgr.h"
#include "services/startup/SafeAreaPanel.h"
#include "services/startup/SplashAdCallback.h"
#include "support/ServicesPlay.h"

namespace {

using namespace Engine;
using namespace AFramework::CloudService;
using Config = RemoteConfigMgr;

class StartupTest : public ServicesPlay {
protected:
    // The finish flag is static, so it is cleared before the component is added; otherwise the
    // wait would end at once on the flag of an earlier fetch. The wait is limited to one second.
    void Fetch(Json remoteValues) {
        Connect(std::move(remoteValues));
        Config::isFinish = false;
        Object& services = Scene::Create("Services");
        services.Add<Config>();
        services.Add<CloudAuth>();
        WaitUntil([] { return Config::isFinish; }, 1);
    }
};

TEST_F(StartupTest, RemoteValuesAreReadByTheirRules) {
    Fetch({{"TimeBetween2IntersGameplay", "45.9"},
           {"CoinToContinue", "many"},
           {"AdBreakOption", "5"},
           {"AudioAdsStartLevelFrom", "2"},
           {"ShowTimer", "false"},
           {"AdmobDynamicFloor", "{broken"}});
    // The fraction is cut off, so "45.9" becomes 45. The value below was not sent and keeps its
    // default.
    EXPECT_EQ(Config::timeBetween2IntersGameplay, 45);
    EXPECT_EQ(Config::timeBetween2IntersGeneral, 30);
    // Text that is no number leaves the price at 100, an option of 5 is not accepted and gives 1,
    // and a start level of 2 gives 4. The next fetch shows that 0 and 7 are accepted for the last
    // two.
    EXPECT_EQ(Config::coinToContinue, 100);
    EXPECT_EQ(Config::adBreakOption, 1);
    EXPECT_EQ(Config::audioAdsStartLevelFrom, 4);
    EXPECT_FALSE(Config::showTime);
    EXPECT_TRUE(Config::enableCombo);
    // JSON that does not parse counts as switched off.
    EXPECT_FALSE(Config::dynamicFloorEnable);
    EXPECT_FALSE(OfferwallManager::I().sdkEnable);

    Fetch({{"AdBreakOption", "0"},
           {"AudioAdsStartLevelFrom", "7"},
           {"EnableOfferwall", "true"},
           {"AdmobDynamicFloor", R"({"enable":true,"segment":"high"})"}});
    EXPECT_EQ(Config::adBreakOption, 0);
    EXPECT_EQ(Config::audioAdsStartLevelFrom, 7);
    EXPECT_TRUE(Config::dynamicFloorEnable);
    EXPECT_EQ(Config::dynamicFloorSegment, "high");
    EXPECT_TRUE(OfferwallManager::I().sdkEnable);

    // A price below nothing, or past what a count of coins holds, never hands coins out.
    for (const auto& [text, price] : {std::pair{"-4294967000", 100}, {"-1", 100}, {"0", 0}, {"4294967396", INT_MAX}}) {
        Config::coinToContinue = 100;
        Fetch({{"CoinToContinue", text}});
        EXPECT_EQ(Config::coinToContinue, price) << text;
    }
}

TEST_F(StartupTest, AFailedFetchFinishesWithTheLastRunsValues) {
    Fetch({{"CoinToContinue", "250"}});
    // Overwrites the field in memory, so that 250 can come only from what the first fetch stored.
    // 100 would mean nothing was loaded, and 999 that the network was used.
    Config::coinToContinue = 100;
    Device::SetReachability(Device::Network::None);
    Fetch({{"CoinToContinue", "999"}});
    EXPECT_EQ(Config::coinToContinue, 250);
}

TEST_F(StartupTest, ThePushTokenArrivesOnceTheGateIsOpen) {
    std::vector<std::string> tokens;
    // Subscribed before the component exists, so that a token announced early would be noted as
    // well.
    const auto listening =
        CloudMessaging::OnTokenReceived.Subscribe([&](const auto& token) { tokens.push_back(token); });
    Scene::Create("Services").Add<CloudMessaging>();
    Step(5);
    EXPECT_NE(CloudMessaging::CloudMessagingToken, "");
    EXPECT_THAT(tokens, testing::ElementsAre(CloudMessaging::CloudMessagingToken));
}

TEST_F(StartupTest, NotificationsAreAskedForOnceAndOnlyWhereThatIsNeeded) {
    // API 32 lies below 33, where Android began to require this permission. The others have no
    // hyphen, no number right after it, or nothing after it, and must neither ask nor fail.
    for (const char* system : {"Phone 12 / API-32 (x)", "Linux 6.1.0", "Linux 6.1-rc7", "Odd-"})
        CloudMessaging::AskForNotificationPermission(system);
    EXPECT_FALSE(Device::HasNotificationPermission());
    EXPECT_EQ(Settings::GetInt("POST_NOTIFICATIONS_requested"), 0);

    CloudMessaging::AskForNotificationPermission("Phone 13 / API-33 (x)");
    EXPECT_TRUE(Device::HasNotificationPermission());
    // The restart takes the granted permission away but not the stored note of the request. That
    // the permission is still missing after the next call shows that the player was not asked
    // again.
    Restart();
    CloudMessaging::AskForNotificationPermission("Phone 13 / API-33 (x)");
    EXPECT_FALSE(Device::HasNotificationPermission());
}

TEST_F(StartupTest, AReturnIsANewSessionUnlessTheGameSentThePlayerAway) {
    auto& handler = Scene::Create("Splash").Add<SplashAdCallback>();
    const int sessions = GameData::GetSessions();
    // A cleared flag marks that the game itself sent the player away. The first return uses this
    // up and counts nothing, so the second one counts as a session.
    GameEventLog::sessionFlag = false;
    handler.DidEnterForeground();
    EXPECT_EQ(GameData::GetSessions(), sessions);
    handler.DidEnterForeground();
    EXPECT_EQ(GameData::GetSessions(), sessions + 1);
}

TEST_F(StartupTest, ASafeAreaPanelKeepsBelowTheNotch) {
    Screen::Set({.size = {500, 1000}, .unsafe = {.top = 100}});
    Object& panel = Scene::Create("Panel");
    panel.Add<SafeAreaPanel>();
    Step();
    EXPECT_EQ(panel.rect.anchorMin, Vec2(0));
    // The notch takes 100 of 1000 rows, so the upper anchor is 1 - 100/1000 = 0.9.
    EXPECT_EQ(panel.rect.anchorMax, Vec2(1, 0.9f));
}

}  // namespace
