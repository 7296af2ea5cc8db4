/*
 * Runs the ad services against sandbox networks: interstitials, rewarded videos, banners, the
 * back-fill network, audio icons and the offerwall. A test first sets flags and outcomes, then
 * calls Launch, asks for an ad with Noting as its callback and steps time until the sandbox's
 * buttons can be tapped. What happened is read from the collected results, the sent events, the
 * log and the pause state. Many expectations bracket a moment by waiting to just before it and
 * then just past it.
 */
#include "app/Scenes.h"
#include "engine/audio/Audio.h"
#include "engine/resources/Assets.h"
#include "engine/system/Device.h"
#include "engine/system/Screen.h"
#include "level/board/GameManager.h"
#include "level/data/GameData.h"
#include "screens/chests/PendingReward.h"
#include "screens/overlay/RestorePanel.h"
#include "services/ads/AdBreakCountDown.h"
#include "services/ads/AdsManager.h"
#include "services/ads/BackfillManager.h"
#include "services/ads/BannerCalculator.h"
#include "services/ads/MediationAdapter.h"
#include "services/ads/OfferwallManager.h"
#include "services/analytics/GameEventLog.h"
#include "services/analytics/TrackingManager.h"
#include "services/startup/RemoteConfigMgr.h"
#include "support/ServicesPlay.h"

using namespace Engine;
using namespace AFramework::Ads;
using namespace testing;
namespace Outcomes = Platform::Outcomes;

namespace {

/// The main scene on its home screen, with the ads called directly.
class Ads : public ServicesPlay {
protected:
    // Called by the tests and not by the constructor, because gems, flags and outcomes that should
    // affect the first loads have to be set before it. The tracking is created ahead of the scene.
    void Launch() {
        AFramework::Analytics::TrackingManager::I();
        Wait(0.1);
        RegisterTemplates();
        Scene::Build(BuildMainScene);
        Wait(0.2);
    }

    static AdsManager& Manager() { return AdsManager::I(); }
    static BackfillManager& Backfill() { return BackfillManager::I; }
    // Every call appends, so a list of one result also proves that the callback ran just once.
    AdsManager::Callback Noting() {
        return [this](bool result) { results.push_back(result); };
    }
    // Either sign counts as paused, so expecting false demands that both the time and the sound
    // are running again.
    static bool IsPaused() { return Time::Scale() == 0 || Audio::IsPaused(); }

    // Expects no result before the ad is closed, so results has to be empty on entry; tests that
    // play several ads clear it between them. The two steps after the tap let the callback arrive.
    void WatchToTheEnd() {
        WaitUntil([&] { return std::ranges::count(Buttons(), "Sandbox/Close") > 0; });
        EXPECT_THAT(results, IsEmpty());
        Tap("Sandbox/Close");
        Step(2);
    }

    /// The parameters of each such event since the last call.
    std::vector<Json> Sent(const std::string& name) {
        // New events join those kept from earlier calls, and the ones with this name are taken
        // out. The others wait for their own call, so events can be asked for in any order, and
        // asking twice finds only what came in between.
        std::ranges::copy(TakeEvents(), std::back_inserter(sent));
        std::vector<Json> found;
        std::erase_if(sent, [&](const Json& event) {
            if (event["name"] == name) found.push_back(event["params"]);
            return event["name"] == name;
        });
        return found;
    }

    std::ptrdiff_t CountLogged(std::string_view start) const {
        // Compares the start of a line, so a text that stands further inside isn't counted.
        return std::ranges::count_if(Logged(), [&](const std::string& line) { return line.starts_with(start); });
    }

    std::vector<bool> results;
    std::vector<Json> sent;
};

TEST_F(Ads, AnInterstitialLeadsInPausesTheGameAndReportsItsRevenue) {
    GameData::SetGem(77);
    Launch();
    for (const auto& [placement, text, lead] :
         {std::tuple{"Match", "AD BREAK...", 1.0}, {"Clear", "LOADING...", 0.75}}) {
        results.clear();
        Manager().ShowInterstitial(Noting(), placement, false);
        // For a lead of 1 second the game still runs at 0.95 and is paused at 1.05.
        Wait(lead - 0.05);
        EXPECT_THAT(Texts(), Contains(text));
        EXPECT_FALSE(IsPaused());
        Wait(0.1);
        EXPECT_TRUE(IsPaused());
        // This tap on the open ad accounts for the one click event expected below.
        Tap("Sandbox/Learnmore");
        WatchToTheEnd();
        EXPECT_THAT(results, ElementsAre(true));
        EXPECT_FALSE(IsPaused());

        for (const char* event : {"ADS_INTERSTITIAL_CHANCE", "ADS_INTERSTITIAL_SHOW", "ADS_INTERSTITIAL_CLICK"})
            EXPECT_THAT(Sent(event), SizeIs(1)) << event;
        EXPECT_EQ(Sent("ad_impression").at(0)["ad_format"], "interstitial");
        const Json revenue = Sent("ad_revenue_sdk").at(0);
        EXPECT_EQ(revenue["param_placement"], placement);
        EXPECT_EQ(revenue["param_coin"], 77);
        EXPECT_EQ(revenue["level_name"], "1");
        // The same amount is sent twice, in whole units and in millionths: 0.02 would go out as
        // 20000 micros.
        EXPECT_DOUBLE_EQ(revenue["valuemicros"].get<double>(), revenue["value"].get<double>() * 1e6);
    }
    // The banner is first asked for about ten seconds into the session, and its revenue carries no
    // placement.
    Wait(10);
    const Json banner = Sent("ad_revenue_sdk").at(0);
    EXPECT_EQ(banner["ad_unit"], "banner");
    EXPECT_FALSE(banner.contains("param_placement"));
}

TEST_F(Ads, ASecondRequestIsRefusedAndLeavesTheFirstAlone) {
    Launch();
    Manager().ShowInterstitial(Noting(), "Clear", false);
    // The first pass falls in the 0.75 seconds of "LOADING...", the second at 1.3 seconds, when
    // the ad is open; both stages have to refuse.
    for (const double wait : {0.3, 1.0}) {
        Wait(wait);
        std::optional<bool> second;
        Manager().ShowInterstitial([&](bool shown) { second = shown; }, "SplashAd", false);
        // A refused video doesn't call back: results must still be empty when WatchToTheEnd looks,
        // and it ends with the single result of the first ad.
        Manager().ShowRewardVideo(Noting(), "MoreTime");
        EXPECT_EQ(second, false);
    }
    EXPECT_TRUE(IsPaused());
    WatchToTheEnd();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(Sent("ADS_INTERSTITIAL_COMPLETE").at(0)["location"], "Clear");
}

TEST_F(Ads, TheBusyOverlayRefusesAtOnceAndBeingOfflineOnlySkipsTheChance) {
    Launch();
    RestorePanel::I().Show(RestorePanel::timedText);
    Manager().ShowInterstitial(Noting(), "Clear", false);
    // No step lies between the request and this line, so the refusal comes within the call itself.
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(false));

    RestorePanel::I().InstantHide();
    Device::SetReachability(Device::Network::None);
    Manager().ShowInterstitial(Noting(), "Clear", false);
    WatchToTheEnd();
    // Nothing has taken events before this, so it covers the refused request as well as the
    // offline one, whose ad played to its end.
    EXPECT_THAT(Sent("ADS_INTERSTITIAL_CHANCE"), IsEmpty());
    EXPECT_FALSE(Manager().IsRewardAvailable());
}

TEST_F(Ads, ALoadedAdThatFailsOrNeverOpensEndsInFalseAndResumesTheGame) {
    RemoteConfigMgr::dynamicFloorEnable = true;
    Launch();
    for (const std::string service : {"backfill", "interstitial", "rewarded"}) {
        for (const char* outcome : {"fail", "silent"}) {
            SCOPED_TRACE(service + " " + outcome);
            // The back-fill is switched on just for its own round; otherwise its ad would go first
            // and hide the failure of the mediation's.
            RemoteConfigMgr::dynamicFloorEnable = service == "backfill";
            // The load runs while the outcome is still the normal one. The failure is set after
            // it, so it hits the showing of an ad that was ready.
            sandboxes->mediation.LoadInterstitial();
            Wait(1.1);
            Outcomes::Set(service, outcome);
            if (service == "rewarded") {
                Manager().ShowRewardVideo(Noting(), "MoreTime");
            } else {
                Manager().ShowInterstitial(Noting(), "Clear", false);
            }
            // A silent network sends no answer at all, so this wait has to outlast the time after
            // which the ad is given up.
            Wait(6);
            EXPECT_THAT(std::exchange(results, {}), ElementsAre(false));
            EXPECT_FALSE(IsPaused());
            Outcomes::Reset();
        }
    }
}

TEST_F(Ads, ACallbackThatThrowsDoesNotLeaveTheGamePaused) {
    Launch();
    // The exception comes out while the ad is being ended. It has to be recorded as a fault, and
    // time and sound have to resume all the same.
    Manager().ShowInterstitial([](bool) { throw std::runtime_error("oops"); }, "Clear", false);
    WatchToTheEnd();
    EXPECT_THAT(TakeFaults(), ElementsAre("oops"));
    EXPECT_FALSE(IsPaused());
}

TEST_F(Ads, ARewardCountsBeforeTheCloseOrUpToTwoSecondsAfterIt) {
    Launch();
    const std::tuple<const char*, double, bool> cases[] = {
        {"ok", 0, true}, {"late", 0.5, true}, {"noreward", 2, false}};
    for (const auto& [outcome, delay, rewarded] : cases) {
        SCOPED_TRACE(outcome);
        Outcomes::Set("rewarded", outcome);
        WaitUntil([] { return Manager().IsRewardAvailable(); });
        const int viewed = Manager().GetRewardAdsViewNumber();
        Manager().ShowRewardVideo(Noting(), "MoreTime");
        WatchToTheEnd();
        EXPECT_FALSE(IsPaused());
        // A late reward is still awaited at 0.4 seconds after the close and counted by 0.6.
        // Without a reward, the wait lasts past 1.9 seconds and ends in false by 2.1.
        if (delay > 0) {
            Wait(delay - 0.1);
            EXPECT_THAT(Texts(), Contains("LOADING"));
            EXPECT_TRUE(Manager().IsRewardShowing());
            Wait(0.2);
        }
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(rewarded));
        EXPECT_THAT(Texts(), Not(Contains("LOADING")));
        // The flag counts as 0 or 1 here and in the next line: an unrewarded video raises neither
        // the number of views nor the number of events.
        EXPECT_EQ(Manager().GetRewardAdsViewNumber(), viewed + rewarded);
        EXPECT_THAT(Sent("ADS_REWARD_COMPLETE"), SizeIs(rewarded));
    }
}

TEST_F(Ads, FailedInterstitialLoadsAreRetriedEverMoreSlowly) {
    Outcomes::Set("interstitial", "fail");
    Launch();
    const auto timeToNextFailure = [&] {
        const double start = Time::Elapsed();
        // Polls four times a second, which the tolerance of 0.3 covers. The limit of 70 seconds
        // lies above the longest pause, so a missing retry fails the test instead of hanging it.
        for (const auto before = CountLogged("InterstitialAdLoadFailed");
             CountLogged("InterstitialAdLoadFailed") == before && Time::Elapsed() < start + 70;)
            Wait(0.25);
        return Time::Elapsed() - start;
    };
    // The pause doubles from 2 seconds up to 64 and then stays there.
    for (const int pause : {2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(timeToNextFailure(), pause, 0.3);

    using Kind = Platform::MediationReport::Kind;
    // A successful load puts the pause back to its start, so the failure right after it is
    // followed by a retry in 2 seconds and not in 64.
    sandboxes->mediation.onReport.Raise({Kind::InterstitialReady});
    sandboxes->mediation.onReport.Raise({Kind::InterstitialLoadFailed});
    Step();
    EXPECT_NEAR(timeToNextFailure(), 2, 0.3);
}

TEST_F(Ads, AnUnansweredBannerIsGivenUpOnTheFifthPassAndAskedForOnTheNext) {
    Outcomes::Set("banner", "silent");
    Launch();
    Wait(11);
    Outcomes::Reset();
    // The passes come at about 10 seconds and then every 8. The one at 10 asks, the fifth after it
    // gives up at 50, and the one at 58 asks again. The checks lie at 57 and 59 seconds, and by
    // then the network answers normally.
    Wait(46);
    EXPECT_THAT(Buttons(), Not(Contains("Sandbox/Banner")));
    Wait(2);
    Tap("Sandbox/Banner");
    Step(2);
    EXPECT_THAT(Sent("ADS_BANNER_SHOW"), SizeIs(1));
    EXPECT_THAT(Sent("ADS_BANNER_CLICK"), SizeIs(1));
}

// A banner that never answers keeps every pass in the log, so the passes can be counted.
TEST_F(Ads, BannerPassesComeEveryEightSecondsOfGameTimeFromOneLoopAndSlowDownOffline) {
    Outcomes::Set("banner", "silent");
    Launch();
    auto& adapter = *Scene::Find<MediationAdapter>();
    const auto passesAfter = [&](double seconds) {
        Wait(seconds);
        return CountLogged("RequestBannerAds");
    };
    EXPECT_EQ(passesAfter(9.5), 0);
    EXPECT_EQ(passesAfter(0.5), 1);
    // These flags are already in force. A second loop would add its own passes and break the
    // counts that follow.
    adapter.StartAdsThread({true, true, true});
    EXPECT_EQ(passesAfter(10.5), 2) << "the same flags start no second loop";

    // Passes fall at 10 and 18 seconds, and 20.5 have gone by. The 20 seconds at scale 0 don't
    // count, so the third pass still comes at 26 seconds of game time.
    Time::SetScale(0);
    EXPECT_EQ(passesAfter(20), 2);
    Time::SetScale(1);
    EXPECT_EQ(passesAfter(5), 2) << "the pause under a full-screen ad does not count";
    EXPECT_EQ(passesAfter(0.6), 3);

    // Off and on within one step: the new loop waits its full first delay of about ten seconds and
    // doesn't take over the old one's remaining time.
    adapter.StartAdsThread({false, true, true});
    adapter.StartAdsThread({true, true, true});
    EXPECT_EQ(passesAfter(9.5), 3) << "a loop switched off and on again begins with its first delay";
    EXPECT_EQ(passesAfter(1), 4);

    Device::SetReachability(Device::Network::None);
    EXPECT_EQ(passesAfter(8), 5);
    // Offline, the next pass comes more than 31 seconds after the last one instead of 8.
    EXPECT_EQ(passesAfter(31), 5);
    EXPECT_EQ(passesAfter(1.5), 6);
}

TEST_F(Ads, OnlyTheTopPositionsLoadTheBannerAtTheTop) {
    using enum BannerPosition;
    using Edge = Platform::MediationNetwork::Edge;
    // Center belongs to neither edge and goes to the bottom with the three bottom positions.
    for (const auto& [position, edge] : {std::pair{Top, Edge::Top},
                                         {TopLeft, Edge::Top},
                                         {TopRight, Edge::Top},
                                         {Bottom, Edge::Bottom},
                                         {BottomLeft, Edge::Bottom},
                                         {BottomRight, Edge::Bottom},
                                         {Center, Edge::Bottom}})
        EXPECT_EQ(MediationAdapter::AdapterBannerPosition(position), edge) << int(position);
}

TEST_F(Ads, ABannerThatLoadsAfterThePurchaseStaysHiddenAndOnlyVideosRemain) {
    Outcomes::Set("banner", "slow");
    Launch();
    // The banner is asked for at about ten seconds and answers slowly, so the purchase falls
    // between the request and the load.
    Wait(11);
    Manager().PurchaseRemoveAds();
    Wait(3);
    // Even an explicit call must not bring the banner back once the ads are removed.
    Manager().ShowBanner();
    EXPECT_THAT(Buttons(), Not(Contains("Sandbox/Banner")));
    EXPECT_FALSE(BannerCalculator::I()->BannerBackground->IsActive());

    Manager().ShowInterstitial(Noting(), "Clear", false);
    Manager().ShowAudioAdsIcon(Noting(), "Match");
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(false, false));
    Manager().ShowRewardVideo(Noting(), "MoreTime");
    WatchToTheEnd();
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(Ads, TheRecordKeepsItsFormAndAnUnreadableOneCountsAsNone) {
    Launch();
    const std::string timed = R"({"RemoveAdsWithDuration":true,"RemoveAds":false,"RewardAdsViewed":3})";
    Manager().SetData(timed);
    // The text has to come back character for character, so the order of the members counts as
    // well as their values.
    EXPECT_EQ(Manager().GetData().dump(), timed);
    // The timed flag alone removes the ads here, while the game's own record of a purchase stays
    // false.
    EXPECT_TRUE(Manager().IsAdsRemoved());
    EXPECT_FALSE(GameData::IsRemoveAds());

    // The first text breaks off in the middle of a value; the second is valid JSON but a list
    // instead of an object. Both end as a record without removed ads.
    for (const char* damaged : {"{\"RemoveAds\":tr", "[1]"}) {
        // Cleared first, so that the true below must come from this SetData.
        Manager().DataChanged = false;
        Manager().SetData(damaged);
        EXPECT_FALSE(Manager().IsAdsRemoved());
        EXPECT_TRUE(Manager().DataChanged);
    }
}

TEST_F(Ads, TheStripIsTallerOnATablet) {
    Screen::Set({.size = {1080, 2340}, .dpi = 440});
    // Multiplying by the canvas scale turns canvas units into pixels. At 440 dpi one unit of 1/160
    // inch is 2.75 pixels, so 165 pixels are 60 units; at 160 dpi the 107 pixels are 107 units.
    EXPECT_FLOAT_EQ(BannerCalculator::StripHeight() * Screen::CanvasScale(), 165);
    Screen::Set({.size = {800, 1280}, .dpi = 160});
    EXPECT_FLOAT_EQ(BannerCalculator::StripHeight() * Screen::CanvasScale(), 107);
}

TEST_F(Ads, NoKeyOrPlacementIdReachesTheLog) {
    RemoteConfigMgr::dynamicFloorEnable = true;
    Launch();
    OfferwallManager::I().Init();
    std::vector<bool> played;
    Manager().ShowInterstitial(Noting(), "Clear", false);
    WatchToTheEnd();
    played.push_back(std::exchange(results, {}).at(0));
    WaitUntil([] { return Manager().IsRewardAvailable(); });
    Manager().ShowRewardVideo(Noting(), "MoreTime");
    WatchToTheEnd();
    played.push_back(std::exchange(results, {}).at(0));
    Manager().AudioAdsMgr()->AudioIconRect = nullptr;
    Manager().ShowAudioAdsIcon(Noting(), "Match");
    Wait(9);
    played.push_back(results.at(0));
    // Stops the test unless all three kinds of ad really played, since a log without their lines
    // would prove nothing.
    ASSERT_THAT(played, ElementsAre(true, true, true));

    for (const char* secret : {"attribution.key", "mediation.appId", "audioAds.appKey", "audioAds.iconPlacementId",
                               "offerwall.sdkKey", "ipLookup.key"}) {
        const std::string value = Assets::SettingText(secret);
        // An empty text is found in every line, so a missing setting is reported here by its name
        // and not as a leak.
        ASSERT_FALSE(value.empty()) << secret;
        EXPECT_THAT(Logged(), Each(Not(HasSubstr(value)))) << secret;
    }
}

TEST_F(Ads, TheCountdownAndTheAudioIconKeepTheirSidesAtTheHeightThatTheLevelGives) {
    Launch();
    AdBreakCountDown& countdown = *GameManager::I().AdBreakCountDown;
    const Handle<Object> icon = Manager().AudioAdsMgr()->AudioIconRect;
    const float hiddenX = countdown.transformHide->localPosition.x;
    const float shownX = countdown.transformShow->localPosition.x;
    const float iconX = icon->localPosition.x;

    // Just the height changes: both ends of the slide keep their x, and the countdown, which is
    // hidden now, moves along with its hidden end.
    countdown.UpdateY(300);
    Manager().AudioAdsMgr()->UpdateAudioIconRect(300);
    EXPECT_EQ(countdown.transformHide->localPosition, Vec3(hiddenX, 300, 0));
    EXPECT_EQ(countdown.transformShow->localPosition, Vec3(shownX, 300, 0));
    EXPECT_EQ(countdown.transform->localPosition, countdown.transformHide->localPosition);
    // The icon is placed 4 units above the given height, at 304 for 300.
    EXPECT_EQ(Vec2(icon->localPosition), Vec2(iconX, 304));
}

// ---- Back-fill

TEST_F(Ads, TheBackfillIsOffUntilSwitchedOnAndThenItsAdGoesFirst) {
    Launch();
    EXPECT_FALSE(BackfillManager::SdkReady());
    RemoteConfigMgr::dynamicFloorEnable = true;
    // The first starts the network, and the last finds an ad held.
    for (const double bid : {0.011, 0.012, 0.013}) {
        Backfill().RequestInterstitialAds(bid);
        Step();
    }
    // Of the three requests, just the middle one goes out as a bid.
    const std::vector<Json> bids = Sent("df_inter_send_bid");
    ASSERT_THAT(bids, SizeIs(1));
    EXPECT_EQ(bids[0]["bid_value"], 0.012);

    Manager().ShowInterstitial(Noting(), "Clear", false);
    WatchToTheEnd();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Sent("df_inter_response").at(0)["result"], "success");
    EXPECT_EQ(Sent("ad_revenue_sdk").at(0)["mediation_type"], "SandboxBackfill");
    EXPECT_EQ(Sent("ad_impression").at(0)["ad_unit_name"], "sandbox/interstitial");
    // The price won is the ad's own 0.02, not the 0.012 that was bid.
    EXPECT_FLOAT_EQ(Sent("df_inter_showed").at(0)["win_bid_value"].get<float>(), 0.02f);
    EXPECT_THAT(Sent("ADS_INTERSTITIAL_SHOW"), SizeIs(1));
    EXPECT_EQ(Sent("ADS_INTERSTITIAL_COMPLETE").at(0)["location"], "Clear");
    Step(2);
    // The first bid was already taken from the events above, so the one found here is new.
    EXPECT_THAT(Sent("df_inter_send_bid"), SizeIs(1)) << "the next load brings the next bid";
}

TEST_F(Ads, EachMediationInterstitialBidsItsValueOnTheBackfillAndEachFailedLoadBidsZero) {
    Launch();
    RemoteConfigMgr::dynamicFloorEnable = true;
    // The first call starts the network and the second, two steps later, finds it ready; the bids
    // below depend on that.
    Backfill().CheckCanUseBackFill();
    Step(2);
    ASSERT_TRUE(Backfill().CheckCanUseBackFill());
    // The second network finds nothing, so that it takes every bid.
    Outcomes::Set("backfill", "fail");
    // Called for its side effect: bids sent up to here are dropped, so each case sees its own.
    Sent("df_inter_send_bid");

    using Kind = Platform::MediationReport::Kind;
    // As sent: a bid of 0 is the integer.
    const std::pair<Platform::MediationReport, std::string> cases[] = {
        {{.kind = Kind::InterstitialReady, .revenue = 0.0123}, "[0.0123]"},
        {{.kind = Kind::InterstitialReady, .revenue = 0}, "[]"},
        {{.kind = Kind::InterstitialLoadFailed}, "[0]"}};
    for (const auto& [report, expected] : cases) {
        sandboxes->mediation.onReport.Raise(report);
        Step(2);
        Json bids = Json::array();
        for (const Json& params : Sent("df_inter_send_bid")) bids.push_back(params["bid_value"]);
        // Comparing the text keeps 0 apart from 0.0. A load that reports no revenue sends no bid
        // at all, while a failed load sends 0.
        EXPECT_EQ(bids.dump(), expected);
    }
}

TEST_F(Ads, AFloorRoundsHalvesToEvenAndAnExpiredAdMakesWayForTheNextBid) {
    RemoteConfigMgr::dynamicFloorEnable = true;
    Launch();
    Outcomes::Set("backfill", "expired");
    Sent("df_inter_response");
    // Bids are scaled by 100000 and rounded. 0.020005 gives 2000.5 and goes down to the even 2000,
    // which is met. 0.020015 gives 2001.5 and 0.020025 gives 2002.5, and both become 2002, which
    // no ad pays. 0.000005 gives 0.5 and rounds to 0, so nothing is asked, whereas a bid of
    // exactly 0 is sent.
    const std::pair<double, std::string> cases[] = {{0.020005, "success"},
                                                    {0.020015, "No ad pays 2002 cents."},
                                                    {0.020025, "No ad pays 2002 cents."},
                                                    {0.000005, "not asked"},
                                                    {0, "success"}};
    for (const auto& [bid, expected] : cases) {
        Backfill().RequestInterstitialAds(bid);
        Step();
        const std::vector<Json> responses = Sent("df_inter_response");
        // Prefers the reason of a failure and falls back to the result, so a success and each
        // refusal can be compared as one text.
        EXPECT_EQ(responses.empty() ? Json("not asked") : responses[0].value("reason", responses[0]["result"]),
                  expected);
    }
}

TEST_F(Ads, ABackfillVideoTellsItsCallerOnceWhetherItWasWatched) {
    RemoteConfigMgr::dynamicFloorEnable = true;
    Launch();
    for (const bool watched : {true, false}) {
        Backfill().RequestRewardedAds(0.01);
        Step();
        ASSERT_TRUE(Backfill().ShowRewardedAds(Noting(), "Test"));
        // The close button is used after 4.1 seconds, when the video counts as watched; declining
        // after one second gives false.
        Wait(watched ? 4.1 : 1);
        Tap(watched ? "Sandbox/Close" : "Sandbox/Decline");
        Step(2);
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(watched));
    }
}

// ---- Audio ads

TEST_F(Ads, AnAudioAdThatFollowsAtOnceKeepsItsOwnCallbackAndPlacement) {
    Launch();
    Manager().AudioAdsMgr()->AudioIconRect = nullptr;
    Manager().ShowAudioAdsIcon(Noting(), "start_level");
    Wait(1);
    // Taking the icon away after one second ends the first ad with false, the first entry in the
    // results below.
    Manager().RemoveAudioAdsIcon();
    Step(2);
    Manager().ShowAudioAdsIcon(Noting(), "Match");
    // Long enough for the second ad to finish. Anything left of the first would add a third result
    // or a second completion event.
    Wait(8.2);
    EXPECT_THAT(results, ElementsAre(false, true));
    const std::vector<Json> completed = Sent("ADS_AUDIO_ICON_COMPLETE");
    ASSERT_THAT(completed, SizeIs(1));
    EXPECT_EQ(completed[0]["location"], "Match");
    // Index 1 is the revenue of the second ad, as the first had already reported its own.
    EXPECT_EQ(Sent("ad_revenue_addition").at(1)["instance_id"], "875448463");

    Outcomes::Set("audio", "fail");
    Manager().ShowAudioAdsIcon(Noting(), "Match");
    Step(2);
    // The list isn't cleared, so the failed ad adds its false behind the two earlier results.
    EXPECT_THAT(results, ElementsAre(false, true, false));
}

// ---- Offerwall

TEST_F(Ads, TheOfferwallRetriesItsConnectionAndItsVideoOnlyEverySixSeconds) {
    Launch();
    Outcomes::Set("offerwall", "fail");
    OfferwallManager::I().Init();
    // Thirteen seconds hold two full gaps of six, so attempts that came more often would show in
    // the count.
    Wait(13);
    EXPECT_EQ(CountLogged("OfferwallManager -InitSDK"), 2);

    Outcomes::Reset();
    WaitUntil([&] { return sandboxes->offerwall.IsConnected(); });
    Device::SetReachability(Device::Network::None);
    Wait(13);
    EXPECT_EQ(CountLogged("OfferwallManager - request for video_unit failed"), 3);
    Device::SetReachability(Device::Network::Local);
    // One more gap, so that the next attempt falls into the time when the network is back.
    Wait(6);
    EXPECT_TRUE(OfferwallManager::I().contentIsReadyForPlacement);
    EXPECT_THAT(Logged(), Each(AllOf(Not(HasSubstr("Rm2vQ8")), Not(HasSubstr("5f1a7b3e")))));
}

// The home screen checks the balance when the wall closes, and here a positive one is spent at once.
TEST_F(Ads, AnOfferwallSpendThatMayHaveGoneThroughIsAskedForAgainUntilItIsAnswered) {
    Launch();
    OfferwallManager& wall = OfferwallManager::I();
    wall.Init();
    WaitUntil([&] { return sandboxes->offerwall.IsConnected(); });
    // Spends the whole balance each time one is announced, so closing the wall is enough to start
    // a spend.
    const Subscription spending = wall.onOWRewardAwardReady.Subscribe([&] { wall.SpendAllBalance(); });
    const auto earnTheNextOffer = [&](const char* outcome) {
        Outcomes::Reset();
        GameEventLog::sessionFlag = false;
        wall.ShowOfferwall();
        WaitUntil([&] { return std::ranges::count(Buttons(), "Sandbox/Accept") > 0; });
        Tap("Sandbox/Accept");
        // Set between accepting the offer and closing the wall: the offer is earned normally, and
        // the outcome meets the spend that follows the closing.
        Outcomes::Set("offerwall", outcome);
        Tap("Sandbox/Close");
        Wait(11);
    };

    earnTheNextOffer("lostreply");
    // Two more attempts, one refused and one unanswered. As long as no answer has arrived, no
    // coins may be noted, although the lost one may have gone through.
    for (const char* outcome : {"fail", "silent"}) {
        Outcomes::Set("offerwall", outcome);
        wall.SpendAllBalance();
        Wait(11);
    }
    EXPECT_EQ(PendingReward::Offerwall.Coins(), 0);

    // Now the balance holds more than the spend whose answer never came.
    earnTheNextOffer("ok");
    // The open spend is settled first and with its own amount of 50, though the balance has grown
    // by then.
    EXPECT_EQ(PendingReward::Offerwall.Coins(), 50);
    // The remaining 120 takes a new look at the balance, whose announcement starts the next spend.
    wall.CheckNewBalance();
    Wait(1);
    EXPECT_EQ(PendingReward::Offerwall.Coins(), 50 + 120);
}

}  // namespace
