#include "support/Journey.h"

TEST(TimedEvents, RewardsLeftByAQuitReachTheHomeCounterOnceWhateverTheListSays) {
    Journey game;
    game.Remote({{"GameEvent", R"({"events": [)"}});
    game.Set("level", 1);
    game.Set("diamond", 4000);
    game.Set("GameEventOwedRewards", R"({"1": [{"name": "C", "amount": 321}, {"name": "H", "amount": 2}], "2": 5})");
    game.Launch();
    game.WaitUntil("the home screen",
                   [](const View& view) { return view.screen == "Home" || view.CanTap("Loading/Accept"); });
    if (game.See().screen != "Home") game.TapWhenReady("Loading/Accept");
    game.WaitForText("4321");

    game.Relaunch();
    game.WaitForScreen("Home");
    game.Wait(1);
    EXPECT_EQ(game.Get("diamond"), 4321);
    EXPECT_EQ(game.Get("hint"), 7);
}
