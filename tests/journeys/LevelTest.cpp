/*
 * Plays whole levels through the game's own screen and checks what a player would see, what the
 * game reports and what it stores. A test first writes stored values, then launches, since the
 * launch has to find them; after that the bot or plain taps make the moves. Many cases put a
 * SmallBoard's text into gameData, so that a level opens on a few known toys, with a chosen holder
 * and clock. Results are read from a View, from the overheard events and sounds, and from stored
 * keys. Level numbers are stored from zero, so 0 is the tutorial.
 */
#include <set>

#include "support/Bot.h"
#include "support/SmallBoard.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Level : public testing::Test {
protected:
    // With both lessons marked as learned, levels 4 and 9 start unlocked. Tests about the lessons
    // set one of these back to 0 before they enter.
    Level() {
        game.Set("usedHint", 1);
        game.Set("usedFreeze", 1);
    }

    View Enter(int level) {
        game.Set("level", level);
        game.Launch();
        return bot.EnterLevel();
    }

    // The board has to be stored before the other overload launches the game. The level still
    // matters beside the board: it decides, for instance, which number the events carry.
    View Enter(int level, const SmallBoard& board) {
        game.Set("gameData", board.Text());
        return Enter(level);
    }

    /// Returns what it tapped.
    Json TapType(int type) {
        // The view is a snapshot, so the returned toy keeps the place it had before the tap, and a
        // test can tap there again. Toys whose x is null have no point to tap and are passed over.
        // If no toy of the type is left, the exception fails the test at once.
        const View view = game.See();
        for (const Json& toy : view.objects) {
            if (toy["type"] != type || toy["x"].is_null()) continue;
            game.Tap(toy["x"], toy["y"]);
            return toy;
        }
        throw std::runtime_error("No such toy is in sight");
    }

    // Expects a popup with the TimeUp/Coin button to be open or about to open; running out of time
    // and running out of space both lead to it. The diamonds are stored first so that the continue
    // can be paid for.
    void PayToContinue() {
        game.Set("diamond", 100);
        game.TapWhenReady("TimeUp/Coin");
        game.WaitUntil("the popup closes", [](const View& view) { return view.popups.empty(); });
    }

    /// The board as the game saves it when it is left.
    Json SaveByLeaving() {
        // The app stays in the background afterwards, so callers do this last or kill the game
        // next. A finished level leaves gameData empty, which holds no board to parse.
        game.Foreground(false);
        return Json::parse(game.Get("gameData").get<std::string>());
    }

    // Declared before the bot, which is built on it: members are initialised in order of
    // declaration.
    Journey game;
    Bot bot{game};
};

class EveryLevel : public Level, public testing::WithParamInterface<int> {};

TEST_P(EveryLevel, CanBeWonByLookingAndTapping) {
    const int level = GetParam();
    // Gives every level its own starting point, 20 for level 0, 51 for level 1, 82 for level 2.
    // The integer division below raises totalPack by one every four levels: 0 for levels 0 to 3, 1
    // for 4 to 7 and 5 for level 20.
    game.Set("startIndex", 20 + 31 * level);
    game.Set("totalPack", level / 4);
    constexpr std::size_t firstSizes[] = {6, 20, 32, 52, 72};
    // The table is read only below level 5, which keeps the index in range; from there on a level
    // has 84 toys.
    EXPECT_EQ(Enter(level).objects.size(), level < 5 ? firstSizes[level] : 84);

    bot.Win();
    // The condition acts as well as looks: if something with a Sandbox/Close button comes up after
    // the win, it is closed so that the wait can go on. The stored level moving up by one is the
    // sign that the win was counted.
    game.WaitUntil("the level is counted", [&](const View& view) {
        if (view.CanTap("Sandbox/Close")) game.Tap("Sandbox/Close");
        return game.Get("level") == level + 1;
    });
    const Overheard heard = game.Heard();
    EXPECT_EQ(heard.Events("CompleteLeve" + std::to_string(level)).size(), 1u);
    // The milestone counts levels from one, so level 9 looks for CompleteLevel_10 and level 14 for
    // CompleteLevel_15. Those are the two that have to reach "attribution"; the other levels run
    // here must send nothing there.
    const std::string milestone = "CompleteLevel_" + std::to_string(level + 1);
    EXPECT_EQ(heard.Events(milestone, "attribution").size(), level == 9 || level == 14 ? 1u : 0u);
}

// The end of the range is excluded, so levels 0 to 20 are played.
INSTANTIATE_TEST_SUITE_P(Indexes, EveryLevel, testing::Range(0, 21));

TEST_F(Level, TheTutorialExplainsPraisesAndIsNeverSaved) {
    // A saved board is planted on purpose. Finding the tutorial's six toys below shows that it was
    // ignored, and the empty gameData at the end shows that it was cleared as well.
    game.Set("gameData", SmallBoard().Text());
    const View start = Enter(0);
    EXPECT_EQ(start.objects.size(), 6u);
    const Overheard heard = game.Heard();
    EXPECT_EQ(heard.Events("StartTutorial").size(), 1u);
    EXPECT_EQ(heard.Events("PlayWithInternet").size(), 1u);
    EXPECT_TRUE(start.HasText("Tap two identical objects to match!"));

    bot.Match(1);
    game.WaitForText("Great!");
    game.WaitForText("Match all objects to win the level!");
    game.Foreground(false);
    EXPECT_EQ(game.Get("gameData"), "");
}

TEST_F(Level, AGameKilledAfterAPauseComesBackWithItsBoardHolderClockAndStars) {
    Enter(3);
    bot.Match(3);
    bot.Hold(2);
    game.Wait(4);
    // Taken before the pause, so that it shows the board, holder and clock that have to come back.
    const View before = game.See();
    game.Tap("Game/Pause");
    game.Wait(1);
    // The pause itself has to save: the game is killed next and gets no chance to do so on the way
    // out.
    const Json saved = Json::parse(game.Get("gameData").get<std::string>());
    ASSERT_GT(saved["starCount"], 0);
    game.Kill();

    game.Launch();
    const View after = bot.EnterLevel(0.5);
    ASSERT_EQ(after.objects.size(), before.objects.size());
    // A view has places on the screen only, so the positions in space are compared between two
    // saves. The views taken earlier are snapshots and stay usable after the app is left.
    const Json again = SaveByLeaving();
    for (std::size_t i = 0; i < before.objects.size(); ++i) {
        for (const char* key : {"type", "model", "held"}) EXPECT_EQ(after.objects[i][key], before.objects[i][key]);
        for (const char* key : {"posx", "posy", "posz"}) {
            // Toys are matched by index, which relies on the saved order surviving the relaunch.
            // The tolerance leaves room for toys that shift a little after the board is rebuilt.
            EXPECT_NEAR(again["dragableObjs"][i][key], saved["dragableObjs"][i][key], 0.3);
        }
    }
    EXPECT_EQ(after.ClockSeconds(), before.ClockSeconds());
    EXPECT_TRUE(after.HasText(saved["starCount"].dump()));
}

TEST_F(Level, AStartWithoutANetworkIsReportedSo) {
    // Has to come before Enter, because the report is made as the level starts.
    game.Online(false);
    Enter(1);
    const Overheard heard = game.Heard();
    EXPECT_EQ(heard.Events("PlayWithoutInternet").size(), 1u);
    EXPECT_THAT(heard.Events("PlayWithInternet"), IsEmpty());
}

TEST_F(Level, ADamagedSavedBoardGivesAFreshLevel) {
    // Type 1 has no partner, so this board could not be cleared. Twenty toys is the size of a
    // fresh level 1; the saved board would have shown three.
    EXPECT_EQ(Enter(1, {.lying = {0, 0, 1}}).objects.size(), 20u);
}

TEST_F(Level, AMatchedPairCannotBeTakenAgain) {
    Enter(5, {.lying = {0, 0, 1, 1}});
    TapType(0);
    game.Wait(0.5);
    // This completes the pair. The next tap goes to the very place where the toy lay, while it is
    // already on its way to the holder.
    const Json second = TapType(0);
    game.Tap(second["x"], second["y"]);
    // Along the holder, while the two fly together.
    for (int x = 30; x < 170; x += 20) game.Tap(x, 745);
    game.Wait(1);
    // Two whooshes stand for the two toys taken; a third would mean that one of the extra taps
    // took something. Two of the four toys must remain.
    EXPECT_THAT(game.Heard().sounds, Contains("Short_Whoosh_1").Times(2));
    EXPECT_EQ(game.See().objects.size(), 2u);
}

TEST_F(Level, ATouchTakesTheToyWhereItEndsUnlessItBeganOnAButton) {
    // Neighbours differ in type, so the type found in the holder tells which of the two was taken.
    const View view = Enter(5, {.lying = {0, 1, 0, 1}});
    const Json& first = view.objects[0];
    const Json& second = view.objects[1];
    const View::Button& pause = view.ButtonNamed("Game/Pause");
    // The first drag begins on a button and ends on a toy; the second begins on a toy and ends
    // away from it. Neither may take anything.
    game.Drag(pause.x, pause.y, first["x"], first["y"]);
    game.Drag(first["x"], first["y"], 270, 200);
    EXPECT_THAT(Bot::Held(game.See()), IsEmpty());

    game.Drag(first["x"], first["y"], second["x"], second["y"]);
    const std::vector<Json> held = Bot::Held(game.See());
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0]["type"], 1);
}

TEST_F(Level, QuickMatchesPayMoreStarsUntilTheComboDrains) {
    Enter(5, {.lying = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4}});
    // Three quick matches pay 1, 2 and 3 stars and leave the combo at X4. It still stands after
    // 5.5 seconds and is gone a second later, so the fourth match pays 1 again, 7 in total. The
    // fifth pair stays on the board, because a won level would leave no save to read.
    bot.Match(3);
    game.WaitForText("X4");
    game.Wait(5.5);
    EXPECT_TRUE(game.See().HasText("X4"));
    game.Wait(1);
    EXPECT_TRUE(game.See().HasText("X1"));
    bot.Match(1);
    game.Wait(1);
    EXPECT_EQ(SaveByLeaving()["starCount"], 1 + 2 + 3 + 1);
}

TEST_F(Level, AClearPaysAStarForEachHalfMinuteAndMovesOnToOtherToys) {
    Enter(1, {.remainTime = 70});
    bot.Win();
    // Going back while the win plays out must not open the pause popup.
    game.Back();
    game.Wait(3);
    EXPECT_FALSE(game.See().HasPopup("Pause"));
    // One star for the only match and three for the time: between 60 and 70 seconds are left, and
    // the half-minute that has begun counts in full.
    EXPECT_EQ(game.Get("StarChestProgress"), 1 + 3);
    EXPECT_EQ(game.Get("startIndex"), 20 + 7);
    EXPECT_EQ(game.Get("levelProgressUnlockPack"), 1);
    EXPECT_EQ(game.Get("gameData"), "");

    // Its duration is the time that was left, and the level's end counts the time used of the level's own.
    const Overheard heard = game.Heard();
    const std::vector<Json> sizes = heard.Events("Level10ObjectsComplete");
    ASSERT_EQ(sizes.size(), 1u);
    // The duration is sent as text, unlike param_time below, which is a number.
    const double left = std::stod(sizes[0]["Duration"].get<std::string>());
    EXPECT_GT(left, 60);
    EXPECT_LT(left, 70);
    const std::vector<Json> ends = heard.Events("level_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["level_name"], "2");
    EXPECT_EQ(ends[0]["success"], "True");
    // 510 seconds is the level's own time, not the 70 that the board was given: with 68.5 left,
    // the event has to say 441.5. The name "2" counts from one, for stored level 1.
    EXPECT_NEAR(ends[0]["param_time"].get<double>(), 510 - left, 0.01);
    EXPECT_EQ(heard.Events("Clear").size(), 1u);
}

TEST_F(Level, TheClockTicksOutOnceAndAContinueGivesAMinute) {
    Enter(5, {.remainTime = 12});
    // Three seconds longer than the clock has left, so a second time-up or further ticks would be
    // caught too.
    game.Wait(15);
    const Overheard heard = game.Heard();
    EXPECT_THAT(heard.sounds, Contains("Clock").Times(6));
    ASSERT_EQ(heard.Events("TimeUp").size(), 1u);
    // This event carries the stored number, counted from zero, unlike level_name in level_end.
    EXPECT_EQ(heard.Events("TimeUp")[0]["Level"], "5");
    EXPECT_EQ(game.Get("gameData"), "");
    EXPECT_TRUE(game.See().HasText("Time's Up!"));

    PayToContinue();
    game.Wait(3);
    // A minute less the three seconds waited, with room for the time the popup took to close.
    EXPECT_NEAR(game.See().ClockSeconds(), 57, 2);
    bot.Win();
}

TEST_F(Level, SevenDifferentToysLoseTheLevelOnceAndAContinueThrowsThemBack) {
    // Five held types and two more taps make seven different toys and a full holder. Each type is
    // on the board twice, held ones included, so the level can still be won once the holder is
    // thrown back.
    Enter(5, {.lying = {0, 1, 2, 3, 4, 5, 6, 5, 6}, .held = {0, 1, 2, 3, 4}, .remainTime = 15});
    TapType(5);
    EXPECT_FALSE(game.See().CanTap("Game/Hint"));
    TapType(6);
    // As long as the clock had left. No TimeUp event may follow, which shows that the clock
    // stopped with the loss.
    game.Wait(15);
    const Overheard heard = game.Heard();
    EXPECT_THAT(heard.sounds, Contains("ClockEnd").Times(1));
    EXPECT_THAT(heard.Events("TimeUp"), IsEmpty());
    EXPECT_EQ(game.Get("gameData"), "");
    EXPECT_TRUE(game.See().HasText("Out of Space!"));

    PayToContinue();
    game.Wait(1);
    EXPECT_THAT(Bot::Held(game.See()), IsEmpty());
    bot.Win();
}

TEST_F(Level, AHolderThatFillsAsTheAppIsLeftIsStillFullAfterAKill) {
    Enter(5, {.lying = {0, 1, 2, 3, 4, 5, 6, 5, 6}, .held = {0, 1, 2, 3, 4}});
    TapType(5);
    TapType(6);
    // There is no wait after the last tap, so the save has to count toys that are still flying as
    // held. A toy without the isHold key counts as not held.
    const Json saved = SaveByLeaving();
    EXPECT_EQ(std::ranges::count_if(saved["dragableObjs"], [](const Json& toy) { return toy.value("isHold", false); }),
              7);
    game.Kill();

    game.Launch();
    bot.EnterLevel(0.5);
    game.WaitForText("Out of Space!");
    EXPECT_EQ(game.Get("gameData"), "");
}

TEST_F(Level, TheLastPairInTheLastMomentWinsAndNothingElseHappens) {
    Enter(5, {.lying = {0}, .held = {0}, .remainTime = 8});
    while (game.See().ClockSeconds() > 0) game.Wait(1.0 / 60);
    // The clock already reads 0 here, but the level is not lost yet: the last toy is taken within
    // the final second.
    game.Wait(0.85);
    TapType(0);
    game.Tap("Game/Hint");
    game.Wait(1);
    EXPECT_EQ(game.Get("level"), 6);
    // The key was never stored, so the hint tapped after the winning toy was not spent.
    EXPECT_EQ(game.Get("hint"), nullptr);
    EXPECT_THAT(game.Heard().sounds, Not(Contains("ClockEnd")));
}

TEST_F(Level, AHintCompletesTheSmallestHeldTypeOrFindsAWholePair) {
    game.Set("UseHintCount", 1);
    Enter(4, {.lying = {3, 1, 2, 2}, .held = {3, 1}});
    // The holder starts with types 3 and 1. The first hint completes type 1 and leaves one toy, of
    // type 3; the second completes type 3 and leaves none. The third then has to find the pair of
    // type 2 on the board, which wins the level.
    for (const std::size_t held : {1, 0}) {
        game.Tap("Game/Hint");
        game.Wait(1);
        const std::vector<Json> holder = Bot::Held(game.See());
        ASSERT_EQ(holder.size(), held);
        EXPECT_TRUE(holder.empty() || holder[0]["type"] == 3);
    }
    game.Tap("Game/Hint");
    game.Wait(1);
    EXPECT_EQ(game.Get("level"), 5);
    // Three hints were spent from a stock of five. UseHintCount began at 1, so the uses bring it
    // to 2, 3 and 4, and the report for 3 goes out once.
    EXPECT_EQ(game.Get("hint"), 2);
    const Overheard heard = game.Heard();
    EXPECT_EQ(heard.Events("UseHint").size(), 3u);
    EXPECT_EQ(heard.Events("use_hint_3").size(), 1u);
}

TEST_F(Level, NoPauseComesBetweenAHintAndTheMatchThatEndsTheLevel) {
    Enter(5, {.lying = {0, 0}});
    game.Tap("Game/Hint");
    // Back and the pause button are both tried at once, while the hint is still fetching the last
    // pair.
    game.Back();
    game.Tap("Game/Pause");
    game.WaitUntil("the level is won", [](const View& view) { return !view.popups.empty(); });
    // ElementsAre accepts this one popup and no other, so a pause popup underneath would fail the
    // test as well.
    EXPECT_THAT(game.See().popups, ElementsAre("StatePiggyBankAnimation"));
}

TEST_F(Level, AFreezeStopsTheClockForTenSeconds) {
    Enter(9, {});
    game.Tap("Game/FreezeTime");
    const int frozen = game.See().ClockSeconds();
    game.Wait(9.9);
    EXPECT_EQ(game.See().ClockSeconds(), frozen);
    EXPECT_FALSE(game.See().CanTap("Game/FreezeTime"));
    // Twelve seconds have passed since the freeze, ten of them frozen, so the clock is about two
    // seconds further on.
    game.Wait(2.1);
    EXPECT_NEAR(game.See().ClockSeconds(), frozen - 2, 1);
    EXPECT_TRUE(game.See().CanTap("Game/FreezeTime"));
    EXPECT_EQ(game.Get("freeze"), 4);
    EXPECT_EQ(game.Heard().Events("UseFreeze").size(), 1u);
}

TEST_F(Level, TheMagnetTakesFiveWholeTypesAndExtraTimeAddsAMinute) {
    game.Set("level", 32);
    game.Launch();
    const auto typesOf = [](const View& view) {
        // Kept as a multiset, because the number of toys of a type matters and the difference
        // below needs sorted input.
        std::multiset<int> types;
        for (const Json& toy : view.objects) types.insert(toy["type"].get<int>());
        return types;
    };
    const std::multiset<int> dropped =
        typesOf(bot.EnterLevel(0, {"StateBoosterSelect/Magnet", "StateBoosterSelect/TimeBooster"}));
    game.Wait(6);
    const View view = game.See();

    const std::multiset<int> left = typesOf(view);
    std::set<int> taken;
    // If only some toys of a type were gone, the type would be in the difference and still be in
    // left, and the check below would fail. The set folds the copies, so its size is the number of
    // types taken.
    std::ranges::set_difference(dropped, left, std::inserter(taken, taken.end()));
    EXPECT_EQ(taken.size(), 5u);
    for (const int type : taken) EXPECT_TRUE(type != 0 && !left.contains(type));
    // The level's 285 seconds and the booster's 60 make 345. The tolerance is smaller than the six
    // seconds waited, so the clock may not have run through that whole wait.
    EXPECT_NEAR(view.ClockSeconds(), 285 + 60, 3);
    EXPECT_EQ(game.Get("magnet"), 2);
    EXPECT_EQ(game.Get("timeBooster"), 2);
    const Overheard heard = game.Heard();
    EXPECT_EQ(heard.Events("Use_Magnet").size(), 1u);
    EXPECT_EQ(heard.Events("Use_ExtraTime").size(), 1u);
}

// One booster's lesson: the level that gives it, the key that turns from 0 to 1 once it is
// learned, the key of the booster's stock, and the seconds on the clock while the lesson holds it.
struct BoosterLesson {
    int level = 0;
    const char* learnedKey = nullptr;
    const char* stockKey = nullptr;
    int seconds = 0;
};

class BoosterLessons : public Level, public testing::WithParamInterface<BoosterLesson> {};

TEST_P(BoosterLessons, LockTheBoardAndTheClockUntilTheBoosterIsUsed) {
    const BoosterLesson& lesson = GetParam();
    game.Set(lesson.learnedKey, 0);
    const View start = Enter(lesson.level);
    // A tap in the middle of the pile takes nothing while the lesson is on. The clock is checked
    // on the view from entering, where it must still show the level's full time.
    game.Tap(270, 480);
    EXPECT_THAT(Bot::Held(game.See()), IsEmpty());
    EXPECT_EQ(start.ClockSeconds(), lesson.seconds);

    bot.Match(2);
    EXPECT_EQ(game.Get(lesson.learnedKey), 1);
    // One booster of five is gone, so the lesson was passed by using it.
    EXPECT_EQ(game.Get(lesson.stockKey), 4);
}

INSTANTIATE_TEST_SUITE_P(HintAndFreeze, BoosterLessons,
                         testing::Values(BoosterLesson{4, "usedHint", "hint", 400},
                                         BoosterLesson{9, "usedFreeze", "freeze", 345}),
                         [](const auto& info) { return std::string(info.param.stockKey); });

TEST_F(Level, ABoosterTutorialIsSkippedWithoutStock) {
    game.Set("usedFreeze", 0);
    game.Set("freeze", 0);
    EXPECT_FALSE(Enter(9).HasTextWith("Tap Freeze"));
    // Holding a toy proves that the board is not locked. The lesson is unlearned here, but with no
    // stock the player could not have completed it.
    bot.Hold(1);
}

class AnyScreen : public testing::TestWithParam<const char*> {};

TEST_P(AnyScreen, ThePileComesToRestBetweenTheTopBarAndTheHolder) {
    // The size is a launch argument, so the test builds its own game instead of using the Level
    // fixture.
    Journey game({.arguments = {"--size", GetParam()}});
    game.Set("level", 11);
    game.Launch();
    Bot bot(game);
    bot.EnterLevel();
    bot.Hold(6);
    const View view = bot.EnterLevel(12);
    // Two views in a row with equal objects mean that the pile no longer moves.
    EXPECT_EQ(bot.EnterLevel(1).objects, view.objects);
    EXPECT_EQ(Bot::Held(view).size(), 6u);

    int inSight = 0;
    for (const Json& toy : view.objects) {
        if (toy["y"].is_null()) continue;
        ++inSight;
        // y grows downwards, so the toys have to lie below the pause button and above the hint
        // button, with a margin for each.
        EXPECT_GT(toy["y"], view.ButtonNamed("Game/Pause").y + 30);
        EXPECT_LT(toy["y"], view.ButtonNamed("Game/Hint").y - 60);
    }
    // Guards the loop above, which would pass on a view without any toys in sight.
    EXPECT_GT(inSight, 55);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AnyScreen, testing::Values("540x960", "1080x2400", "768x1024"));

TEST(CheatPanel, LaunchesAlternateBetweenABigLevelAndTheTutorial) {
    Journey game({.arguments = {"--qa"}});
    game.Launch();
    EXPECT_EQ(Bot(game).EnterLevel().objects.size(), 66u);
    EXPECT_EQ(game.Get("level"), 8);
    game.Relaunch();
    EXPECT_EQ(Bot(game).EnterLevel().objects.size(), 6u);
    // A drag that ends where it began is a press held in place. It has to move the stored level to
    // 15.
    game.Drag(270, 200, 270, 200, 6);
    EXPECT_EQ(game.Get("level"), 15);
}

}  // namespace
