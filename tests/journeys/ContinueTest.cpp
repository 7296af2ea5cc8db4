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

/// Taps the same spot ten times, as fast as a finger can.
void Hammer(Journey& game, const std::string& button) {
    const View::Button spot = game.WaitForButton(button).ButtonNamed(button);
    for (int i = 0; i < 10; ++i) game.Tap(spot.x, spot.y);
}

/// A player at that level who has seen today's offer.
void SetUpPlayer(Journey& game, int level) {
    game.Remote({});
    game.Set("level", level);
    game.Set("AutoShowSpecialOffer", std::to_string((1LL << 62) + 638456256000000000));
}

TEST(Continue, AContinueAndAClaimActOnceHoweverFastTheFinger) {
    Journey game;
    SetUpPlayer(game, 6);
    game.Set("diamond", 250);
    game.Launch();
    RunOutOfTime(game);
    game.Wait(2);
    Hammer(game, "TimeUp/Coin");
    game.WaitUntil("the level to go on", [](const View& view) { return view.popups.empty(); });
    EXPECT_EQ(game.Get("diamond"), 150);
    EXPECT_EQ(game.Get("ContinueCount"), 1);

    Bot(game).Win();
    game.WaitForButton("StarMultiple/Claim");
    game.Wait(1);
    // The popup shows the level's stars above its instructions.
    const std::vector<std::string> texts = game.See().texts;
    const auto instructions = std::ranges::find(texts, "Stop the arrow to multiply your stars!");
    ASSERT_NE(instructions, texts.begin());
    const int stars = std::stoi(*std::prev(instructions));
    ASSERT_GT(stars, 0);
    Hammer(game, "StarMultiple/Claim");
    game.WaitForButton("Clear/Home");
    EXPECT_EQ(game.Get("StarChestProgress"), stars);
}

TEST(Continue, TheOpeningsAndTheContinuesAreReportedAtTheirMilestones) {
    Journey game;
    SetUpPlayer(game, 6);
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
