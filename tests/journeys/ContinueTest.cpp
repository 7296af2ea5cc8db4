#include "support/Bot.h"
#include "support/SmallBoard.h"

namespace {

using testing::SizeIs;

/// Loses a quick level to the clock.
View RunOutOfTime(Journey& game) {
    game.Set("gameData", SmallBoard{.remainTime = 2}.Text());
    game.TapWhenReady("Home/Play");
    return game.WaitForButton("TimeUp/Coin");
}

void GiveUp(Journey& game) {
    game.WaitUntil("the fail popup", [&](const View& view) {
        if (view.CanTap("TimeUp/NoThanks")) game.Tap("TimeUp/NoThanks");
        return view.HasPopup("Fail");
    });
    game.TapWhenReady("Fail/Home");
    game.WaitForButton("Home/Play");
}

TEST(Continue, TheOpeningsAndTheContinuesAreReportedAtTheirMilestones) {
    Journey game;
    game.Remote({});
    game.Set("level", 6);
    game.Set("AutoShowSpecialOffer", std::to_string((1LL << 62) + 638456256000000000));
    game.Set("TimeUpCount", 4);
    game.Set("ContinueCount", 1);
    game.Set("diamond", 250);
    game.Launch();
    game.Heard();

    // The fifth opening is a milestone, both among the events and among those that count installs.
    RunOutOfTime(game);
    game.TapWhenReady("TimeUp/Coin");
    game.WaitUntil("the level to go on", [](const View& view) { return view.popups.empty(); });
    Overheard heard = game.Heard();
    EXPECT_THAT(heard.Events("TimeUp_5"), SizeIs(1));
    EXPECT_THAT(heard.Events("TimeUp_5", "attribution"), SizeIs(1));
    EXPECT_THAT(heard.Events("Continue_2"), SizeIs(1));
    EXPECT_THAT(heard.Events("CoinContinue"), SizeIs(1));
    EXPECT_EQ(game.Get("diamond"), 150);

    // The sixth is not, nor is a third continue.
    game.TapWhenReady("Game/Pause");
    game.TapWhenReady("Pause/Home");
    game.WaitForButton("Home/Play");
    RunOutOfTime(game);
    game.TapWhenReady("TimeUp/Coin");
    game.WaitUntil("the level to go on", [](const View& view) { return view.popups.empty(); });
    heard = game.Heard();
    EXPECT_THAT(heard.Events("TimeUp_6"), SizeIs(0));
    EXPECT_THAT(heard.Events("Continue_3"), SizeIs(0));
    EXPECT_EQ(game.Get("TimeUpCount"), 6);
    EXPECT_EQ(game.Get("ContinueCount"), 3);

    // Without the price the shop opens over the popup, which stays.
    game.TapWhenReady("Game/Pause");
    game.TapWhenReady("Pause/Home");
    game.WaitForButton("Home/Play");
    RunOutOfTime(game);
    game.TapWhenReady("TimeUp/Coin");
    EXPECT_EQ(game.WaitForPopup("Shop").popups, (std::vector<std::string>{"TimeUp", "Shop"}));
    game.TapWhenReady("Shop/Close");
    GiveUp(game);
    EXPECT_EQ(game.Get("ContinueCount"), 3);
}

}  // namespace
