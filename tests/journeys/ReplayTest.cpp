#include <fstream>
#include <sstream>

#include "support/Bot.h"
#include "support/SmallBoard.h"

namespace {

/// A level played from a saved board by recorded driver commands, which must leave the game with the board text in
/// replays/<name>.json. The board is laid out, not poured, so that a change to the pour leaves the replay alone.
struct Replay {
    std::string name;
    int level = 0;
    SmallBoard board;
    /// From the moment when the board has settled.
    std::vector<Json> commands;
};

std::ostream& operator<<(std::ostream& stream, const Replay& replay) {
    return stream << replay.name;
}

// The toys of a SmallBoard lie in rows of four; these are the pixels at which a finger picks them once they have
// settled, the back row first.
const Json first{"tap", 119, 578}, second{"tap", 221, 577}, third{"tap", 317, 585}, fourth{"tap", 418, 578};
const Json fifth{"tap", 120, 478}, sixth{"tap", 223, 474}, seventh{"tap", 317, 485}, eighth{"tap", 419, 479};
const Json ninth{"tap", 119, 379};
const Json pause{"tap", "Game/Pause"}, home{"tap", "Pause/Home"};

Json Wait(double seconds) {
    return Json{"wait", seconds};
}

const Replay replays[] = {
    {"APairAndTheHeldToysMateLeaveOneHeld",
     6,
     {.lying = {0, 1, 2, 0, 1, 3, 2, 4, 4}, .held = {3}},
     {first, fourth, Wait(1), sixth, second, Wait(2), pause, Wait(1)}},
    {"AHolderOfThreeKindsGoesHome",
     3,
     {.lying = {0, 1, 2, 0, 1, 3, 3, 2}},
     {first, second, third, Wait(0.5), eighth, Wait(3), pause, Wait(0.5), home, Wait(2)}},
    {"TheClockRunsOnlyWhileTheLevelShows",
     8,
     {.lying = {0, 0, 1, 1, 2, 2}, .remainTime = 40, .stars = 3},
     {third, Wait(5), pause, Wait(10), Json{"tap", "Pause/Continue"}, Wait(2), fourth, Wait(1), pause, Wait(0.5)}},
};

std::string Expected(const std::string& name) {
    const std::ifstream file(std::filesystem::path(OAKEN_REPLAYS) / (name + ".json"));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Play(const Replay& replay) {
    Journey game;
    game.Set("usedHint", 1);
    game.Set("usedFreeze", 1);
    game.Set("level", replay.level);
    game.Set("gameData", replay.board.Text());
    game.Launch();
    Bot(game).EnterLevel();
    for (const Json& command : replay.commands) game.Send(command);
    return game.Get("gameData").get<std::string>();
}

class Replays : public testing::TestWithParam<Replay> {};

TEST_P(Replays, EndInTheRecordedBoardByteForByteEveryTime) {
    const std::string once = Play(GetParam());
    EXPECT_EQ(once, Expected(GetParam().name)) << "The board that this replay ends with, to store if it is right:\n"
                                               << once;
    EXPECT_EQ(Play(GetParam()), once);
}

INSTANTIATE_TEST_SUITE_P(Recorded, Replays, testing::ValuesIn(replays),
                         [](const auto& replay) { return replay.param.name; });

}  // namespace
