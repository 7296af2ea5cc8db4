/*
 * Plays through the home screen and the popups around it, and compares what the player sees with
 * what is stored. Each test seeds a Journey through SetUpPlayer, adjusts single values after it,
 * and only then launches through ArriveHome, because a later SetUpPlayer would overwrite those
 * adjustments. Stored levels count from 0 while the screen counts from 1, so index 9 reads "LEVEL
 * 10". Kills and relaunches prove that a value was stored, and skips of the clock prove when a
 * daily limit ends.
 */
#include "engine/core/DateTime.h"
#include "support/Bot.h"
#include "support/SmallBoard.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

namespace {

// Returns whatever is on top one second after the launch, without checking that it is the home
// screen. Popups that open by themselves are therefore part of the view, which the daily tests
// rely on.
View ArriveHome(Journey& game) {
    game.Launch();
    game.Wait(1);
    return game.See();
}

/// A player who has seen today's offer already, so that no popup stands in the way.
void SetUpPlayer(Journey& game, int levelIndex) {
    game.Remote({});
    game.Set("level", levelIndex);
    game.Set("AutoShowSpecialOffer", Engine::DateTime(2024, 3, 10).PackedText());
    // Gains subtracts this same 100, so the two must change together.
    for (const char* key : {"diamond", "hint", "freeze"}) game.Set(key, 100);
}

/// Coins, hints and freezes, beyond what the player was set up with.
std::array<int, 3> Gains(Journey& game) {
    const auto gain = [&](const char* key) { return game.Get(key).get<int>() - 100; };
    return {gain("diamond"), gain("hint"), gain("freeze")};
}

/// The amounts on the chest's badges, from the left.
std::vector<int> Promised(const View& view) {
    std::vector<int> amounts;
    for (const std::string& text : view.texts) {
        // std::stoi accepts the leading plus, so "+50" becomes 50.
        if (text.starts_with('+')) amounts.push_back(std::stoi(text));
    }
    return amounts;
}

/// Taps the same spot ten times, as fast as a finger can.
void Hammer(Journey& game, const std::string& button) {
    game.WaitForButton(button);
    // The position is read once and then tapped blindly, so the later taps still land there when
    // the button has gone or something else has taken its place.
    const View::Button spot = game.See().ButtonNamed(button);
    for (int i = 0; i < 10; ++i) game.Tap(spot.x, spot.y);
}

// Needs a home screen with no popup over it. The six seconds are a plain wait, and nothing here
// checks that the level has begun.
void StartLevel(Journey& game) {
    game.TapWhenReady("Home/Play");
    game.TapWhenReady("StateBoosterSelect/Play");
    game.Wait(6);
}

TEST(Home, ChestsOpenOnlyWhenFullAndThenStartOver) {
    Journey game;
    SetUpPlayer(game, 9);
    game.Set("LevelChestReward", 2);
    game.Set("StarChestProgress", 999);
    View home = ArriveHome(game);
    // Index 9 fills a level chest that asks for 10, while the star chest is a single star short
    // and so can't be tapped.
    EXPECT_THAT(home.texts, IsSupersetOf({"LEVEL 10", "10/10", "999/1000", "100"}));
    EXPECT_FALSE(home.CanTap("Home/StarChest"));

    game.Tap("Home/LevelChest");
    game.TapWhenReady("OpenChest/Claim");
    game.Wait(2);
    home = game.See();
    // The ten levels still count after the claim. Only the goal moves, from 10 to 15, which leaves
    // the chest no longer full.
    EXPECT_TRUE(home.HasText("10/15"));
    EXPECT_FALSE(home.CanTap("Home/LevelChest"));
    EXPECT_TRUE(home.HasText(game.Get("diamond").dump()));

    const Overheard heard = game.Heard();
    EXPECT_EQ(heard.Events("ClaimLevelChest").size(), 1u);
    EXPECT_THAT(heard.sounds, IsSupersetOf({"Decide", "Coin Fountain"}));
}

// Opening the popup pays nothing yet. If the player never claims, the next launch has to pay, and
// if they did claim, it must not pay again.
TEST(Home, AChestIsPaidExactlyOnceHoweverItsPopupEnds) {
    const std::pair<const char*, std::function<void(Journey&)>> endings[] = {
        {"killed before the claim", [](Journey&) {}},
        {"killed in the frame after it", [](Journey& game) { game.Tap("OpenChest/Claim"); }},
        {"claimed again and again", [](Journey& game) { Hammer(game, "OpenChest/Claim"); }},
    };
    int seed = 0;
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        // A different seed for each ending can draw a different reward, so the amounts are read
        // from the badges instead of being fixed here.
        Journey game({.seed = ++seed});
        SetUpPlayer(game, 2);
        game.Set("StarChestProgress", 1000);
        ArriveHome(game);
        Hammer(game, "Home/StarChest");
        game.Wait(1);
        const std::vector<int> promised = Promised(game.See());
        EXPECT_THAT(Gains(game), ElementsAre(0, 0, 0));

        end(game);
        // The first launch shows that the reward arrived, and the second that it isn't paid again.
        for (int launch = 0; launch < 2; ++launch) {
            game.Kill();
            EXPECT_TRUE(ArriveHome(game).HasText("0/1000"));
            const auto [coins, hints, freezes] = Gains(game);
            EXPECT_EQ(coins, promised.at(0));
            // The second badge is the larger count of the two boosters, which always add up to 2.
            // With "+2" one kind gets both, so the maximum is 2; with "+1" each kind gets one, so
            // the maximum is 1.
            EXPECT_EQ(hints + freezes, 2);
            EXPECT_EQ(std::max(hints, freezes), promised.at(1));
        }
    }
}

TEST(Home, ARemoteRepairMovesOnlyItsOwnPlayerAndOnlyOnce) {
    // An order reads as player, level index and the key that marks it as done. An empty player
    // matches this one, and spaces and a plus sign are tolerated. The rest must leave index 7
    // alone: another player, a negative level, a word for a number, a fourth field, and a mark
    // that is already set.
    const std::pair<std::string, int> orders[] = {
        {", +12 ,fixA", 12}, {"someone,12,fixA", 7}, {",-1,fixA", 7},
        {",twelve,fixA", 7}, {",12,fixA,", 7},       {",12,done", 7},
    };
    for (const auto& [order, level] : orders) {
        SCOPED_TRACE(order);
        Journey game;
        SetUpPlayer(game, 7);
        game.Set("done", 1);
        game.Set("gameData", "{}");
        game.Remote({{"CustomData", order}});
        EXPECT_TRUE(ArriveHome(game).HasText("LEVEL " + std::to_string(level + 1)));
        // Only an order that was carried out leaves its mark, and it also replaces the saved
        // board, which belongs to the old level. A refused order touches neither.
        EXPECT_EQ(game.Get("fixA") == 1, level != 7);
        EXPECT_EQ(game.Get("gameData") == "{}", level == 7);
    }
}

TEST(Home, TheSeasonalOfferWaitsForLevelFiveAndAnEndThatCanBeRead) {
    const std::string offer = "3/14/2024 10:00:00,x,1";
    // Index 3 is level 4, one too early. Dates are month first, so 14/3 has no valid month, and
    // 3/9 has already passed. A progress of 2 still shows the offer and 3 hides it.
    const std::tuple<std::string, int, int, bool> cases[] = {{offer, 3, 0, false},
                                                             {offer, 4, 0, true},
                                                             {offer, 4, 2, true},
                                                             {offer, 4, 3, false},
                                                             {"14/3/2024 10:00:00,x,1", 4, 0, false},
                                                             {"3/9/2024 10:00:00,x,1", 4, 0, false}};
    for (const auto& [remote, level, progress, shown] : cases) {
        SCOPED_TRACE(testing::Message() << remote << " at " << level << " after " << progress);
        Journey game;
        SetUpPlayer(game, level);
        game.Remote({{"EventOffer", remote}});
        // The progress is stored under the whole remote text, so a changed text starts again from
        // nothing.
        game.Set(remote, progress);
        const View home = ArriveHome(game);
        EXPECT_EQ(home.HasButton("Home/Event"), shown);
        EXPECT_TRUE(home.HasText("LEVEL " + std::to_string(level + 1)));
    }
}

TEST(Home, TheBackKeyLeavesTheAppButNotFromAPopup) {
    Journey game;
    SetUpPlayer(game, 2);
    ArriveHome(game);
    game.Tap("Home/Play");
    game.Wait(1);
    game.Back();
    // The booster selection is open here, so the back key must not send the app to the background.
    EXPECT_EQ(game.See().answer["foreground"], true);
    game.TapWhenReady("StateBoosterSelect/Close");
    game.Wait(1);
    game.Back();
    EXPECT_EQ(game.See().answer["foreground"], false);
}

TEST(BoosterSelection, EachBoosterUnlocksAtItsLevel) {
    // Each unlock is tested on both sides of its edge: the magnet between indexes 13 and 14, the
    // time booster between 18 and 19.
    const std::tuple<int, bool, bool> levels[] = {
        {13, false, false}, {14, true, false}, {18, true, false}, {19, true, true}};
    for (const auto& [level, magnet, time] : levels) {
        SCOPED_TRACE(level);
        Journey game;
        SetUpPlayer(game, level);
        // Both picks are stored as active beforehand, to show that the selection clears the pick
        // of a booster that is still locked.
        game.Set("magnetActive", 1);
        game.Set("timeActive", 1);
        ArriveHome(game);
        game.Tap("Home/Play");
        const View view = game.WaitForButton("StateBoosterSelect/Play");
        EXPECT_EQ(view.HasButton("StateBoosterSelect/Magnet"), magnet);
        EXPECT_EQ(view.HasButton("StateBoosterSelect/TimeBooster"), time);
        EXPECT_EQ(game.Get("magnetActive"), int(magnet));
        EXPECT_EQ(game.Get("timeActive"), int(time));
    }
}

TEST(BoosterSelection, APickIsPaidOnceAndHoldsWhileTheStockLasts) {
    Journey game;
    SetUpPlayer(game, 19);
    game.Set("magnet", 1);
    ArriveHome(game);
    game.Tap("Home/Play");
    game.TapWhenReady("StateBoosterSelect/Magnet");
    game.Tap("StateBoosterSelect/TimeBooster");
    // Ten taps on Play may start one level and take one of each booster. That uses up the only
    // magnet but leaves two time boosters, which decides which pick survives the restart below.
    Hammer(game, "StateBoosterSelect/Play");
    game.Wait(12);
    EXPECT_EQ(game.Get("magnet"), 0);
    EXPECT_EQ(game.Get("timeBooster"), 2);
    EXPECT_EQ(game.Heard().Events("startWithMagnet").size(), 1u);

    game.TapWhenReady("Game/Pause");
    game.TapWhenReady("Pause/Restart");
    EXPECT_FALSE(game.WaitForButton("StateBoosterSelect/Play").HasButton("StateBoosterSelect/Close"));
    EXPECT_EQ(game.Get("magnetActive"), 0);
    EXPECT_EQ(game.Get("timeActive"), 1);
    // With none in stock, a tap on the magnet leads to its shop instead of selecting it.
    game.Tap("StateBoosterSelect/Magnet");
    game.WaitForPopup("StateShopMagnet");
}

TEST(Pause, HomeKeepsTheBoardAndPlayBringsItBack) {
    Journey game;
    SetUpPlayer(game, 2);
    ArriveHome(game);
    StartLevel(game);
    const std::size_t toys = game.See().objects.size();
    game.TapWhenReady("Game/Pause");
    game.WaitForButton("Pause/Home");
    // Three quick presses must end where one does, on the home screen, although a back key pressed
    // there can leave the app.
    for (int i = 0; i < 3; ++i) game.Back();
    game.Wait(1);
    View view = game.See();
    EXPECT_EQ(view.screen, "Home");
    EXPECT_THAT(view.popups, IsEmpty());
    EXPECT_THAT(view.objects, IsEmpty());

    game.Tap("Home/Play");
    game.Wait(3);
    view = game.See();
    // Play resumes the kept board directly. No booster selection is tapped on the way, and the
    // number of toys matches the one counted before the pause.
    EXPECT_EQ(view.screen, "Game");
    EXPECT_THAT(view.popups, IsEmpty());
    EXPECT_EQ(view.objects.size(), toys);
}

TEST(Pause, RestartDealsOtherToysOnceAndCloseResumes) {
    Journey game;
    SetUpPlayer(game, 2);
    ArriveHome(game);
    StartLevel(game);
    const Json before = game.Get("startIndex");
    game.TapWhenReady("Game/Pause");
    Hammer(game, "Pause/Restart");
    game.TapWhenReady("StateBoosterSelect/Play");
    game.Wait(6);
    EXPECT_NE(game.Get("startIndex"), before);
    EXPECT_EQ(game.Heard().Events("Pause_Restart").size(), 1u);

    game.TapWhenReady("Game/Pause");
    const View paused = game.WaitForButton("Pause/Close");
    game.Wait(2);
    // The texts include the clock, so equal texts two seconds apart mean that it stands still
    // while paused.
    EXPECT_EQ(game.See().texts, paused.texts);
    game.Tap("Pause/Close");
    game.Wait(1);
    const View resumed = game.See();
    game.Wait(2);
    EXPECT_THAT(resumed.popups, IsEmpty());
    EXPECT_NE(game.See().texts, resumed.texts) << "the clock should run again";
}

TEST(Settings, SwitchesAreStoredAndLinksLeaveTheGame) {
    Journey game;
    SetUpPlayer(game, 2);
    ArriveHome(game);
    game.Tap("Home/Setting");
    game.TapWhenReady("Setting/Sound");
    // Two taps bring vibration back to 1, while the single tap above leaves sound at 0.
    for (const char* button : {"Setting/Vibrate", "Setting/Vibrate", "Setting/MailUs", "Setting/Rating"})
        game.Tap(button);

    // Spaces must be written as %20, because a mailto link doesn't turn a plus sign back into a
    // space.
    const auto mail =
        AllOf(StartsWith("mailto:support@oakendrift.example?subject=Oaken%20Drift%20-%20Feedback&body=%0A"),
              HasSubstr("Language%3A%20English%0A"), HasSubstr("Ads%20Status%3A%20Enable"), Not(HasSubstr("+")));
    EXPECT_THAT(game.Heard().links,
                ElementsAre(mail, StartsWith("https://store.oakendrift.example/store/apps/details?id=")));
    // The kill comes before the reads, so the switches must have been stored without an orderly
    // exit.
    game.Kill();
    EXPECT_EQ(game.Get("sound"), 0);
    EXPECT_EQ(game.Get("vibrate"), 1);
    EXPECT_EQ(game.Get("rate"), 1);
}

TEST(Settings, ThePlayersIdIsCopiedAtATapAndOnlyWhenThereIsOne) {
    for (const bool signsIn : {true, false}) {
        SCOPED_TRACE(signsIn);
        Journey game;
        SetUpPlayer(game, 2);
        if (!signsIn) game.Sandbox("auth", "fail");
        ArriveHome(game);
        game.Wait(2);
        game.Tap("Home/Setting");
        game.TapWhenReady("Setting/CopyUserID");
        const View copied = game.See();
        // An answer without a clipboard entry counts as an empty one.
        const std::string clipboard = copied.answer.value("clipboard", "");
        if (!signsIn) {
            EXPECT_TRUE(copied.HasText("Player ID: Not Set"));
            EXPECT_EQ(clipboard, "");
            continue;
        }
        ASSERT_NE(clipboard, "");
        EXPECT_TRUE(copied.HasText("Player ID: " + clipboard + "\r\nCOPIED!"));
        game.Wait(2.1);
        EXPECT_TRUE(game.See().HasText("Player ID: " + clipboard + "\r\nTAP TO COPY"));
    }
}

TEST(DailyPopups, TheOfferComesFirstThenThePiggyBankAndBothReturnAtMidnightUtc) {
    // Local midnight is seven hours away, and must play no part.
    Journey game({.now = "2024-03-10T23:50:00Z", .timeZone = "America/Los_Angeles"});
    SetUpPlayer(game, 6);
    // Undoes the mark from SetUpPlayer, so that today's offer is still due.
    game.Set("AutoShowSpecialOffer", nullptr);
    game.Set("PiggyBankProgress", 300);
    for (int day = 0; day < 2; ++day) {
        EXPECT_THAT(ArriveHome(game).popups, ElementsAre("StateSpecialOffer"));
        game.Kill();
        EXPECT_THAT(ArriveHome(game).popups, ElementsAre("StatePiggyBank"));
        game.Kill();
        EXPECT_THAT(ArriveHome(game).popups, IsEmpty());
        // 23:50 plus 600 seconds reaches midnight UTC, so the second round must bring both popups
        // again in the same order.
        game.Skip(600);
        game.Quit();
    }
}

/// Leaves the level in progress for the home screen, and comes back to a quick one at that level.
void EnterQuickLevel(Journey& game, int levelIndex, const SmallBoard& board) {
    if (game.See().screen == "Game") {
        game.TapWhenReady("Game/Pause");
        game.TapWhenReady("Pause/Home");
    }
    game.WaitForButton("Home/Play");
    // Written only after the level in progress has been left, so that leaving it can't put its own
    // board in place of this one.
    game.Set("level", levelIndex);
    game.Set("gameData", board.Text());
    Bot(game).EnterLevel(1);
}

TEST(DailyPopups, OneVideoContinueADayAndANewOneAtMidnightUtc) {
    // It is morning in Tokyo, and stays so: only the UTC day changes.
    Journey game({.now = "2024-03-10T20:00:00Z", .timeZone = "Asia/Tokyo"});
    SetUpPlayer(game, 6);
    ArriveHome(game);
    for (int day = 0; day < 2; ++day) {
        SCOPED_TRACE(day);
        // Two seconds on the clock lose the level without a single move.
        EnterQuickLevel(game, 6, {.remainTime = 2});
        game.TapWhenReady("TimeUp/VideoReward");
        game.TapWhenReady("Sandbox/Close");
        game.WaitUntil("the level to go on", [](const View& view) { return view.popups.empty(); });

        EnterQuickLevel(game, 6, {.remainTime = 2});
        const View lost = game.WaitForButton("TimeUp/Coin");
        EXPECT_FALSE(lost.HasButton("TimeUp/VideoReward"));
        EXPECT_TRUE(lost.HasButton("TimeUp/Video")) << "coins for a video are still on offer";
        EXPECT_EQ(game.Get("dailyFreeCount"), 1);
        // The button may not be ready at once, so each look at the screen tries it until the fail
        // popup is there.
        game.WaitUntil("the fail popup", [&](const View& view) {
            if (view.CanTap("TimeUp/NoThanks")) game.Tap("TimeUp/NoThanks");
            return view.HasPopup("Fail");
        });
        game.TapWhenReady("Fail/Home");
        game.WaitForButton("Home/Play");
        // From 20:00 UTC this leads to about 01:00 on March 11, while Tokyo goes from 05:00 to
        // 10:00 on the same day. A limit kept by local date would still refuse the video.
        game.Skip(5 * 3600);
    }
}

TEST(DailyPopups, TheRatingIsAskedForOnceAUtcDay) {
    Journey game({.now = "2024-03-10T22:00:00Z", .timeZone = "America/New_York"});
    SetUpPlayer(game, 1);
    ArriveHome(game);
    // The first two wins fall on one UTC day. The skip after the second moves 22:00 to about 01:00
    // UTC, while New York is still on March 10, and so the third win asks again.
    for (const bool asks : {true, false, true}) {
        EnterQuickLevel(game, 1, {});
        Bot(game).Win();
        game.WaitUntil("the clear popup", [&](const View& view) {
            for (const char* button : {"NewPack/OK", "Clear/Next"}) {
                if (view.CanTap(button)) game.Tap(button);
            }
            return view.HasPopup("Rating") || view.HasPopup("StateBoosterSelect");
        });
        EXPECT_EQ(game.See().HasPopup("Rating"), asks);
        if (asks) game.TapWhenReady("Rating/Close");
        game.TapWhenReady("StateBoosterSelect/Play");
        game.Wait(3);
        if (!asks) game.Skip(3 * 3600);
    }
    EXPECT_EQ(game.Get("rate"), nullptr);
}

TEST(DailyPopups, AReturnFromALevelNeverOpensAnOffer) {
    Journey game;
    SetUpPlayer(game, 6);
    ArriveHome(game);
    StartLevel(game);
    game.Skip(24 * 3600);
    game.Set("PiggyBankProgress", 300);
    game.TapWhenReady("Game/Pause");
    game.TapWhenReady("Pause/Home");
    game.Wait(1);
    // A day later the special offer is due again, yet only the full piggy bank opens on the way
    // back from a level.
    EXPECT_THAT(game.See().popups, ElementsAre("StatePiggyBank"));
}

TEST(DailyPopups, TheSeasonalOfferLeadsAndCountsDownInLocalTime) {
    Journey game({.timeZone = "Asia/Tokyo"});
    SetUpPlayer(game, 4);
    game.Set("AutoShowSpecialOffer", nullptr);
    game.Remote({{"EventOffer", "3/11/2024 23:03:59,x,2"}});
    EXPECT_THAT(ArriveHome(game).popups, ElementsAre("StateEventOffer"));
    game.TapWhenReady("StateEventOffer/Close");
    const View home = game.WaitForButton("Home/Event");
    // The end is 23:03:59 in Tokyo, and the label counts days, hours and minutes first. Read as
    // UTC, the end would be nine hours later. The 59 seconds leave room for the launch.
    EXPECT_THAT(home.ButtonNamed("Home/Event").text, StartsWith("01:02:03:"));
    EXPECT_THAT(home.ButtonNamed("Home/Special").text, StartsWith("47:59:"));

    // 27 hours pass the seasonal end, about 26 hours away, but leave 21 of the special offer's 48.
    // The next skip uses those up.
    game.Skip(27 * 3600);
    game.Wait(0.1);
    EXPECT_FALSE(game.See().HasButton("Home/Event"));
    EXPECT_TRUE(game.See().HasButton("Home/Special"));
    game.Skip(21 * 3600);
    game.Wait(0.1);
    EXPECT_FALSE(game.See().HasButton("Home/Special"));
}

}  // namespace
