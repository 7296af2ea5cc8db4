/*
 * Measures how long the loading screen holds the game when consent is open, the network is gone or
 * a service misbehaves, and then follows some screens reached from home. Settle stores the values
 * of a player who has been here before, and ExpectHomeAt launches and checks the moment of the
 * change, so stored values and troubles have to be set before it. The parameterised test goes on
 * to play a level, leave it and run out a clock, since trouble may show only after loading.
 */
#include <csignal>

#include "engine/core/DateTime.h"
#include "support/Bot.h"
#include "support/CloudServerProcess.h"
#include "support/SmallBoard.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// A player who is past the first-run panel and the tutorial.
void Settle(Journey& game) {
    // Zero is what the first-run panel leaves behind once it is accepted, and level 1 is the first
    // after the tutorial's 0. Call this before the launch that should find the values.
    game.Set("firstSplash", 0);
    game.Set("level", 1);
    game.Set("AutoShowSpecialOffer", Engine::DateTime(2024, 3, 10).PackedText());
}

/// Checks that the loading screen gives way within a tenth of a second of that time.
void ExpectHomeAt(Journey& game, double seconds) {
    // With 5 seconds expected, the screen must still be Loading at 4.9 and must be Home at 5.1, so
    // coming too early fails as well as coming too late.
    game.BeginLaunch();
    game.Wait(seconds - 0.1);
    EXPECT_EQ(game.See().screen, "Loading");
    game.Wait(0.2);
    EXPECT_EQ(game.See().screen, "Home");
}

TEST(Loading, ANewPlayerIsAskedOnceAndThenStartsInASecond) {
    Journey game;
    game.Set("level", 1);
    game.BeginLaunch();
    // Longer than a normal start takes, so what still holds the game is the unanswered panel.
    // Accepting it is not enough either: the consent form that follows has to be answered too.
    game.Wait(2);
    game.Tap("Loading/Accept");
    EXPECT_EQ(game.See().screen, "Loading");
    game.Tap("Sandbox/Decline");
    game.WaitForScreen("Home", 0.2);
    EXPECT_EQ(game.Get("firstSplash"), 0);

    game.Quit();
    // Nothing is asked in the second run, so loading takes its plain second.
    ExpectHomeAt(game, 1);
    game.WaitForButton("Home/Play", 0.4);
}

TEST(Loading, AnUnansweredConsentFormHoldsTheGameForFourSecondsAndStaysOpen) {
    Journey game;
    Settle(game);
    ExpectHomeAt(game, 5);
    // The form outlives the loading screen and can still be answered at home; the play button is
    // awaited after that.
    game.Tap("Sandbox/Accept");
    game.WaitForButton("Home/Play", 1);
}

TEST(Loading, AConsentFormThatCannotLoadHoldsTheGameForFourSeconds) {
    Journey game;
    Settle(game);
    // The same trouble costs nothing extra in LoadingInTrouble, where an earlier launch has
    // already gone through.
    game.Sandbox("consent", "noform");
    ExpectHomeAt(game, 5);
    game.WaitForButton("Home/Play", 1);
}

struct Trouble {
    const char* service;
    const char* outcome;
    // Seconds from the start of the launch to the home screen, met within a tenth.
    double homeAt;
};

// GoogleTest finds this by the type's namespace and uses it for the test names, such as
// "remote_slow". Each pair of service and outcome must therefore stay unique in the table.
void PrintTo(const Trouble& trouble, std::ostream* out) {
    *out << trouble.service << "_" << trouble.outcome;
}

class LoadingInTrouble : public testing::TestWithParam<Trouble> {};

// Each service in turn fails, stays silent or is cut off, from the launch on. Ads are asked for at every chance, and
// the second network is on, so that their failures are met as well.
TEST_P(LoadingInTrouble, ReachesHomeInTimeAndALevelCanBePlayedAndLeft) {
    const auto [service, outcome, homeAt] = GetParam();
    Journey game;
    Settle(game);
    game.Remote({{"TimeBetween2IntersGeneral", "0"}, {"AdmobDynamicFloor", R"({"enable":true})"}});
    // A first run with everything working, so that the trouble meets a player who has already been
    // through one start.
    game.Launch();
    game.Quit();

    // Compared as a string_view, because comparing two char pointers would compare addresses.
    // Being offline cuts the whole network, so the service is not used in this case.
    if (outcome == std::string_view("offline")) {
        game.Online(false);
    } else {
        game.Sandbox(service, outcome);
    }
    ExpectHomeAt(game, homeAt);

    Bot bot(game);
    bot.EnterLevel();
    bot.Match(1);
    game.TapWhenReady("Game/Pause");
    game.TapWhenReady("Pause/Home");
    game.WaitForButton("Home/Play");

    // Whatever the ads did, the game's time runs again: this level's clock runs out.
    game.Set("gameData", SmallBoard{.remainTime = 2}.Text());
    bot.EnterLevel(1);
    game.WaitForPopup("TimeUp", 5);
}

// A time of 1 means that the trouble does not delay the start at all, and 5 is the longest that
// loading waits. In between, slow remote values are waited for: still loading after 3 seconds,
// home by 3.2.
constexpr Trouble troubles[] = {
    {"all", "offline", 1},      {"all", "fail", 5},         {"all", "silent", 5},        {"all", "slow", 5},
    {"readiness", "fail", 5},   {"readiness", "silent", 5}, {"remote", "fail", 1},       {"remote", "slow", 3.1},
    {"remote", "silent", 5},    {"auth", "fail", 1},        {"auth", "silent", 1},       {"documents", "fail", 1},
    {"documents", "silent", 1}, {"functions", "fail", 1},   {"functions", "silent", 1},  {"analytics", "fail", 1},
    {"analytics", "silent", 1}, {"consent", "fail", 1},     {"consent", "silent", 5},    {"consent", "noform", 1},
    {"games", "fail", 1},       {"games", "silent", 1},     {"messaging", "fail", 1},    {"messaging", "silent", 1},
    {"identity", "fail", 1},    {"identity", "silent", 1},  {"store", "fail", 1},        {"store", "silent", 1},
    {"web", "fail", 1},         {"web", "silent", 1},       {"mediation", "fail", 1},    {"mediation", "silent", 1},
    {"banner", "fail", 1},      {"banner", "silent", 1},    {"interstitial", "fail", 1}, {"interstitial", "silent", 1},
    {"rewarded", "fail", 1},    {"rewarded", "silent", 1},  {"backfill", "fail", 1},     {"backfill", "silent", 1},
    {"audio", "fail", 1},       {"audio", "silent", 1},     {"offerwall", "fail", 1},    {"offerwall", "silent", 1},
};

INSTANTIATE_TEST_SUITE_P(, LoadingInTrouble, testing::ValuesIn(troubles), testing::PrintToStringParamName());

TEST(Loading, RemoteValuesThatComeAfterTheLoadingScreenStillSwitchTheOfferwallOn) {
    Journey game;
    Settle(game);
    game.Sandbox("cloud", "slow");
    ExpectHomeAt(game, 5);
    // Home came before the remote values did, so the button is missing at first. It is looked for
    // again after a level, on the return to the home screen.
    EXPECT_FALSE(game.See().HasButton("Home/OW"));
    game.Wait(5);

    Bot bot(game);
    bot.EnterLevel(1);
    game.TapWhenReady("Game/Pause");
    game.TapWhenReady("Pause/Home");
    game.TapWhenReady("Home/OW");
    game.WaitForText("Greet the squirrel");
}

TEST(Loading, TheAddressIsLookedUpOnTheServerThatTheGameIsPointedAt) {
    // Declared before the server that keeps its data there, so the folder is removed after the
    // server is gone.
    const TempFolder serverData;
    CloudServerProcess server(serverData.Path());
    Journey game({.arguments = {"--cloud", server.Url()}});
    game.Launch();
    EXPECT_EQ(game.Get("current_ip"), "127.0.0.1");

    server.Stop(SIGTERM);
    // With the server stopped the lookup must fail, and the planted value has to survive it
    // instead of being cleared.
    game.Set("current_ip", "203.0.113.9");
    game.Relaunch();
    EXPECT_EQ(game.Get("current_ip"), "203.0.113.9");
}

TEST(Leaderboard, TheFirstTapSignsInAndLaterRunsNeedNoSignIn) {
    Journey game;
    Settle(game);
    game.Launch();
    game.TapWhenReady("Home/Leaderboard");
    // Declining must not settle the matter: the next tap on the leaderboard has to offer the
    // sign-in again.
    game.TapWhenReady("Sandbox/Decline");
    game.TapWhenReady("Home/Leaderboard");
    game.TapWhenReady("Sandbox/Name");
    game.Type("Robin");
    game.Tap("Sandbox/Accept");
    game.Wait(0.5);
    EXPECT_FALSE(game.See().HasText("Robin"));

    Bot bot(game);
    bot.EnterLevel();
    bot.Win();
    game.Wait(3);
    game.Relaunch();
    game.TapWhenReady("Home/Leaderboard");
    const View board = game.WaitForText("Robin");
    // The board's texts come in order, so the one after the player's name is the score.
    // WaitForText returned this view because the name is in it, so the search finds it.
    EXPECT_EQ(*std::next(std::ranges::find(board.texts, "Robin")), "3");
    game.Tap("Sandbox/Close");

    game.Quit();
    game.Sandbox("games", "fail");
    game.Launch();
    game.Wait(0.2);
    // With the games service failing from the launch on, the stored sign-in flag has to drop to 0.
    EXPECT_EQ(game.Get("isLoginLB"), 0);
}

TEST(PrivacyPolicy, ScrollsToAMailLinkAndClosesBackToTheSettings) {
    Journey game;
    Settle(game);
    game.Launch();
    game.TapWhenReady("Home/Setting");
    game.TapWhenReady("Setting/PrivacyPolicy");
    // The link lies further down the page, so it must not be offered before the swipes have
    // brought it into sight.
    EXPECT_FALSE(game.WaitForText("What the game stores").HasButton("Policy/Link"));
    for (int swipe = 0; swipe < 3; ++swipe) game.Drag(270, 900, 270, 200);
    game.TapWhenReady("Policy/Link");
    // Only the beginning is compared, since the version and whatever follows it may change. %20 is
    // an encoded space and %0A a line break.
    EXPECT_THAT(game.Heard().links,
                ElementsAre(StartsWith(
                    "mailto:support@oakendrift.example?subject=Oaken%20Drift%20-%20Privacy%20Policy%20Question"
                    "&body=%0A%0A%0A%0A%0AApp%20name%3A%20Oaken%20Drift%0AVersion")));
    game.Tap("Policy/Close");

    game.TapWhenReady("Setting/PrivacyPolicy");
    game.WaitForText("What the game stores");
    // The second visit is closed with the back key, which must take away the policy alone and
    // leave the settings open beneath it.
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(game.See().CanTap("Setting/PrivacyPolicy"));
}

}  // namespace
