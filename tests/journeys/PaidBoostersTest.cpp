// A booster is paid for at a tap and a match pays its stars, but what they give comes a moment later. The game may be
// paused or killed in between; these play such moments and check that the player keeps what was paid and earned.

#include "support/Bot.h"
#include "support/SmallBoard.h"

namespace {

using testing::SizeIs;

/// Level 33 takes both boosters before it begins; its own time is 285 s.
constexpr int boosterLevel = 32;
constexpr int boosterLevelTime = 285;
constexpr int extraTime = 60;
constexpr const char* magnetToggle = "StateBoosterSelect/Magnet";
constexpr const char* timeToggle = "StateBoosterSelect/TimeBooster";

class PaidBoosters : public testing::Test {
protected:
    PaidBoosters() {
        game.Set("usedHint", 1);
        game.Set("usedFreeze", 1);
    }

    /// Taps Pause as soon as the level takes it, which is the moment the pile has settled.
    void PauseAtOnce() {
        game.WaitUntil("the pause to be taken", [this](const View& view) {
            if (view.HasPopup("Pause")) return true;
            game.Tap("Game/Pause");
            return false;
        });
    }

    /// Pause, Home and Play again, with no kill in between.
    View GoHomeAndBack() {
        game.TapWhenReady("Pause/Home");
        game.WaitForButton("Home/Play");
        return bot.EnterLevel(0.5);
    }

    /// A toy of that type on the board.
    void TapOne(int type) {
        for (const Json& toy : game.See().objects) {
            if (toy["type"] != type || toy["x"].is_null() || toy["held"] == true) continue;
            return game.Tap(toy["x"], toy["y"]);
        }
    }

    /// Two toys of that type, as fast as a finger can; returns in the frame in which they form a pair.
    void TapPair(int type) {
        TapOne(type);
        TapOne(type);
    }

    /// The board as the game saves it when it is left.
    Json SaveByLeaving() {
        game.Foreground(false);
        return Saved();
    }

    Json Saved() {
        const Json text = game.Get("gameData");
        return text.is_string() && !text.get<std::string>().empty() ? Json::parse(text.get<std::string>()) : Json();
    }

    Journey game;
    Bot bot{game};
};

TEST_F(PaidBoosters, BoostersTakenAtPlayComeBackAfterAKillDuringTheDrop) {
    game.Set("level", boosterLevel);
    game.Launch();
    bot.EnterLevel(0, {magnetToggle, timeToggle});
    ASSERT_EQ(game.Get("magnet"), 2);
    game.Kill();

    game.Launch();
    EXPECT_EQ(game.Get("magnet"), 3);
    EXPECT_EQ(game.Get("timeBooster"), 3);
    EXPECT_EQ(game.Get("gameData"), "");
    // Given back once: the next start finds nothing more to return.
    game.Relaunch();
    EXPECT_EQ(game.Get("magnet"), 3);
}

TEST_F(PaidBoosters, BoostersInForceAreInTheSavedBoardBeforeAnyPause) {
    game.Set("level", boosterLevel);
    game.Launch();
    const std::size_t dropped = bot.EnterLevel(0, {magnetToggle, timeToggle}).objects.size();
    game.Wait(6);
    const std::size_t left = game.See().objects.size();
    ASSERT_LT(left, dropped);
    game.Kill();

    game.Launch();
    EXPECT_EQ(game.Get("magnet"), 2);
    EXPECT_EQ(game.Get("timeBooster"), 2);
    const View restored = bot.EnterLevel(0.5);
    EXPECT_THAT(restored.objects, SizeIs(left));
    EXPECT_NEAR(restored.ClockSeconds(), boosterLevelTime + extraTime, 4);
}

TEST_F(PaidBoosters, ALevelThatPlayDidNotPayForStartsWithoutTheBoostersStillPicked) {
    // Home's Play begins a new level at once when the saved board cannot be read, as when it was cut short.
    game.Set("level", boosterLevel);
    game.Set("magnetActive", 1);
    game.Set("timeActive", 1);
    game.Set("magnet", 3);
    game.Set("timeBooster", 3);
    game.Set("gameData", SmallBoard{}.Text().substr(0, 40));
    game.Launch();
    const View level = bot.EnterLevel(6);
    EXPECT_THAT(level.objects, SizeIs(2 * 42));
    EXPECT_LE(level.ClockSeconds(), boosterLevelTime);
    EXPECT_EQ(game.Get("magnet"), 3);
    EXPECT_EQ(game.Get("timeBooster"), 3);

    // What is picked still goes with the next level that Play begins, and is paid for there.
    game.TapWhenReady("Game/Pause");
    game.TapWhenReady("Pause/Restart");
    const View restarted = bot.EnterLevel(6);
    EXPECT_LT(restarted.objects.size(), level.objects.size());
    EXPECT_GT(restarted.ClockSeconds(), boosterLevelTime);
    EXPECT_EQ(game.Get("magnet"), 2);
    EXPECT_EQ(game.Get("timeBooster"), 2);
}

/// When the game is paused: as the icon takes off, or while the clock counts the minute up.
class ExtraTimeMoments : public PaidBoosters, public testing::WithParamInterface<bool> {};

TEST_P(ExtraTimeMoments, ExtraTimeOnItsWayToTheClockIsSavedWithTheClock) {
    game.Set("level", boosterLevel);
    game.Launch();
    bot.EnterLevel(0, {timeToggle});
    if (GetParam()) {
        game.WaitUntil("the clock to count up", [this](const View& view) {
            const int shown = view.ClockSeconds();
            if (shown <= boosterLevelTime) game.Wait(1.0 / 60);
            return shown > boosterLevelTime;
        });
    }
    ASSERT_LT(game.See().ClockSeconds(), boosterLevelTime + extraTime - 10);
    PauseAtOnce();
    EXPECT_NEAR(Saved()["remainTime"].get<double>(), boosterLevelTime + extraTime, 1);

    EXPECT_NEAR(GoHomeAndBack().ClockSeconds(), boosterLevelTime + extraTime, 1);
    EXPECT_EQ(game.Get("timeBooster"), 2);
}

INSTANTIATE_TEST_SUITE_P(InFlightAndCountingUp, ExtraTimeMoments, testing::Bool());

TEST_F(PaidBoosters, AFreezeGoesOnAfterPauseHomeAndPlayForTheTimeItHadLeft) {
    game.Set("level", 9);
    game.Set("gameData", SmallBoard{}.Text());
    game.Launch();
    bot.EnterLevel();
    game.Tap("Game/FreezeTime");
    game.Wait(3);
    game.Tap("Game/Pause");
    game.WaitForPopup("Pause");

    const int frozen = GoHomeAndBack().ClockSeconds();
    EXPECT_FALSE(game.See().CanTap("Game/FreezeTime"));
    // Seven seconds were left, and the restored clock waits a second before it runs.
    game.Wait(7.5);
    EXPECT_EQ(game.See().ClockSeconds(), frozen);
    EXPECT_FALSE(game.See().CanTap("Game/FreezeTime"));
    game.Wait(2);
    EXPECT_LT(game.See().ClockSeconds(), frozen);
    EXPECT_TRUE(game.See().CanTap("Game/FreezeTime"));
    EXPECT_EQ(game.Get("freeze"), 4);
    EXPECT_THAT(game.Heard().Events("UseFreeze"), SizeIs(1));
}

/// The game dies while a hint lifts its toys: left for another app first, or with no warning while it is in front.
class HintMoments : public PaidBoosters, public testing::WithParamInterface<bool> {};

TEST_P(HintMoments, AHintStillRisingWhenTheGameDiesEndsInTheHolder) {
    game.Set("level", 5);
    game.Set("gameData", SmallBoard{.lying = {0, 0, 1, 1}}.Text());
    game.Launch();
    bot.EnterLevel();
    game.Tap("Game/Hint");
    if (GetParam()) game.Foreground(false);
    game.Kill();

    game.Launch();
    game.Wait(1);
    EXPECT_EQ(game.Get("hint"), 4);
    EXPECT_THAT(bot.EnterLevel(1).objects, SizeIs(2));
}

INSTANTIATE_TEST_SUITE_P(LeftAndInFront, HintMoments, testing::Bool());

// Paid for at the tap, the freeze is in the board from that frame, as the hint is.
TEST_F(PaidBoosters, AFreezeGoesOnWhenTheGameDiesJustAfterTheTap) {
    game.Set("level", 9);
    game.Set("gameData", SmallBoard{}.Text());
    game.Launch();
    bot.EnterLevel();
    game.Tap("Game/FreezeTime");
    game.Wait(0.5);
    game.Kill();

    game.Launch();
    const int frozen = bot.EnterLevel(1).ClockSeconds();
    game.Wait(3);
    EXPECT_EQ(game.See().ClockSeconds(), frozen);
    EXPECT_EQ(game.Get("freeze"), 4);
}

/// A level is left in the frame in which a pair forms: the first of two pairs, or the last.
class PairMoments : public PaidBoosters, public testing::WithParamInterface<bool> {};

TEST_P(PairMoments, APairThatIsLeftBeforeItPaysItsStarsIsMatchedAgainAfterAKill) {
    const bool isLast = GetParam();
    game.Set("level", 5);
    game.Set("gameData", SmallBoard{.lying = {0, 0, 1, 1}}.Text());
    game.Launch();
    bot.EnterLevel();
    if (isLast) {
        TapPair(1);
        game.Wait(2);
    }
    TapPair(0);
    game.Foreground(false);
    game.Kill();

    game.Launch();
    if (isLast) {
        game.TapWhenReady("Home/Play");
        game.WaitUntil("the level to be won", [this](const View&) { return game.Get("level") == 6; });
        return;
    }
    bot.EnterLevel(2);
    const Json saved = SaveByLeaving();
    EXPECT_THAT(saved["dragableObjs"], SizeIs(2));
    EXPECT_EQ(saved["starCount"], 1);
}

INSTANTIATE_TEST_SUITE_P(FirstAndLast, PairMoments, testing::Bool());

TEST_F(PaidBoosters, APairLeftWithSixOthersInTheHolderIsMatchedAgainWithoutFillingIt) {
    // Six types are held; one twin makes a pair, and a seventh type goes in before that pair has paid.
    game.Set("level", 5);
    game.Set("gameData", SmallBoard{.lying = {1, 0, 0, 2, 3, 4, 5, 6}, .held = {1, 2, 3, 4, 5, 6}}.Text());
    game.Launch();
    bot.EnterLevel(1);
    TapOne(1);
    TapOne(0);
    ASSERT_THAT(Bot::Held(game.See()), SizeIs(6));
    game.Foreground(false);
    game.Kill();

    game.Launch();
    const View restored = bot.EnterLevel(2);
    EXPECT_FALSE(restored.HasPopup("TimeUp"));
    EXPECT_THAT(Bot::Held(restored), SizeIs(6));
    EXPECT_EQ(SaveByLeaving()["starCount"], 1);
}

TEST_F(PaidBoosters, StarsStillToFlyWhenTheGameIsLeftAreSavedWithTheOthers) {
    game.Set("level", 5);
    game.Set("gameData", SmallBoard{.lying = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4}}.Text());
    game.Launch();
    bot.EnterLevel();
    bot.Match(3);
    // The fourth match in a row pays four stars, which set off a tenth of a second apart.
    TapPair(game.See().objects[0]["type"]);
    game.Wait(0.45);
    const Json whileFlying = SaveByLeaving();
    game.Foreground(true);
    game.Wait(2);
    const Json landed = SaveByLeaving();
    EXPECT_EQ(whileFlying["starCount"], landed["starCount"]);
    EXPECT_EQ(whileFlying["dragableObjs"], landed["dragableObjs"]);
}

}  // namespace
