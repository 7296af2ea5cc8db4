#include "engine/core/DateTime.h"
#include "support/Bot.h"
#include "support/SmallBoard.h"

// What a won or a lost level earns and costs survives a kill at every moment of its ending: it is stored in the frame
// that ends the level or that takes the payment, and the popups that follow only show it.

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Two pairs, and 100 s on a clock that stands still: 2 stars for the matches and 4 for the time.
constexpr int levelStars = 2 + 4;

/// A stored count that was never written is 0.
int Count(Journey& game, const std::string& key) {
    const Json value = game.Get(key);
    return value.is_null() ? 0 : value.get<int>();
}

/// Taps through whatever stands between a launch and the home screen.
View GoHome(Journey& game) {
    return game.WaitUntil("the home screen", [&](const View& view) {
        for (const char* button : {"Sandbox/Close", "StateSpecialOffer/Close", "StatePiggyBank/Close",
                                   "StateEventOffer/Close", "MissionPass/Close"}) {
            if (view.CanTap(button)) {
                game.Tap(button);
                return false;
            }
        }
        return view.screen == "Home" && view.popups.empty() && view.CanTap("Home/Play");
    });
}

void KillAndComeBack(Journey& game) {
    game.Kill();
    game.Launch();
    GoHome(game);
}

/// A player who has seen today's offer, on levels whose clock stands still and whose matches pay one star each, so
/// that a win pays the same stars however long it takes. No interstitial comes in between unless a test asks for one.
class LevelEnd : public testing::Test {
protected:
    explicit LevelEnd(std::map<std::string, std::string> remote = {}) {
        remote.try_emplace("ShowTimer", "0");
        remote.try_emplace("EnableCombo", "0");
        remote.try_emplace("TimeBetween2IntersGeneral", "100000");
        game.Remote(remote);
        game.Set("AutoShowSpecialOffer", Engine::DateTime(2024, 3, 10).PackedText());
        game.Set("usedHint", 1);
        game.Set("usedFreeze", 1);
    }

    /// Enters a level of two pairs at that index and matches them.
    void Win(int level) {
        game.Set("level", level);
        game.Set("gameData", SmallBoard{.lying = {0, 0, 1, 1}}.Text());
        game.Launch();
        bot.EnterLevel(1);
        bot.Win();
    }

    /// What the win has stored for the player: the level, the star chest, the way to the next pack.
    std::array<int, 3> Stored() {
        return {Count(game, "level"), Count(game, "StarChestProgress"), Count(game, "levelProgressUnlockPack")};
    }

    void KillAndComeBack() { ::KillAndComeBack(game); }

    Journey game;
    Bot bot{game};
};

// ---- Case 1: the stars and the pack step

TEST_F(LevelEnd, APlainClaimOfTheStarsStoresThemWithTheStepTowardsThePack) {
    Win(2);
    const View multiplier = game.WaitForButton("StarMultiple/Claim");
    EXPECT_TRUE(multiplier.HasText(std::to_string(levelStars)));
    game.TapWhenReady("StarMultiple/Claim");
    game.WaitForButton("Clear/Home");
    EXPECT_EQ(Stored(), (std::array{3, levelStars, 1}));
}

TEST_F(LevelEnd, AKillWhileTheStarsWaitToBeMultipliedKeepsThemAndTheStepTowardsThePack) {
    Win(2);
    game.WaitForButton("StarMultiple/Claim");
    KillAndComeBack();
    EXPECT_EQ(Stored(), (std::array{3, levelStars, 1}));
    EXPECT_TRUE(game.See().HasText(fmt::format("{}/1000", levelStars)));
}

TEST_F(LevelEnd, AKillWhileThePiggyBankFillsKeepsTheStarsAndTheStepTowardsThePack) {
    Win(5);
    game.WaitForPopup("StatePiggyBankAnimation");
    game.Wait(1);
    KillAndComeBack();
    EXPECT_EQ(Stored(), (std::array{6, levelStars, 1}));
    EXPECT_EQ(Count(game, "PiggyBankProgress"), 50);
}

TEST_F(LevelEnd, AVideoAddsOnlyTheMultipliersExtraStarsToThoseTheWinStored) {
    Win(2);
    game.WaitForButton("StarMultiple/Claim");
    EXPECT_EQ(Count(game, "StarChestProgress"), levelStars);
    game.TapWhenReady("StarMultiple/MultipleClaim");
    game.TapWhenReady("Sandbox/Close");
    game.WaitForButton("Clear/Home");
    const int stars = Count(game, "StarChestProgress");
    EXPECT_EQ(stars % levelStars, 0);
    EXPECT_GE(stars, 2 * levelStars);
    EXPECT_LE(stars, 5 * levelStars);
    EXPECT_EQ(Count(game, "StarMultipleCount"), 3);
}

/// The stars that the star multiplier shows, above its instructions.
int ShownStars(const View& view) {
    const auto instructions = std::ranges::find(view.texts, "Stop the arrow to multiply your stars!");
    if (instructions == view.texts.begin() || instructions == view.texts.end()) throw std::runtime_error("No stars");
    return std::stoi(*std::prev(instructions));
}

TEST(LevelEndWithCombos, TheStarsOfACombosLastVolleyAreKeptWhenTheWinIsStoredBeforeTheyLand) {
    // Four quick matches pay 1, 2, 3 and 3 stars; the last three are still on their way when the level ends.
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "claimed");
        Journey game;
        game.Remote({{"ShowTimer", "0"}, {"EnableCombo", "1"}, {"TimeBetween2IntersGeneral", "100000"}});
        game.Set("AutoShowSpecialOffer", Engine::DateTime(2024, 3, 10).PackedText());
        game.Set("level", 2);
        game.Set("gameData", SmallBoard{.lying = {0, 0, 1, 1, 2, 2, 3, 3}}.Text());
        game.Launch();
        Bot bot(game);
        bot.EnterLevel(1);
        bot.Win();
        const int shown = ShownStars(game.WaitForButton("StarMultiple/Claim"));
        EXPECT_EQ(shown, 1 + 2 + 3 + 3 + 4);
        if (killed) {
            KillAndComeBack(game);
        } else {
            game.TapWhenReady("StarMultiple/Claim");
            game.WaitForButton("Clear/Home");
        }
        EXPECT_EQ(Count(game, "StarChestProgress"), shown);
    }
}

// ---- The other moments of a won level's ending

TEST_F(LevelEnd, AKillWhileTheClockTurnsIntoStarsKeepsThemAndTheCoinsForThePiggyBank) {
    Win(5);
    game.Wait(0.3);
    ASSERT_THAT(game.See().popups, IsEmpty());
    KillAndComeBack();
    EXPECT_EQ(Stored(), (std::array{6, levelStars, 1}));
    EXPECT_EQ(Count(game, "PiggyBankProgress"), 50);
}

TEST_F(LevelEnd, ALevelThatEarnsAPackAndIsKilledBeforeShowingItUnlocksItAtTheNextStart) {
    game.Set("levelProgressUnlockPack", 1);
    Win(2);
    game.WaitForButton("StarMultiple/Claim");
    KillAndComeBack();
    EXPECT_EQ(Count(game, "totalPack"), 1);
    EXPECT_EQ(Count(game, "levelProgressUnlockPack"), 0);
    EXPECT_EQ(Count(game, "NearestLevelUnlockPack"), 2);

    // It is unlocked once, and the next win steps towards the pack after it.
    game.Relaunch();
    GoHome(game);
    EXPECT_EQ(Count(game, "totalPack"), 1);
    game.Set("gameData", SmallBoard{.lying = {0, 0, 1, 1}}.Text());
    bot.EnterLevel(1);
    bot.Win();
    game.TapWhenReady("StarMultiple/Claim");
    EXPECT_THAT(game.WaitForButton("Clear/Home").popups, ElementsAre("Clear"));
    EXPECT_EQ(Count(game, "totalPack"), 1);
    EXPECT_EQ(Count(game, "levelProgressUnlockPack"), 1);
}

class LevelEndAfterAnAd : public LevelEnd {
protected:
    LevelEndAfterAnAd() : LevelEnd({{"TimeBetween2IntersGeneral", "0"}}) {}
};

TEST_F(LevelEndAfterAnAd, AKillDuringTheInterstitialAfterAWinKeepsTheWin) {
    Win(5);
    game.WaitUntil("the interstitial", [](const View& view) { return view.HasText("Advertisement"); });
    KillAndComeBack();
    EXPECT_EQ(Stored(), (std::array{6, levelStars, 1}));
    EXPECT_EQ(Count(game, "PiggyBankProgress"), 50);
    EXPECT_EQ(game.Get("gameData"), "");
}

/// A pass whose first stage is a welcome gift, and whose second asks for a won level.
class LevelEndInAPass : public LevelEnd {
protected:
    LevelEndInAPass()
        : LevelEnd({
              {"GameEvent", R"({"events": [{"key": "pass", "type": "missionpass"}]})"},
              {"pass", R"({"enable": true, "startDate": "2024-01-01", "loop": {"type": "month", "value": 1,
                "delay": 0}, "levelRequired": 2, "themes": [0, 1], "checkpoints": [
                {"checkpoint": {"missions": ["L,0"], "free": ["E,1"], "vip": ["E,2"]}},
                {"checkpoint": {"missions": ["L,1"], "free": ["M,3"], "vip": ["E,4"]}}]})"},
          }) {
        game.Set("magnet", 0);
    }
};

TEST_F(LevelEndInAPass, AKillBeforeTheClearPopupStillCountsTheWonLevelForThePass) {
    Win(3);
    game.WaitForButton("StarMultiple/Claim");
    KillAndComeBack();
    if (!game.See().CanTap("MissionPass/Close")) game.TapWhenReady("Home/MissionPass");
    game.WaitForButton("MissionPass/Close");
    game.Wait(3);
    ASSERT_TRUE(game.See().CanTap("MissionPass/ClaimFree1"));
    game.Tap("MissionPass/ClaimFree1");
    game.Wait(3);
    EXPECT_EQ(Count(game, "magnet"), 3);
}

// ---- Case 5: the coin continue

class CoinContinue : public LevelEnd {
protected:
    CoinContinue() : LevelEnd({{"ShowTimer", "1"}, {"EnableCombo", "1"}}) {
        game.Set("level", 6);
        game.Set("diamond", 250);
    }

    /// Loses a quick level to the clock, or by a full holder.
    void Lose(bool toTheClock) {
        const SmallBoard fillsUp{.lying = {0, 1, 2, 3, 4, 5, 6, 5, 6}, .held = {0, 1, 2, 3, 4}};
        game.Set("gameData", toTheClock ? SmallBoard{.remainTime = 2}.Text() : fillsUp.Text());
        game.Launch();
        GoHome(game);
        game.TapWhenReady("Home/Play");
        if (!toTheClock) {
            bot.EnterLevel(1);
            ASSERT_EQ(Bot::Held(game.See()).size(), 5u);
            bot.Hold(7);
        }
        game.WaitForButton("TimeUp/Coin");
        game.Wait(1);
    }
};

TEST_F(CoinContinue, AKillBetweenThePaymentAndTheContinueGivesTheCoinsBack) {
    for (const bool toTheClock : {true, false}) {
        SCOPED_TRACE(toTheClock ? "time up" : "out of space");
        Lose(toTheClock);
        game.Tap("TimeUp/Coin");
        EXPECT_EQ(Count(game, "diamond"), 150);
        // The continue comes 0.4 s after the tap, and for a full holder the toys fly back 0.3 s after that.
        game.Wait(toTheClock ? 0.2 : 0.5);
        const View between = game.See();
        ASSERT_TRUE(toTheClock ? between.HasPopup("TimeUp") : Bot::Held(between).size() == 7);
        KillAndComeBack();
        EXPECT_EQ(Count(game, "diamond"), 250);
        EXPECT_EQ(Count(game, "ContinueCount"), toTheClock ? 1 : 2);
        EXPECT_EQ(game.Get("gameData"), "");
        game.Relaunch();
        GoHome(game);
        EXPECT_EQ(Count(game, "diamond"), 250) << "given back once";
        game.Quit();
    }
}

TEST_F(CoinContinue, OnceTheLevelGoesOnTheContinueIsPaidForGoodAndTheLevelIsSavedWithIt) {
    // The loss emptied the saved board, so a kill straight after the continue must not take the level with it.
    for (const bool toTheClock : {true, false}) {
        for (const bool paused : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", toTheClock ? "time up" : "out of space", paused ? "paused" : "killed"));
            Lose(toTheClock);
            game.Tap("TimeUp/Coin");
            game.WaitUntil("the level to go on", [](const View& view) { return view.popups.empty(); });
            game.Wait(1);
            const View goingOn = game.See();
            EXPECT_THAT(Bot::Held(goingOn), IsEmpty());
            if (paused) {
                game.Tap("Game/Pause");
                game.Wait(1);
            }
            KillAndComeBack();
            EXPECT_EQ(Count(game, "diamond"), 150);
            EXPECT_NE(game.Get("gameData"), "");
            // The same toys, with the continue's time and an empty holder.
            game.TapWhenReady("Home/Play");
            const View level = bot.EnterLevel(2);
            EXPECT_EQ(level.objects.size(), goingOn.objects.size());
            EXPECT_THAT(level.popups, IsEmpty());
            EXPECT_THAT(Bot::Held(level), IsEmpty());
            game.Set("diamond", 250);
            game.Quit();
        }
    }
}

}  // namespace
