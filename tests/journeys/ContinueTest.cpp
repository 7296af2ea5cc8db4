/*
 * Lets levels run out of time and follows what the player can do next: continue for coins, give
 * up, restart or go on after a win. The helpers form a chain: SetUpPlayer prepares the settings
 * before Launch, RunOutOfTime leads from Home to the time-up popup, and GiveUp leads from there
 * back to Home. Recorded events are read and dropped before a step, so that the next reading holds
 * only what that step caused.
 */
#include "support/Bot.h"
#include "support/SmallBoard.h"

namespace {

using testing::SizeIs;

/// Loses a quick level to the clock.
View RunOutOfTime(Journey& game) {
    // The board must be stored before Play is tapped, as the level starts from it. The game has to
    // be at Home when this is called.
    game.Set("gameData", SmallBoard{.remainTime = 2}.Text());
    game.TapWhenReady("Home/Play");
    return game.WaitForButton("TimeUp/Coin");
}

void GiveUp(Journey& game) {
    // The popup may not take taps yet, so each look at the screen tries again until the fail popup
    // is there. This also works if that popup is already open.
    game.WaitUntil("the fail popup", [&](const View& view) {
        if (view.CanTap("TimeUp/NoThanks")) game.Tap("TimeUp/NoThanks");
        return view.HasPopup("Fail");
    });
    game.TapWhenReady("Fail/Home");
    game.WaitForButton("Home/Play");
}

/// Taps the same spot ten times, as fast as a finger can.
void Hammer(Journey& game, const std::string& button) {
    // The position is read once and tapped blindly. After the first tap the button may be gone,
    // and a tap by name would then be refused.
    const View::Button spot = game.WaitForButton(button).ButtonNamed(button);
    for (int i = 0; i < 10; ++i) game.Tap(spot.x, spot.y);
}

using StartsAndEnds = std::pair<std::vector<std::string>, std::vector<std::string>>;

/// Where the level starts and ends among those events were played from.
StartsAndEnds Places(const Overheard& heard) {
    // An event without a placement adds an empty string, so it still counts and makes the
    // comparison fail.
    const auto places = [&](const char* event) {
        std::vector<std::string> found;
        for (const Json& params : heard.Events(event)) found.push_back(params.value("param_placement", ""));
        return found;
    };
    return {places("level_start"), places("level_end")};
}

/// A player at that level who has seen today's offer.
void SetUpPlayer(Journey& game, int level) {
    game.Remote({});
    game.Set("level", level);
    // 1LL makes the shift a 64-bit one; a plain int could not hold it. The sum, about 5.25e18,
    // stays below the signed limit of about 9.22e18.
    game.Set("AutoShowSpecialOffer", std::to_string((1LL << 62) + 638456256000000000));
}

TEST(Continue, AContinueAndAClaimActOnceHoweverFastTheFinger) {
    Journey game;
    SetUpPlayer(game, 6);
    game.Set("diamond", 250);
    game.Launch();
    RunOutOfTime(game);
    // Hammer waits only until the button exists, not until it can be tapped, so the popup gets
    // time to settle.
    game.Wait(2);
    Hammer(game, "TimeUp/Coin");
    game.WaitUntil("the level to go on", [](const View& view) { return view.popups.empty(); });
    // One continue costs 100 of the 250 coins. A second tap that counted would leave 50 and a
    // count of 2.
    EXPECT_EQ(game.Get("diamond"), 150);
    EXPECT_EQ(game.Get("ContinueCount"), 1);

    Bot(game).Win();
    game.WaitForButton("StarMultiple/Claim");
    game.Wait(1);
    // The popup shows the level's stars above its instructions.
    const std::vector<std::string> texts = game.See().texts;
    const auto instructions = std::ranges::find(texts, "Stop the arrow to multiply your stars!");
    // The number is the text just before the instructions; if they came first, std::prev would
    // step out of the vector.
    ASSERT_NE(instructions, texts.begin());
    const int stars = std::stoi(*std::prev(instructions));
    // With zero stars, one claim and ten claims would give the same progress.
    ASSERT_GT(stars, 0);
    Hammer(game, "StarMultiple/Claim");
    game.WaitForButton("Clear/Home");
    EXPECT_EQ(game.Get("StarChestProgress"), stars);
}

TEST(Continue, TheOpeningsAndTheContinuesAreReportedAtTheirMilestones) {
    Journey game;
    SetUpPlayer(game, 6);
    // The counters are set just below their milestones: the next opening is the fifth, the next
    // continue the second.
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
    // The continued level is left through the pause, so the next round can start from Home with a
    // new short board.
    game.TapWhenReady("Pause/Home");
    game.WaitForButton("Home/Play");
    RunOutOfTime(game);
    game.TapWhenReady("TimeUp/Coin");
    game.WaitUntil("the level to go on", [](const View& view) { return view.popups.empty(); });
    heard = game.Heard();
    EXPECT_THAT(heard.Events("TimeUp_6"), SizeIs(0));
    EXPECT_THAT(heard.Events("Continue_3"), SizeIs(0));
    // The counters move on even where no event is sent: 4 and two openings make 6, 1 and two
    // continues make 3.
    EXPECT_EQ(game.Get("TimeUpCount"), 6);
    EXPECT_EQ(game.Get("ContinueCount"), 3);

    // Without the price the shop opens over the popup, which stays.
    game.TapWhenReady("Game/Pause");
    game.TapWhenReady("Pause/Home");
    game.WaitForButton("Home/Play");
    RunOutOfTime(game);
    game.TapWhenReady("TimeUp/Coin");
    // Two continues have left 50 of the 250 coins, less than the price of 100. The popups are
    // listed from the lowest to the topmost.
    EXPECT_EQ(game.WaitForPopup("Shop").popups, (std::vector<std::string>{"TimeUp", "Shop"}));
    game.TapWhenReady("Shop/Close");
    GiveUp(game);
    EXPECT_EQ(game.Get("ContinueCount"), 3);
}

TEST(Continue, EachWayIntoAndOutOfALevelSaysWhereItWasPlayedFrom) {
    Journey game;
    SetUpPlayer(game, 6);
    // No chest is ready after the win, so that the clear popup offers Next.
    game.Set("LevelChestReward", 2);
    game.Launch();
    game.Heard();

    RunOutOfTime(game);
    // The loss is already reported when the time-up popup opens, before the player has declined to
    // continue.
    EXPECT_EQ(Places(game.Heard()), (StartsAndEnds{{"play_home"}, {"time_up"}}));

    // Like GiveUp, but it stops at the fail popup, because the restart is chosen there.
    game.WaitUntil("the fail popup", [&](const View& view) {
        if (view.CanTap("TimeUp/NoThanks")) game.Tap("TimeUp/NoThanks");
        return view.HasPopup("Fail");
    });
    game.TapWhenReady("Fail/Restart");
    game.WaitForButton("StateBoosterSelect/Play");
    Overheard heard = game.Heard();
    EXPECT_THAT(heard.Events("Fail_Restart"), SizeIs(1));
    EXPECT_EQ(Places(heard).first, std::vector<std::string>{"replay"});

    Bot bot(game);
    bot.EnterLevel();
    // Drops the start of the level just entered, so that only the restart is heard below.
    game.Heard();
    game.TapWhenReady("Game/Pause");
    game.TapWhenReady("Pause/Restart");
    game.WaitForButton("StateBoosterSelect/Play");
    heard = game.Heard();
    EXPECT_THAT(heard.Events("Pause_Restart"), SizeIs(1));
    EXPECT_EQ(Places(heard).first, std::vector<std::string>{"restart"});

    bot.EnterLevel();
    game.Heard();
    // Ends the level by what the player holds and not by the clock, so the same popup opens but
    // the end is reported from another place.
    bot.Hold(7);
    game.WaitForButton("TimeUp/Coin");
    heard = game.Heard();
    // An ASSERT, because the next check reads the first event. The values are compared as texts,
    // the level as "6" and the lost game as "False".
    ASSERT_THAT(heard.Events("OutOfBox"), SizeIs(1));
    EXPECT_EQ(heard.Events("OutOfBox")[0]["Level"], "6");
    EXPECT_EQ(Places(heard).second, std::vector<std::string>{"out_of_box"});
    EXPECT_EQ(heard.Events("level_end")[0]["success"], "False");

    GiveUp(game);
    game.Set("gameData", SmallBoard{}.Text());
    bot.EnterLevel();
    bot.Win();
    game.WaitUntil("the clear popup", [&](const View& view) {
        // Which popups come between the win and Next can vary, so whichever is open is tapped
        // until Next is free.
        bot.TapAny(view, {"StarMultiple/Claim", "NewPack/OK", "Sandbox/Close"});
        return view.CanTap("Clear/Next");
    });
    game.Heard();
    game.Tap("Clear/Next");
    game.WaitForButton("StateBoosterSelect/Play");
    // Next starts a level but must not report a second end for the one already won.
    EXPECT_EQ(Places(game.Heard()), (StartsAndEnds{{"play_next"}, {}}));
}

}  // namespace
