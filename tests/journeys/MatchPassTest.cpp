/*
 * Follows a season pass through its welcome gift, won levels, purchase, bank and change of season,
 * and checks that no reward is lost or paid twice. The fixture serves a small pass through the
 * remote values before the launch and empties the booster counts, so a total such as 1 + 3 names
 * the rewards that were paid. Tests launch, go home, and then combine winning a level, opening the
 * pass and claiming. SeasonEnd starts close to a month's end, and the last two tests use the
 * shipped pass and the demonstration scene instead.
 */
#include "support/Bot.h"
#include "support/SmallBoard.h"

namespace {

/// A monthly pass of three stages: a welcome gift, then a won level for each stage. Every reward is a booster that
/// nothing else in these journeys hands out, so the counts tell how often each was paid.
const std::map<std::string, std::string> threeStages{
    {"GameEvent", R"({"events": [{"key": "pass", "type": "missionpass"}]})"},
    {"pass", R"({"enable": true, "startDate": "2024-01-01", "loop": {"type": "month", "value": 1, "delay": 0},
      "levelRequired": 2, "themes": [0, 1], "checkpoints": [
      {"checkpoint": {"missions": ["L,0"], "free": ["M,1"], "vip": ["E,2"]}},
      {"checkpoint": {"missions": ["L,1"], "free": ["M,3"], "vip": ["E,4", "M,5"]}},
      {"checkpoint": {"missions": ["L,1"], "free": ["E,6"], "vip": ["M,7"]}}]})"},
};

/// Taps through what stands between a won level, or a launch, and the home screen.
void GoHome(Journey& game) {
    // Looks again after each tap, because closing one panel may bring up the next: a tap returns
    // false, and only a view with nothing left to close can end the wait.
    game.WaitUntil("the home screen", [&](const View& view) {
        for (const char* button : {"Clear/Home", "StarMultiple/Claim", "NewPack/OK", "Sandbox/Close",
                                   "StateSpecialOffer/Close", "StatePiggyBank/Close", "StateEventOffer/Close"}) {
            if (view.CanTap(button)) {
                game.Tap(button);
                return false;
            }
        }
        // The pass may open by itself on the way home.
        return view.screen == "Home" && (view.CanTap("Home/Play") || view.CanTap("MissionPass/Close"));
    });
}

class MatchPass : public testing::Test {
protected:
    // Level 3 is past the pass's levelRequired of 2. In the rewards, M adds to the magnet count
    // and E to timeBooster, so both start from 0. The clock is a parameter because SeasonEnd needs
    // a later day of the month.
    explicit MatchPass(std::string now = "2026-11-10T12:00:00Z") : game({.now = std::move(now)}) {
        game.Remote(threeStages);
        game.Set("level", 3);
        game.Set("magnet", 0);
        game.Set("timeBooster", 0);
        game.Set("usedHint", 1);
        game.Set("usedFreeze", 1);
    }

    void Home() { GoHome(game); }

    /// A level of one pair, won and left for the home screen.
    void WinALevel() {
        // The pass may have opened by itself on the way home, and it has to be closed before a
        // level can be entered.
        if (game.See().CanTap("MissionPass/Close")) ClosePass();
        game.Set("gameData", SmallBoard().Text());
        bot.EnterLevel(2);
        bot.Win();
        Home();
    }

    void OpenPass() {
        // An automatic opening may have been quicker than the button. The wait at the end lets the
        // opening finish before callers tap inside the pass.
        if (!game.See().CanTap("MissionPass/Close")) game.TapWhenReady("Home/MissionPass");
        game.WaitForButton("MissionPass/Close");
        game.Wait(3);
    }

    // The reward is the end of a button's name: "Free" or "Pass" for the track, then the stage
    // counted from zero. The wait leaves time for the reward to be counted.
    void Claim(const std::string& reward) {
        game.TapWhenReady("MissionPass/Claim" + reward);
        game.Wait(3);
    }

    void ClosePass() {
        game.TapWhenReady("MissionPass/Close");
        game.WaitUntil("the pass to close", [](const View& view) { return !view.HasButton("MissionPass/Close"); });
        game.Wait(1);
    }

    /// The pass's stored progress.
    Json Record() { return Json::parse(game.Get("qv5t_match_pass_current_check_points_data").get<std::string>()); }

    /// A count that was never stored is 0.
    int Count(const std::string& key) {
        const Json value = game.Get(key);
        return value.is_null() ? 0 : value.get<int>();
    }

    Journey game;
    Bot bot{game};
};

TEST_F(MatchPass, ASeasonIsWonClaimedBoughtFinishedAndItsBankFilledWithEveryRewardPaidOnce) {
    game.Launch();
    Home();
    OpenPass();
    // The first stage's mission asks for no wins, so its gift can be claimed right away.
    Claim("Free0");
    EXPECT_EQ(Count("magnet"), 1);
    EXPECT_FALSE(game.See().HasButton("MissionPass/ClaimFree0"));
    ClosePass();

    WinALevel();
    OpenPass();
    Claim("Free1");
    EXPECT_EQ(Count("magnet"), 1 + 3);

    game.TapWhenReady("MissionPass/Activate");
    game.TapWhenReady("PassShop/BuyPass");
    game.TapWhenReady("Sandbox/Accept");
    // The pass is bought with two stages already complete, so the premium rewards of both become
    // claimable at once.
    game.WaitForButton("MissionPass/ClaimPass1");
    game.Wait(2);
    EXPECT_TRUE(game.See().HasText("Pass Active!"));
    Claim("Pass0");
    Claim("Pass1");
    // The second premium stage pays two rewards, four time boosters and five magnets, so both
    // totals move.
    EXPECT_EQ(Count("timeBooster"), 2 + 4);
    EXPECT_EQ(Count("magnet"), 1 + 3 + 5);
    ClosePass();

    WinALevel();
    OpenPass();
    Claim("Free2");
    Claim("Pass2");
    EXPECT_EQ(Count("timeBooster"), 2 + 4 + 6);
    EXPECT_EQ(Count("magnet"), 1 + 3 + 5 + 7);
    const Overheard heard = game.Heard();
    EXPECT_EQ(heard.Events("Finish_Mission_Pass").size(), 1u);
    std::vector<Json> completed;
    // Six claims were made, a free and a premium one for each stage, yet only three events may
    // come of them.
    for (const Json& parameters : heard.Events("Claim_Mission_Pass")) completed.push_back(parameters["index"]);
    EXPECT_THAT(completed, testing::ElementsAre("0", "1", "2")) << "each stage is reported once";
    ClosePass();

    // With every stage complete and the pass active, each win goes into the bank, which holds 15.
    for (int win = 0; win < 15; ++win) WinALevel();
    OpenPass();
    EXPECT_TRUE(game.See().HasText("15/15"));
    // Read just before the claim, since the wins may have paid coins of their own; only the bank's
    // 500 is measured.
    const int coins = Count("diamond");
    game.TapWhenReady("MissionPass/ClaimBank");
    game.Wait(4);
    EXPECT_EQ(Count("diamond"), coins + 500);
    EXPECT_TRUE(game.See().HasText("0/15"));
    ClosePass();

    // What was claimed has to be known after a restart too, or the rewards could be collected a
    // second time.
    game.Relaunch();
    Home();
    OpenPass();
    EXPECT_EQ(Count("magnet"), 1 + 3 + 5 + 7);
    EXPECT_EQ(Count("timeBooster"), 2 + 4 + 6);
    for (const char* claim : {"Free0", "Free1", "Free2", "Pass0", "Pass1", "Pass2", "Bank"})
        EXPECT_FALSE(game.See().CanTap(std::string("MissionPass/Claim") + claim)) << claim;
}

TEST_F(MatchPass, TouchComesBackWhenTheOpeningHasShownTheStagesThatTheWinsCompleted) {
    game.Launch();
    Home();
    // An opening uses up the day's automatic one, so that the wins wait for the button.
    OpenPass();
    ClosePass();
    WinALevel();
    WinALevel();

    game.TapWhenReady("Home/MissionPass");
    const View back = game.WaitForButton("MissionPass/Free1");
    // Checked on the very view that ended the wait, so a claim that appears only a moment later
    // does not count.
    EXPECT_TRUE(back.CanTap("MissionPass/ClaimFree1")) << "touch came back before the stage showed its claim";
    game.Tap("MissionPass/Free1");
    game.Wait(3);
    EXPECT_FALSE(game.See().HasTextWith("Pass levels to unlock")) << "a tap on a complete stage";
    // Tapping the stage itself pays its three magnets. The welcome gift was left alone, so the
    // total is 3 and not 4.
    EXPECT_EQ(Count("magnet"), 3);
}

class SeasonEnd : public MatchPass {
protected:
    SeasonEnd() : MatchPass("2026-11-29T12:00:00Z") {}

    /// Quits, and comes back three days later, in the next month's season.
    void NextSeason() {
        // The days pass while the game is closed, so the new season is met at a launch. Three days
        // from the fixture's start always lead into the next month.
        game.Quit();
        game.Skip(3 * 24 * 3600);
        game.Launch();
        Home();
    }
};

TEST_F(SeasonEnd, WhatTheOldSeasonOwesIsPaidOnceAfterARelaunchAndANewSeasonBegins) {
    game.Launch();
    Home();
    WinALevel();
    OpenPass();
    // Makes sure that something is really owed before the season changes. The welcome gift is left
    // unclaimed too, so the payout has to come to 1 + 3.
    ASSERT_TRUE(game.See().CanTap("MissionPass/ClaimFree1"));
    ClosePass();
    NextSeason();
    game.TapWhenReady("Home/MissionPass");
    game.TapWhenReady("ClaimAll/Claim");
    game.Wait(4);
    EXPECT_EQ(Count("magnet"), 1 + 3);

    game.Relaunch();
    Home();
    OpenPass();
    EXPECT_EQ(Count("magnet"), 1 + 3);
    // Seasons are months counted from one: two full years give 24, and the twelfth month of the
    // third makes 36. The new season offers its own welcome gift but has forgotten the old win.
    EXPECT_EQ(Record()["currentSeason"], 36);
    EXPECT_TRUE(game.See().CanTap("MissionPass/ClaimFree0"));
    EXPECT_FALSE(game.See().CanTap("MissionPass/ClaimFree1"));
}

TEST_F(MatchPass, APaymentForThePassThatAKillCutShortActivatesItAtTheNextStart) {
    game.Launch();
    Home();
    OpenPass();
    game.TapWhenReady("MissionPass/Activate");
    game.TapWhenReady("PassShop/BuyPass");
    // Set between choosing the pass and accepting the payment, so that the payment is made but the
    // game hears nothing back before it is killed.
    game.Sandbox("store", "silent");
    game.TapWhenReady("Sandbox/Accept");
    game.Wait(1);
    game.Kill();
    EXPECT_EQ(Record()["isActivePass"], false);

    game.Sandbox("store", "ok");
    game.Launch();
    Home();
    // True before the pass is even opened: the start itself has to pick up the unfinished
    // purchase.
    EXPECT_EQ(Record()["isActivePass"], true);
    OpenPass();
    Claim("Pass0");
    EXPECT_EQ(Count("timeBooster"), 2);
    EXPECT_TRUE(game.See().HasText("Pass Active!"));

    game.Relaunch();
    Home();
    OpenPass();
    EXPECT_FALSE(game.See().CanTap("MissionPass/ClaimPass0")) << "the premium gift was paid once";
    EXPECT_EQ(Count("timeBooster"), 2);
}

TEST_F(MatchPass, APassMovedToANewKeyPaysWhatTheOldKeyOwesAndThenOpensUnderTheNewOne) {
    game.Launch();
    Home();
    WinALevel();
    OpenPass();
    ASSERT_TRUE(game.See().CanTap("MissionPass/ClaimFree1"));
    ClosePass();
    // The game has to be closed while the configuration changes, so that the next launch finds its
    // record under a key that is no longer served.
    game.Quit();

    // The same season, now served under another key; the old key is gone from the remote configuration.
    game.Remote({{"GameEvent", R"({"events": [{"key": "renamed", "type": "missionpass"}]})"},
                 {"renamed", threeStages.at("pass")}});
    game.Launch();
    Home();
    game.TapWhenReady("Home/MissionPass");
    game.TapWhenReady("ClaimAll/Claim");
    game.Wait(4);
    EXPECT_EQ(Count("magnet"), 1 + 3);

    OpenPass();
    EXPECT_EQ(Record()["eventKey"], "renamed");
    // The renamed pass starts from the beginning, even though the season is the same: the win was
    // settled under the old key.
    EXPECT_FALSE(game.See().CanTap("MissionPass/ClaimFree1"));
}

TEST_F(SeasonEnd, ASeasonThatOwesNothingMakesWayForTheNextAtTheFirstLook) {
    game.Launch();
    Home();
    // No level is won here and the welcome gift stays unclaimed. That gift alone brings up no
    // payout, though after a win it is paid along with the rest.
    EXPECT_EQ(Record()["currentSeason"], 35);
    NextSeason();
    // The record has moved on before the pass is opened, just by coming home.
    EXPECT_EQ(Record()["currentSeason"], 36);
    OpenPass();
    EXPECT_FALSE(game.See().HasButton("ClaimAll/Claim"));
    EXPECT_TRUE(game.See().CanTap("MissionPass/ClaimFree0"));
}

TEST_F(SeasonEnd, AKillWhileThePayoutIsOnScreenStillPaysItOnce) {
    game.Launch();
    Home();
    WinALevel();
    NextSeason();
    game.TapWhenReady("Home/MissionPass");
    game.WaitForButton("ClaimAll/Claim");
    game.Kill();

    game.Launch();
    Home();
    // Claim was never tapped, yet the reward is there after the restart. Opening the pass must
    // then neither offer it again nor add to it.
    EXPECT_EQ(Count("magnet"), 1 + 3);
    OpenPass();
    EXPECT_FALSE(game.See().HasButton("ClaimAll/Claim"));
    EXPECT_EQ(Count("magnet"), 1 + 3);
}

}  // namespace

TEST(ShippedPass, OpensFromLevelTenAndTellsAPlayerBelowItHowFarThereIsToGo) {
    Journey game({.now = "2026-11-10T12:00:00Z"});
    // No remote values are set, so this is the pass that the game carries itself. Stored level 5
    // is too low for it.
    game.Set("level", 5);
    game.Launch();
    GoHome(game);
    game.TapWhenReady("Home/MissionPass");
    game.WaitForText("Reach level 10 to open");
    game.TapWhenReady("PassLocked/OK");
    game.WaitUntil("the panel to close", [](const View& view) { return !view.HasButton("PassLocked/OK"); });

    // Levels are stored from zero, so 9 is the tenth level and the pass opens.
    game.Set("level", 9);
    game.Relaunch();
    GoHome(game);
    game.TapWhenReady("Home/MissionPass");
    const View pass = game.WaitForButton("MissionPass/ClaimFree0");
    EXPECT_TRUE(pass.HasText("Meadow Pass"));
    // A little over 20 days remain until the month ends, and the label shows whole days.
    EXPECT_TRUE(pass.HasText("20 DAYS"));
}

TEST(PassDemonstration, ShowsThePassWinsALevelAndGivesThePassAway) {
    Journey game({.arguments = {"--scene", "pass-demo"}});
    game.BeginLaunch();
    game.TapWhenReady("PassDemo/MissionPass");
    game.TapWhenReady("MissionPass/ClaimFree0");
    // C and M are the scene's own counters: the free gift brings 50 coins, the premium one a
    // magnet, and the next free stage 75 more coins, which makes 125.
    game.WaitForText("C 50");
    game.TapWhenReady("MissionPass/Activate");
    EXPECT_TRUE(game.WaitForButton("PassShop/BuyPass").HasText("Free here"));
    // Buying is free in this scene, so the pass turns active without a payment to accept.
    game.TapWhenReady("PassShop/BuyPass");
    game.WaitForText("Pass Active!");
    game.TapWhenReady("MissionPass/ClaimPass0");
    game.WaitForText("C 50  M 1");
    game.TapWhenReady("MissionPass/Close");

    game.TapWhenReady("PassDemo/WinLevel");
    EXPECT_TRUE(game.See().HasText("LEVEL 11"));
    game.TapWhenReady("PassDemo/MissionPass");
    game.TapWhenReady("MissionPass/ClaimFree1");
    game.WaitForText("C 125  M 1");
}
