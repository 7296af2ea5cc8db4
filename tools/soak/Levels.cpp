/*
 * Plays level after level from a single launch and reports the pace, the losses and the growth of
 * resident memory. Each round gets to a level through whatever popups are in the way, lets the bot
 * win it, and then samples memory. Exceptions carry failures up to the run, which prints its
 * figures all the same and returns 1.
 */
#include <iostream>

#include "soak/Soak.h"
#include "support/Bot.h"

namespace Soak {
namespace {

/// Memory is compared between these two levels; the first is late enough for every cache to be warm.
constexpr int earlyLevel = 30;
constexpr double mostGrowth = 1.25;
constexpr int triesPerLevel = 3;
constexpr int mostTapsBetweenLevels = 400;

/// What leads from a won level, or a lost one, to the next: the ending's popups, chests and the booster selection.
const char* const onTheWay[] = {"Loading/Accept",  "Sandbox/Accept",  "Sandbox/Close", "StarMultiple/Claim",
                                "NewPack/OK",      "Rating/Close",    "Clear/Next",    "Clear/Home",
                                "OpenChest/Claim", "TimeUp/NoThanks", "Fail/Restart",  "StateBoosterSelect/Play",
                                "Home/LevelChest", "Home/StarChest",  "Home/Play"};

/// A new player who plays on and on, seeing only what `see` shows.
class Marathon {
public:
    explicit Marathon(const Budget& budget) : budget(budget), game({.seed = int(budget.seed)}), bot(game) {}

    int Run() {
        const auto start = std::chrono::steady_clock::now();
        int fault = 0;
        try {
            game.Launch();
            while (played < budget.count && !budget.IsOver(start)) PlayALevel();
        } catch (const std::exception& error) {
            std::cout << "FAULT at level " << Level() << " with seed " << budget.seed << ": " << error.what() << "\n";
            fault = 1;
        }
        const double seconds = Since(start);
        std::cout << fmt::format("levels seed {}: {} won in {:.0f} s ({:.1f} s each), {} lost and played again\n",
                                 budget.seed, played, seconds, seconds / std::max(played, 1), losses);
        if (early > 0) {
            std::cout << fmt::format("memory: {} KiB at level {}, {} KiB at level {} ({:.3f} times)\n", early,
                                     earlyLevel, late, lateLevel, double(late) / double(early));
        }
        // Growth is judged only when the full count was played; a run cut short by time or by a
        // fault just prints it. With 200000 KiB at first, 250000 still passes and 250001 does not.
        if (early > 0 && late > mostGrowth * early && played >= budget.count) {
            std::cout << "FAULT: memory grew more than " << mostGrowth << " times\n";
            fault = 1;
        }
        return fault;
    }

private:
    int Level() { return game.Get("level").is_number() ? game.Get("level").get<int>() : 0; }

    void PlayALevel() {
        // Read before play, so that the number stays the same over retries and `level + 1` is the
        // level reached by the win.
        const int level = Level();
        for (int tries = 1;; ++tries) {
            GoToTheLevel();
            try {
                bot.Win();
                break;
            } catch (const std::exception& error) {
                // Only a level that ran out of time is played again. Any other error goes up to
                // the run, as does the third loss, so a level gets at most two replays.
                if (!game.See().HasPopup("TimeUp") || tries == triesPerLevel) throw;
                ++losses;
                std::cout << "lost level " << level << " at try " << tries << "\n";
            }
        }
        ++played;
        Measure(level + 1);
    }

    /// Taps on through whatever stands between here and a level with its toys down.
    void GoToTheLevel() {
        for (int taps = 0; taps < mostTapsBetweenLevels; ++taps) {
            const View view = game.See();
            if (view.screen == "Game" && view.popups.empty() && !view.objects.empty()) {
                game.Wait(4);
                return;
            }
            if (!bot.TapAny(view, onTheWay)) {
                // With no known step to tap, the first button named as a close is tried; with
                // none, the pass only waits, and the screen may change by itself.
                const auto close = std::ranges::find_if(
                    view.buttons, [](const View::Button& button) { return button.name.ends_with("/Close"); });
                if (close != view.buttons.end()) game.Tap(close->name);
            }
            game.Wait(0.25);
        }
        throw std::runtime_error("No way to the next level: " + testing::PrintToString(game.See()));
    }

    void Measure(int level) {
        const long resident = ResidentKiB(game.DriverId());
        if (level % 10 == 0) std::cout << fmt::format("level {}: {} KiB\n", level, resident) << std::flush;
        if (level == earlyLevel) early = resident;
        // At level 30 both figures are the same sample; from then on only `late` moves, so their
        // ratio starts at 1.
        if (level >= earlyLevel) late = resident, lateLevel = level;
    }

    Budget budget;
    // Declared before `bot`, since members are built in this order and the bot is given the game.
    Journey game;
    Bot bot;
    int played = 0;
    int losses = 0;
    long early = 0;
    long late = 0;
    int lateLevel = 0;
};

}  // namespace

int RunLevels(const Budget& budget) {
    return Marathon(budget).Run();
}

}  // namespace Soak
