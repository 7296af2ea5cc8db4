/*
 * Drives the analytics services and checks what reaches their channels: the default one,
 * "attribution" and "social". A test seeds stored counters or the simulated clock, makes a call,
 * then takes the recorded events. Taking empties only the channel asked for, so every expectation
 * covers just what was sent since the last take. Counters and dates live in Settings and flags in
 * statics, so the order of calls within a test matters.
 */
#include "engine/core/WallClock.h"
#include "engine/storage/Settings.h"
#include "level/data/GameData.h"
#include "services/analytics/GameEventLog.h"
#include "services/analytics/IPDetector.h"
#include "services/analytics/TrackingManager.h"
#include "support/ServicesPlay.h"

namespace {

using namespace Engine;
using namespace AFramework::Analytics;
using AFramework::Ads::AdsType;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// Seconds, the unit that the clock is skipped by: 0.9 of a day is 77760.
constexpr double day = 24 * 60 * 60;

class AnalyticsTest : public ServicesPlay {
protected:
    // The first I() brings the manager to life and five frames take it through its gate. The
    // events of the start-up, such as "login", are then thrown away so that a test sees only its
    // own.
    TrackingManager& Start() {
        TrackingManager::I();
        Step(5);
        TakeEvents();
        return TrackingManager::I();
    }
};

TEST_F(AnalyticsTest, EventsBeforeTheGateAreLostAndLaterOnesKeepTheirOrderAndTypes) {
    TrackingManager& tracking = TrackingManager::I();
    // Sent before any frame has run, this event is dropped and not queued: only "login" comes out
    // afterwards.
    tracking.TrackEvent("early");
    Step(5);
    EXPECT_THAT(TakeEventNames(), ElementsAre("login"));

    tracking.AttributionId = "A";
    TrackingManager::SetLimitedEventList({{"mixed", true}});
    Parameters parameters{{"z", 2}, {"time", 3.0f}, {"won", true}, {"digits", "12"}};
    tracking.TrackEvent("mixed", parameters);
    // The default channel keeps numbers and texts as they are but writes a bool as "True". The
    // attribution copy turns every value into text, 3.0 into "3", and goes without the two added
    // ids.
    EXPECT_EQ(TakeEvents().at(0)["params"].dump(),
              R"({"z":2,"time":3.0,"won":"True","digits":"12","appsflyer_id":"A","ip":"127.0.0.1"})");
    EXPECT_EQ(TakeEvents("attribution").at(0)["params"].dump(), R"({"z":"2","time":"3","won":"True","digits":"12"})");
    // The address is added to the caller's own parameters, not to a copy.
    EXPECT_EQ(parameters["ip"], "127.0.0.1");

    app->SetForeground(false);
    app->SetForeground(true);
    // This channel has not been taken before, so it holds the activation of the start-up too.
    EXPECT_THAT(TakeEventNames("social"), ElementsAre("app_activated", "app_activated"));
}

TEST_F(AnalyticsTest, AdCountsBecomeMilestones) {
    TrackingManager& tracking = Start();
    // One below a milestone: the first rewarded ad makes 3 and adds the _3 event, the second makes
    // 4 and adds none. The interstitial goes from 14 to 15 likewise, and an unknown type sends
    // nothing.
    Settings::SetInt("RewardAdView", 2);
    Settings::SetInt("InterAdView", 14);
    for (const AdsType type :
         {AdsType::RewardedVideo, AdsType::RewardedVideo, AdsType::Interstitial, AdsType::Banner, AdsType(9)})
        tracking.TrackAdsShow(type);
    EXPECT_THAT(TakeEventNames(), ElementsAre("ADS_REWARD_SHOW", "ADS_REWARD_SHOW_3", "ADS_REWARD_SHOW",
                                              "ADS_INTERSTITIAL_SHOW", "ADS_INTERSTITIAL_SHOW_15", "ADS_BANNER_SHOW"));

    Settings::SetInt("adClick", 4);
    tracking.TrackAdsClick(AdsType::Banner);
    // Unlike a show, a click of an unknown type still sends the general event. It is the sixth
    // click, so no milestone follows.
    tracking.TrackAdsClick(AdsType(9));
    EXPECT_THAT(TakeEventNames(), ElementsAre("ADS_BANNER_CLICK", "click_ad", "click_ad_5", "click_ad"));
    EXPECT_THAT(TakeEventNames("attribution"), ElementsAre("click_ad_5"));
}

TEST_F(AnalyticsTest, OnlyAnArmedPurchaseIsReportedAndOnlyOnce) {
    TrackingManager& tracking = Start();
    const PurchasedProduct coins{"coins1", "Coins", 1.99, "EUR"};
    tracking.TrackIAPAttribution(coins);
    EXPECT_THAT(TakeEvents("attribution"), IsEmpty());

    // Arming lasts for one purchase: the first call below uses it up and sends two attribution
    // events, and the second sends nothing.
    TrackingManager::ShouldTrackIAP = true;
    tracking.TrackIAPAttribution(coins);
    tracking.TrackIAPAttribution(coins);
    const auto attributed = TakeEvents("attribution");
    ASSERT_EQ(attributed.size(), 2u);
    EXPECT_EQ(attributed[0]["params"].dump(), R"({"af_currency":"EUR","af_revenue":"1.99","af_quantity":"1"})");
    EXPECT_EQ(attributed[1]["name"], "x_purchase");
    EXPECT_THAT(TakeEventNames(), ElementsAre("iap_sdk"));
}

TEST_F(AnalyticsTest, OnlyALostLevelNamesItsPlacement) {
    Start();
    GameEventLog::TrackEventLevelEnd(true, 1.5f, "here");
    GameEventLog::TrackEventLevelEnd(false, 1.5f, "here");
    const auto ends = TakeEvents();
    EXPECT_FALSE(ends.at(0)["params"].contains("param_placement"));
    EXPECT_EQ(
        ends.at(1)["params"].dump(),
        R"({"level_name":"1","param_coin":0,"param_time":1.5,"success":"False","param_placement":"here","ip":"127.0.0.1"})");
}

TEST_F(AnalyticsTest, StreaksAndWeeksAdvanceOncePerDaySinceTheFirstRun) {
    Start();
    // Days since the visit before, and the events expected. The visits fall on days 0, 0.9, 1.8,
    // 2.1, 2.2, 4.2, 7.2, 8.2 and 3.2 after the first run. Day 4.2 skips a day, so the streak
    // restarts silently while the week's count goes on to 4. Day 7.2 opens a new week, which
    // restarts both. A clock set back counts nothing.
    const std::pair<double, Names> visits[] = {
        {0, {}},
        {0.9, {}},
        {0.9, {"play_a_week_2", "play_daily_2"}},
        {0.3, {"play_a_week_3", "play_daily_3"}},  // The first run's time of day is still the boundary.
        {0.1, {}},
        {2, {"play_a_week_4"}},
        {3, {}},
        {1, {"play_a_week_2", "play_daily_2"}},
        {-5, {}},
    };
    for (const auto& [daysLater, expected] : visits) {
        WallClock::Skip(daysLater * day);
        GameEventLog::Init();
        EXPECT_EQ(TakeEventNames(), expected) << WallClock::UtcNow().IsoText();
    }

    // Damage to either stored time restarts both counts at 1, so the next day reports 2 for each.
    for (const char* key : {"firebase_last_open_time", "firebase_next_week_time"}) {
        Settings::SetString(key, "damaged");
        GameEventLog::Init();
        EXPECT_EQ(Settings::GetInt("firebase_play_continous_times"), 1);
        WallClock::Skip(1.1 * day);
        GameEventLog::CountNewOpenGame();
        EXPECT_THAT(TakeEventNames(), ElementsAre("play_a_week_2", "play_daily_2"));
    }
}

TEST_F(AnalyticsTest, RetentionAndSessionsAreReportedAtTheirMarks) {
    Start();
    GameData::SetFirstOpenTime();
    const DateTime firstRun = WallClock::UtcNow();
    // Days from the first run, not from the case before. Part of a day does not count; 30 whole
    // days make four weeks and one month, hence two events at once.
    const std::pair<double, Names> cases[] = {
        {-8, {}},
        {0.9, {}},
        {7.1, {"user_retention_d7", "user_retention_w1"}},
        {30.1, {"user_retention_w4", "user_retention_m1"}},
        {390.1, {}},
    };
    for (const auto& [days, expected] : cases) {
        WallClock::Simulate(firstRun.AddDays(days));
        GameEventLog::LogUserRetention();
        EXPECT_EQ(TakeEventNames(), expected) << days;
    }

    for (const int count : {15, 20}) GameEventLog::LogSession(count);
    EXPECT_THAT(TakeEventNames(), ElementsAre("user_play_SS20"));
}

TEST_F(AnalyticsTest, TheLastGoodAddressServesWhenTheLookupFails) {
    Settings::SetString("current_ip", "203.0.113.9");
    Platform::Outcomes::Set("web", "fail");
    IPDetector& detector = IPDetector::Instance();
    // The stored address is not served until the detector has been started and its lookup has
    // failed.
    EXPECT_EQ(detector.GetIPAddress(), "");
    Start();
    EXPECT_EQ(detector.GetIPAddress(), "203.0.113.9");
    EXPECT_THAT(Logged(), testing::Each(testing::Not(testing::HasSubstr("key="))));

    // A reply, and the address that must stand after it. Text that is no JSON, a number above 255
    // and a query that is no text leave the last good address alone; a valid one replaces it in
    // memory and in Settings.
    const std::pair<const char*, const char*> replies[] = {
        {"<html>Forbidden", "203.0.113.9"},
        {R"({"query":"300.1.1.1"})", "203.0.113.9"},
        {R"({"query":"2001:db8::1"})", "2001:db8::1"},
        {R"({"query":{"error":1}})", "2001:db8::1"},
    };
    for (const auto& [reply, address] : replies) {
        detector.OnReply(reply);
        EXPECT_EQ(detector.GetIPAddress(), address) << reply;
        EXPECT_EQ(Settings::GetString("current_ip"), address) << reply;
    }
}

}  // namespace
