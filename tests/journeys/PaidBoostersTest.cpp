// What a booster costs is taken at a tap, and what it gives comes a moment later. The game may be paused or killed in
// between; these play such moments and check that the player keeps what was paid for.

#include <regex>

#include "support/Bot.h"
#include "support/SmallBoard.h"

namespace {

using testing::SizeIs;

/// The seconds that the clock shows.
int ClockOf(const View& view) {
    static const std::regex clock(R"((\d\d):(\d\d))");
    std::smatch parts;
    for (const std::string& text : view.texts) {
        if (std::regex_match(text, parts, clock)) return std::stoi(parts[1]) * 60 + std::stoi(parts[2]);
    }
    throw std::runtime_error("No clock is showing");
}

class PaidBoosters : public testing::Test {
protected:
    PaidBoosters() {
        game.Set("usedHint", 1);
        game.Set("usedFreeze", 1);
    }

    /// Pause, Home and Play again, with no kill in between.
    View GoHomeAndBack() {
        game.TapWhenReady("Pause/Home");
        game.WaitForButton("Home/Play");
        return bot.EnterLevel(0.5);
    }

    Journey game;
    Bot bot{game};
};

TEST_F(PaidBoosters, AFreezeGoesOnAfterPauseHomeAndPlayForTheTimeItHadLeft) {
    game.Set("level", 9);
    game.Set("gameData", SmallBoard{}.Text());
    game.Launch();
    bot.EnterLevel();
    game.Tap("Game/FreezeTime");
    game.Wait(3);
    game.Tap("Game/Pause");
    game.WaitForPopup("Pause");

    const int frozen = ClockOf(GoHomeAndBack());
    EXPECT_FALSE(game.See().CanTap("Game/FreezeTime"));
    // Seven seconds were left, and the restored clock waits a second before it runs.
    game.Wait(7.5);
    EXPECT_EQ(ClockOf(game.See()), frozen);
    EXPECT_FALSE(game.See().CanTap("Game/FreezeTime"));
    game.Wait(2);
    EXPECT_LT(ClockOf(game.See()), frozen);
    EXPECT_TRUE(game.See().CanTap("Game/FreezeTime"));
    EXPECT_EQ(game.Get("freeze"), 4);
    EXPECT_THAT(game.Heard().Events("UseFreeze"), SizeIs(1));
}

}  // namespace
