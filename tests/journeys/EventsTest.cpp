/*
 * Checks that remote event text which can't be read neither blocks play nor swallows rewards
 * already owed. Both tests write the remote text and any stored values before Launch, get past
 * loading through ArriveHome, and judge the game by its screens and storage.
 */
#include "support/Journey.h"

namespace {

// Either the home screen or the accept button ends the first wait, so this works whether or not a
// launch asks for acceptance.
void ArriveHome(Journey& game) {
    game.WaitUntil("the home screen",
                   [](const View& view) { return view.screen == "Home" || view.CanTap("Loading/Accept"); });
    if (game.See().screen != "Home") game.TapWhenReady("Loading/Accept");
    game.WaitForScreen("Home");
}

}  // namespace

TEST(TimedEvents, NoRemoteTextKeepsThePlayerFromALevel) {
    const std::string pass = R"({"key": "pass", "type": "missionpass"})";
    // Extremes as well as wrong types: 1e999 overflows a double, 2147483648 is one more than a
    // 32-bit int holds, and a loop of 0 hours never advances.
    const std::map<std::string, std::string> remotes[] = {
        {{"GameEvent", R"({"events": [)" + pass + R"(, 7, null, {"key": [], "type": {}}]})"},
         {"pass", R"({"startDate": 1e999, "endDate": "9999-12-31 12:59:59",
                      "loop": {"type": "day", "value": 2147483648, "delay": -0.0}})"}},
        {{"GameEvent", R"({"events": [)" + pass + "]}"},
         {"pass", R"({"startDate": "0001-01-01", "loop": {"type": "hour", "value": 0, "delay": 0}})"}},
        {{"GameEvent", std::string(100000, '[')}},
        {{"GameEvent", R"({"events": "every one"})"}},
    };
    for (const auto& remote : remotes) {
        Journey game;
        game.Remote(remote);
        game.Launch();
        ArriveHome(game);
        game.TapWhenReady("Home/Play");
        game.TapWhenReady("StateBoosterSelect/Play");
        game.WaitForScreen("Game");
    }
}

TEST(TimedEvents, RewardsLeftByAQuitReachTheHomeCounterOnceWhateverTheListSays) {
    Journey game;
    game.Remote({{"GameEvent", R"({"events": [)"}});
    game.Set("level", 1);
    game.Set("diamond", 4000);
    game.Set("GameEventOwedRewards", R"({"1": [{"name": "C", "amount": 321}, {"name": "H", "amount": 2}], "2": 5})");
    game.Launch();
    ArriveHome(game);
    game.WaitForText("4321");

    // Paying again on this launch would make 4000 + 321 + 321 = 4642.
    game.Relaunch();
    game.WaitForScreen("Home");
    game.Wait(1);
    EXPECT_EQ(game.Get("diamond"), 4321);
    EXPECT_EQ(game.Get("hint"), 7);
}
