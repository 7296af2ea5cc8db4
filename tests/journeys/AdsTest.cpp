/*
 * Drives a whole game through levels, shop and offerwall and checks which ad comes at which
 * moment, the placement it is counted under, and what a watched video or a completed offer pays.
 * Settings and remote values are put in place before Launch, then taps by button name move the
 * game on and the recorded events are read back. Those events are taken in portions, so a test
 * that counts them depends on where they were last read. The parameterized fixtures at the end
 * repeat a journey while the offerwall or the ads misbehave.
 */
#include "engine/core/DateTime.h"
#include "support/Bot.h"
#include "support/SmallBoard.h"

namespace {

using namespace testing;

class AdsJourney : public Test {
protected:
    // Runs before each test and before its Launch, so a test can still replace a value by setting
    // it again, as those that need level 5 or no coins do.
    AdsJourney() {
        game.Set("level", 2);
        game.Set("AutoShowSpecialOffer", Engine::DateTime(2024, 3, 10).PackedText());
        game.Set("usedHint", 1);
        game.Set("usedFreeze", 1);
        // With no time required between interstitials, each placement of a journey can show its
        // own, even seconds after the one before.
        game.Remote({{"TimeBetween2IntersGeneral", "0"}, {"EnableOfferwall", "true"}});
    }

    /// Watches the ad that is on its way, and gives the placement for which it was counted. Since the last watch,
    /// that ad must have sent each of its events once: the chance of an interstitial, the showing, the completion,
    /// and the revenue, which names the same placement.
    Json Watch(const std::string& kind) {
        // Closing the ad is what lets the game go on, so the caller must have brought the ad up
        // already and must not close it itself.
        game.TapWhenReady("Sandbox/Close");
        // The completion and the revenue follow the closing; reading at once could miss them and
        // leave them to the next Watch.
        game.Wait(0.1);
        const Overheard heard = game.Heard();
        // The same ad goes by two names: "REWARD" is part of the game's own event names, while the
        // impression and the revenue carry "rewarded_video" as a parameter.
        const std::string unit = kind == "REWARD" ? "rewarded_video" : "interstitial";
        // Keeps only the events of this kind of ad, since others may have reported in the
        // meantime. The key is passed in because the impression names the unit in "ad_format" and
        // the revenue in "ad_unit".
        const auto ofThisAd = [&](const char* event, const char* unitKey) {
            std::vector<Json> found = heard.Events(event);
            std::erase_if(found, [&](const Json& params) { return params[unitKey] != unit; });
            return found;
        };
        EXPECT_THAT(heard.Events("ADS_" + kind + "_SHOW"), SizeIs(1));
        if (kind == "INTERSTITIAL") {
            EXPECT_THAT(heard.Events("ADS_INTERSTITIAL_CHANCE"), SizeIs(1));
        }
        EXPECT_THAT(ofThisAd("ad_impression", "ad_format"), SizeIs(1));
        const std::vector<Json> completed = heard.Events("ADS_" + kind + "_COMPLETE");
        const std::vector<Json> revenue = ofThisAd("ad_revenue_sdk", "ad_unit");
        // An ASSERT cannot be used in a function that returns a value. Returning null here keeps
        // the [0] below from reading an empty vector, and as null equals no placement, the
        // caller's comparison fails too.
        if (completed.size() != 1 || revenue.size() != 1) {
            ADD_FAILURE() << completed.size() << " completions and " << revenue.size() << " revenues of one ad";
            return nullptr;
        }
        EXPECT_EQ(revenue[0]["param_placement"], completed[0]["location"]);
        return completed[0]["location"];
    }

    // The board is stored as the saved level before the bot enters, so the level opens with it.
    // Each call overwrites the last board, which lets one test play a board of 6 seconds and then
    // one of 2.
    void Enter(const SmallBoard& board) {
        game.Set("gameData", board.Text());
        bot.EnterLevel(1);
    }

    /// Completes the first offer, worth 50 coins, and leaves the wall while the service answers like this.
    void EarnOnTheWall(const std::string& outcome) {
        game.TapWhenReady("Home/OW");
        game.TapWhenReady("Sandbox/Accept");
        // The order matters: the offer is accepted while the service still answers normally, so
        // the 50 coins are earned, and only what follows the closing of the wall meets the new
        // outcome.
        game.Sandbox("offerwall", outcome);
        game.Tap("Sandbox/Close");
    }

    // Must stay declared before the bot, which is built from it; members are initialized in the
    // order of their declaration.
    Journey game;
    Bot bot{game};
};

TEST_F(AdsJourney, PausingLosingAndComingBackEachHaveTheirPlacement) {
    game.Launch();
    // Six seconds leave time to pause and resume, yet run out soon enough that the same level also
    // gives the loss.
    Enter({.remainTime = 6});
    game.TapWhenReady("Game/Pause");
    game.TapWhenReady("Pause/Close");
    EXPECT_EQ(Watch("INTERSTITIAL"), "PauseClose");
    game.TapWhenReady("TimeUp/NoThanks");
    EXPECT_EQ(Watch("INTERSTITIAL"), "GameOver");
    game.TapWhenReady("Fail/Home");
    EXPECT_EQ(Watch("INTERSTITIAL"), "LoseHome");

    Enter({.remainTime = 2});
    game.WaitForButton("TimeUp/NoThanks");
    // The popup offers the video under one of two button names. Either leads to the same rewarded
    // ad, so the test takes the one that is there.
    game.Tap(game.See().HasButton("TimeUp/VideoReward") ? "TimeUp/VideoReward" : "TimeUp/Video");
    EXPECT_EQ(Watch("REWARD"), "MoreTime");
    // The extra time has put the player back into the level, so it can be paused and left without
    // a loss.
    game.TapWhenReady("Game/Pause");
    game.TapWhenReady("Pause/Home");
    EXPECT_EQ(Watch("INTERSTITIAL"), "PauseHome");

    game.WaitForButton("Home/Play");
    // Gives an unwanted ad time to appear; checking at once would pass even if one were on its
    // way.
    game.Wait(3);
    EXPECT_FALSE(game.See().HasText("Advertisement")) << "coming back from an ad is no return to the app";
    // A count that was never stored reads as null and is taken as 0. With 4 sessions before, the
    // return below must give 5; a second handler would make it 6.
    const int sessions = game.Get("session").is_null() ? 0 : game.Get("session").get<int>();
    game.Foreground(false);
    game.Foreground(true);
    EXPECT_EQ(Watch("INTERSTITIAL"), "SplashAd");
    EXPECT_EQ(game.Get("session"), sessions + 1) << "one handler of the return, and one new session";
}

// The back-fill network reports what its ads earned straight to the service, with these parameters and no others.
TEST_F(AdsJourney, TheBackfillsRevenueGoesToTheServiceAsItStands) {
    game.Remote({{"TimeBetween2IntersGeneral", "0"}, {"AdmobDynamicFloor", R"({"enable": true})"}});
    game.Launch();
    Enter({});
    game.TapWhenReady("Game/Pause");
    game.TapWhenReady("Pause/Close");
    game.TapWhenReady("Sandbox/Close");
    game.Wait(0.5);
    const Overheard heard = game.Heard();
    // Lists the parameter names of each back-fill event, one inner list per event. Events of other
    // networks are skipped, and the key that names the network differs between the two events.
    const auto keysOf = [&heard](const char* event, const char* platformKey) {
        std::vector<std::vector<std::string>> found;
        for (const Json& params : heard.Events(event)) {
            if (params[platformKey] != "SandboxBackfill") continue;
            std::vector<std::string>& keys = found.emplace_back();
            for (const auto& item : params.items()) keys.push_back(item.key());
        }
        return found;
    };
    // The lists are compared element by element, so a missing, added or reordered parameter fails.
    const std::vector<std::string> revenue{"mediation_type", "ad_unit", "precision", "valuemicros",
                                           "ad_network",     "value",   "currency"};
    const std::vector<std::string> impression{"ad_platform", "ad_source", "ad_unit_name",
                                              "ad_format",   "currency",  "value"};
    // Each also holds for an empty list, so Not(IsEmpty()) is what proves that the back-fill
    // reported at all.
    EXPECT_THAT(keysOf("ad_revenue_sdk", "mediation_type"), AllOf(Not(IsEmpty()), Each(revenue)));
    EXPECT_THAT(keysOf("ad_impression", "ad_platform"), AllOf(Not(IsEmpty()), Each(impression)));
}

TEST_F(AdsJourney, WinningHasItsPlacements) {
    game.Launch();
    Enter({});
    bot.Win();
    // The interstitial stands between the win and the star popup, so it has to be watched before
    // the multiplier can be tapped.
    EXPECT_EQ(Watch("INTERSTITIAL"), "Clear");
    game.TapWhenReady("StarMultiple/MultipleClaim");
    EXPECT_EQ(Watch("REWARD"), "StarMultiple");
    game.TapWhenReady("Clear/Home");
    EXPECT_EQ(Watch("INTERSTITIAL"), "WinHome");
    game.WaitForScreen("Home");
}

TEST_F(AdsJourney, TheShopHidesTheBannerAndPaysForAWatchedVideoOnly) {
    // Starting from zero makes any payment visible: the declined video must leave exactly 0, the
    // watched one anything above.
    game.Set("diamond", 0);
    game.Launch();
    game.WaitForButton("Sandbox/Banner");
    game.Tap("Home/Shop");
    game.TapWhenReady("Shop/More");
    game.Wait(1);
    // The video pack may lie below the visible part of the list. The loop drags until it can be
    // tapped and gives up after eight drags, so that a missing pack fails at the tap below instead
    // of looping on.
    for (int swipe = 0; swipe < 8 && !game.See().CanTap("Shop/PackVideo"); ++swipe) game.Drag(100, 800, 100, 300);
    EXPECT_FALSE(game.See().HasButton("Sandbox/Banner"));

    game.TapWhenReady("Shop/PackVideo");
    game.TapWhenReady("Sandbox/Decline");
    game.TapWhenReady("Shop/PackVideo");
    // Read while the second video is still running: neither the declined one nor the mere start of
    // another has paid.
    EXPECT_EQ(game.Get("diamond"), 0);
    // Drops what was heard so far, so that the first completion found below belongs to the second
    // video.
    game.Heard();
    game.WaitUntil("the coins", [&](const View&) { return game.Get("diamond") > 0; });
    EXPECT_EQ(game.Heard().Events("ADS_REWARD_COMPLETE").at(0)["location"], "FreeCoinShop");
    game.TapWhenReady("Shop/Close");
    game.WaitForButton("Sandbox/Banner");
}

TEST_F(AdsJourney, AnAdBreakIsAnnouncedAndComesWithTheNextMatch) {
    game.Remote({{"TimeBetween2IntersGeneral", "0"}, {"TimeBetween2IntersGameplay", "10"}});
    game.Launch();
    // More pairs than the two matches below use up, so the level is not won before the test ends.
    Enter({.lying = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}});
    EXPECT_FALSE(game.See().HasTextWith("Ad will appear"));
    game.WaitForText("Ad will appear in 3s");
    // Twice the announced three seconds: the countdown stops at 0s and the ad holds back until a
    // match is made.
    game.Wait(6);
    EXPECT_TRUE(game.See().HasText("Ad will appear in 0s"));
    bot.Match(1);
    EXPECT_EQ(Watch("INTERSTITIAL"), "Match");
    game.Wait(1.1);
    EXPECT_FALSE(game.See().HasTextWith("Ad will appear"));
    // A match after the ad shows that the level takes input again.
    bot.Match(1);
}

TEST_F(AdsJourney, AnAudioBreakPlaysWhileTheLevelGoesOn) {
    game.Remote({{"TimeBetween2IntersGeneral", "0"}, {"TimeBetween2IntersGameplay", "5"}, {"AdBreakOption", "2"}});
    game.Launch();
    Enter({.lying = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}});
    game.Wait(5);
    bot.Match(1);
    // The tap is what produces the click event counted below; the match after it shows that the
    // audio ad does not block the board.
    game.TapWhenReady("Sandbox/AudioAd");
    bot.Match(1);
    game.WaitUntil("the ad to end", [](const View& view) { return !view.HasButton("Sandbox/AudioAd"); });
    game.Wait(0.1);
    // Nothing was read since the launch, so a count of one holds for the whole run.
    const Overheard heard = game.Heard();
    for (const char* event : {"ADS_AUDIO_ICON_SHOW", "ADS_AUDIO_ICON_CLICK", "ad_revenue_addition"})
        EXPECT_THAT(heard.Events(event), SizeIs(1)) << event;
    EXPECT_EQ(heard.Events("ADS_AUDIO_ICON_COMPLETE").at(0)["location"], "Match");
}

TEST_F(AdsJourney, AnAudioAdGreetsEveryLevelButTheFirstOfARun) {
    game.Set("level", 5);
    // The long interval keeps interstitials away, so that Pause/Home leads straight back to Home.
    game.Remote({{"TimeBetween2IntersGeneral", "1000"}, {"AudioAdsStartLevel", "true"}});
    game.Launch();
    for (const bool isFirst : {true, false}) {
        Enter({.lying = {0, 0, 1, 1}});
        game.Wait(0.5);
        // The first entry must show no audio ad, the second must show one.
        EXPECT_EQ(game.See().HasButton("Sandbox/AudioAd"), !isFirst);
        // Lets the ad play to its end before the level is left, so that its completion is among
        // the events.
        game.Wait(8);
        game.TapWhenReady("Game/Pause");
        game.TapWhenReady("Pause/Home");
        game.WaitForButton("Home/Play");
    }
    // Read once after both entries, so a single showing also proves that the first entry was
    // silent.
    const Overheard heard = game.Heard();
    EXPECT_THAT(heard.Events("ADS_AUDIO_ICON_SHOW"), SizeIs(1));
    EXPECT_THAT(heard.Events("ad_revenue_addition"), SizeIs(1));
    EXPECT_EQ(heard.Events("ADS_AUDIO_ICON_COMPLETE").at(0)["location"], "start_level");
}

TEST_F(AdsJourney, RemovedAdsSurviveARelaunchAndTheLossOfTheSettings) {
    game.Launch();
    game.WaitForButton("Sandbox/Banner");
    game.Tap("Home/NoAds");
    game.TapWhenReady("Sandbox/Accept");
    game.Wait(1);
    // A kill gives the game no chance to store anything on its way out, so the purchase must have
    // been written by now.
    game.Kill();

    // The first round keeps the files, so the setting is there before the launch. The second
    // deletes them, so it starts as null and the launch has to bring it back to 1.
    for (const bool losesSettings : {false, true}) {
        // The -wal and -shm files belong to SQLite's write-ahead log and have to go with the
        // database. Removing a file that does not exist is no error.
        for (const char* file : {"settings.db", "settings.db-wal", "settings.db-shm", "sandbox-store.json"}) {
            if (losesSettings) std::filesystem::remove(game.DataFolder() / file);
        }
        EXPECT_EQ(game.Get("RemoveAds"), losesSettings ? Json() : Json(1));
        game.Launch();
        game.Foreground(false);
        game.Foreground(true);
        // Long enough for a banner, or for the ad that a return to the app would otherwise bring.
        game.Wait(12);
        EXPECT_FALSE(game.See().HasButton("Sandbox/Banner"));
        EXPECT_FALSE(game.See().HasText("Advertisement"));
        EXPECT_EQ(game.Get("RemoveAds"), 1);
        game.Quit();
    }
}

TEST_F(AdsJourney, OffersAndTheDirectVideoPayOnce) {
    game.Set("diamond", 0);
    game.Launch();
    EarnOnTheWall("ok");
    game.TapWhenReady("OpenChestOfferwall/Claim");
    game.TapWhenReady("Home/DirectVideo");
    game.TapWhenReady("OpenChestOfferwall/Claim");
    // Opening and leaving the wall without a new offer must pay nothing.
    game.TapWhenReady("Home/OW");
    game.TapWhenReady("Sandbox/Close");
    game.Wait(2);
    EXPECT_TRUE(game.See().CanTap("Home/Play"));
    // The offer's 50 and the video's 10. Paying the offer twice would give 110, the video twice
    // 70.
    EXPECT_EQ(game.Get("diamond"), 60);
    EXPECT_THAT(game.Heard().Events("OfferWall_Claim"), SizeIs(2));
}

// The balance alone cannot tell a lost spend from one that never happened once as much has been earned again.
TEST_F(AdsJourney, ASpendWhoseAnswerWasLostIsPaidAlsoWhenAsMuchWasEarnedBeforeTheNextCheck) {
    game.Set("diamond", 0);
    game.Launch();
    EarnOnTheWall("lostreply");
    // Outlasts the wait for the lost answer, so that Home is free again before the next offer.
    game.Wait(11);
    game.Sandbox("offerwall", "ok");
    // The next offer pays 120.
    game.TapWhenReady("Home/OW");
    game.TapWhenReady("Sandbox/Accept");
    game.Tap("Sandbox/Close");
    game.TapWhenReady("OpenChestOfferwall/Claim");
    game.Relaunch();
    game.TapWhenReady("OpenChestOfferwall/Claim");
    game.Wait(2);
    // 50 for the spend whose answer was lost and 120 for the second offer, each paid once over the
    // two claims. The 120 earned later more than covers the missing 50, so a look at the balance
    // would suggest that nothing had been spent.
    EXPECT_EQ(game.Get("diamond"), 170);
}

// An earlier version stored the amount of an unanswered spend alone.
TEST_F(AdsJourney, ASpendStoredWithoutAnIdIsPaidWhenTheBalanceShowsThatItWentThrough) {
    game.Set("diamond", 0);
    // Only the amount is stored. Nothing is earned in this test, so the balance cannot hold the 50
    // and the spend counts as done.
    game.Set("OfferwallSpending", 50);
    game.Launch();
    game.TapWhenReady("OpenChestOfferwall/Claim");
    game.Wait(1);
    EXPECT_EQ(game.Get("diamond"), 50);
}

// One way in which a spend goes wrong, with the seconds after which Home must be usable again.
struct SpendTrouble {
    const char* outcome;
    /// A refusal frees Home at once; a spend that is not answered, when the manager stops waiting.
    double homeFreeAfter;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the test
// names from it. Outcomes must therefore be distinct and made of letters, digits or underscores.
void PrintTo(const SpendTrouble& trouble, std::ostream* out) {
    *out << trouble.outcome;
}

class OfferwallInTrouble : public AdsJourney, public WithParamInterface<SpendTrouble> {};

TEST_P(OfferwallInTrouble, HomeIsFreedAndTheCoinsArriveOnceInTheNextRun) {
    game.Set("diamond", 0);
    game.Launch();
    EarnOnTheWall(GetParam().outcome);
    game.Wait(GetParam().homeFreeAfter);
    EXPECT_TRUE(game.See().CanTap("Home/Play"));
    // No coins may be given before the spend is settled, whatever the trouble was.
    EXPECT_EQ(game.Get("diamond"), 0);
    game.Kill();

    game.Launch();
    game.TapWhenReady("OpenChestOfferwall/Claim");
    // A further run must not offer the chest again, which would pay the same 50 twice.
    game.Relaunch();
    game.Wait(2);
    EXPECT_FALSE(game.See().HasPopup("OpenChestOfferwall"));
    EXPECT_EQ(game.Get("diamond"), 50);
}

INSTANTIATE_TEST_SUITE_P(, OfferwallInTrouble,
                         Values(SpendTrouble{"fail", 1}, SpendTrouble{"nospend", 1}, SpendTrouble{"silent", 11},
                                SpendTrouble{"lostreply", 11}),
                         PrintToStringParamName());

class AdsInTrouble : public AdsJourney, public WithParamInterface<const char*> {};

TEST_P(AdsInTrouble, ALevelIsStillWonAndLeftWhetherItBeginsAtLaunchOrWithAdsLoaded) {
    game.Remote({{"TimeBetween2IntersGeneral", "0"}, {"AdmobDynamicFloor", R"({"enable":true})"}});
    // Losing the network is a state of the whole game, the other troubles are outcomes of the ads
    // alone. The name is copied into the lambda as a string so that == compares its text and not
    // pointers.
    const auto beginTrouble = [&, trouble = std::string(GetParam())] {
        if (trouble == "offline") return game.Online(false);
        game.Sandbox("ads", trouble);
    };
    // The first round launches with working ads and breaks them inside the level; the second has
    // them broken before the launch. Both use the same data folder, so progress other than the
    // level carries over.
    for (const bool fromLaunch : {false, true}) {
        // The win of the first round moves the player on, so the level is put back for the second.
        game.Set("level", 2);
        if (fromLaunch) beginTrouble();
        game.Launch();
        Enter({});
        beginTrouble();
        bot.Win();
        game.TapWhenReady("StarMultiple/Claim");
        // The second win unlocks a pack.
        if (fromLaunch) game.TapWhenReady("NewPack/OK");
        game.TapWhenReady("Clear/Home");
        game.WaitForButton("Home/Play");
        // Only a game whose time runs can be lost to the clock.
        Enter({.remainTime = 2});
        game.WaitForPopup("TimeUp");
        game.Quit();
    }
}

// The parameter itself becomes the test's name, so a new trouble needs a name that GoogleTest
// accepts.
INSTANTIATE_TEST_SUITE_P(, AdsInTrouble, Values("fail", "silent", "slow", "offline"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
