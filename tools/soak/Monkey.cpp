/*
 * Sends random but seeded commands to the game and checks at intervals that it is still in order.
 * An action looks at the current view, draws what to do, and sends it through one function that
 * records it first. A check looks at the balances and then works its way back to a clear Home or
 * Game screen. Failures are thrown and caught in the run, which prints the figures and the last
 * recorded actions.
 */
#include <deque>
#include <iostream>

#include "soak/Soak.h"

namespace Soak {
namespace {

constexpr int screenWidth = 540;
constexpr int screenHeight = 960;
/// How often the monkey stops to check that the way home is still open, and how hard it tries.
constexpr int actionsPerCheck = 40;
constexpr int recoverySteps = 40;
constexpr std::size_t rememberedActions = 30;
constexpr int actionsPerReport = 5000;

const char* const balanceKeys[] = {"diamond", "hint", "freeze", "magnet", "timeBooster"};

struct Failing {
    const char* service;
    // Leaves out "ok", which is drawn apart from these, so a service can also recover.
    std::vector<const char*> outcomes;
};

const Failing failings[] = {
    {"cloud", {"fail", "slow", "silent"}},
    {"readiness", {"fail", "slow", "silent"}},
    {"documents", {"fail", "slow"}},
    {"functions", {"fail", "slow"}},
    {"analytics", {"fail", "silent"}},
    {"consent", {"fail", "noform"}},
    {"games", {"fail", "slow", "silent"}},
    {"messaging", {"fail", "message"}},
    {"identity", {"fail", "slow"}},
    {"web", {"fail", "slow", "silent"}},
    {"store", {"fail", "slow", "silent"}},
    {"ads", {"fail", "slow", "silent"}},
    {"interstitial", {"fail", "slow"}},
    {"rewarded", {"fail", "late", "noreward"}},
    {"backfill", {"fail", "expired"}},
    {"offerwall", {"empty", "nospend", "lostreply"}},
    {"all", {"fail", "slow"}},
};

/// Random play: mostly taps on what is in reach, with everything else that a hand and a device can do mixed in.
class Monkey {
public:
    // One seed feeds both the draws and the game, so a fault can be looked for again with the seed
    // that the report prints.
    explicit Monkey(const Budget& budget) : budget(budget), chance(budget.seed), game({.seed = int(budget.seed)}) {}

    int Run() {
        const auto start = std::chrono::steady_clock::now();
        try {
            game.Launch();
            while (actions < budget.count && !budget.IsOver(start)) {
                Act();
                // Counted before the test, so checks come after actions 40, 80 and so on. An
                // action may send several commands, and those of a check are not counted.
                if (++actions % actionsPerCheck == 0) Check();
                if (actions % actionsPerReport == 0) Report(start, std::cout);
            }
            // The count or the time may end the loop between two checks, so the last actions get
            // one of their own.
            Check();
            game.Quit();
        } catch (const std::exception& error) {
            Report(start, std::cout);
            std::cout << "FAULT after action " << actions << " with seed " << budget.seed << ": " << error.what()
                      << "\nThe last actions:\n";
            for (const std::string& action : recent) std::cout << "  " << action << "\n";
            return 1;
        }
        Report(start, std::cout);
        return 0;
    }

private:
    void Act() {
        const View view = game.See();
        // Back on the home screen leaves the app, as on a phone; nothing but a return can be tapped then.
        if (view.answer["foreground"] == false) return chance.OneIn(4) ? Do({"wait", 1}) : Do({"foreground", true});
        // The limits are cumulative: 45 in 100 for a button, 15 for a toy, 6 for a random point.
        // With no button in view, a roll of 45 or less falls through to the toy, which makes that
        // 60 in 100.
        const int roll = chance.Between(1, 100);
        if (roll <= 45 && !view.buttons.empty()) return Tap(chance.Pick(view.buttons));
        if (roll <= 60) return TapAToy(view);
        if (roll <= 66) return Do({"tap", chance.Between(0, screenWidth), chance.Between(0, screenHeight)});
        if (roll <= 70) return DoubleTap(view);
        if (roll <= 76) return Drag();
        if (roll <= 80) return Do({"back"});
        if (roll <= 84) return Do({"wait", chance.Between(0.1, 4.0)});
        if (roll <= 87) return LeaveAndReturn();
        if (roll <= 90) return Do({"online", chance.OneIn(2)});
        if (roll <= 93) return MoveTheClock();
        if (roll <= 98) return FailAService();
        return Relaunch();
    }

    void Tap(const View::Button& button) { Do({"tap", button.name}); }

    void TapAToy(const View& view) {
        std::vector<Json> toys;
        for (const Json& toy : view.objects) {
            if (!toy["x"].is_null()) toys.push_back(toy);
        }
        // Objects without a position were passed over; when none is left the turn becomes a short
        // wait, since a pick needs a list that is not empty.
        if (toys.empty()) return Do({"wait", 0.5});
        const Json& toy = chance.Pick(toys);
        Do({"tap", toy["x"], toy["y"]});
    }

    void DoubleTap(const View& view) {
        const int x = view.buttons.empty() ? chance.Between(0, screenWidth) : chance.Pick(view.buttons).x;
        const int y = view.buttons.empty() ? chance.Between(0, screenHeight) : view.buttons.front().y;
        // Both taps hit one point, with no wait sent between them.
        Do({"tap", x, y});
        Do({"tap", x, y});
    }

    void Drag() {
        // Braced arguments are evaluated left to right, which keeps the draws in the same order
        // for a seed.
        Do({"drag", chance.Between(0, screenWidth), chance.Between(0, screenHeight), chance.Between(0, screenWidth),
            chance.Between(0, screenHeight), chance.Between(0.05, 1.0)});
    }

    void LeaveAndReturn() {
        Do({"foreground", false});
        Do({"wait", chance.Between(0.0, 3.0)});
        // One absence in four also moves the clock, by a minute up to a day, before the game comes
        // back to the foreground.
        if (chance.OneIn(4)) Do({"skip", chance.Between(60.0, 86400.0)});
        Do({"foreground", true});
    }

    void MoveTheClock() {
        // Mostly forward, past the gates of hours and days; now and then back, as a player who sets the clock does.
        const double seconds = chance.OneIn(5) ? -chance.Between(60.0, 7200.0) : chance.Between(1.0, 2 * 86400.0);
        Do({"skip", seconds});
    }

    void FailAService() {
        const Failing& failing = chance.Pick(failings);
        // Half the draws set the service back to "ok"; the rest take an outcome from its own row.
        Do({"sandbox", failing.service, chance.OneIn(2) ? "ok" : chance.Pick(failing.outcomes)});
    }

    void Relaunch() {
        // Noted by hand, because quitting and launching do not go through `Do`.
        Note("relaunch");
        game.Quit();
        game.Launch();
        ++relaunches;
    }

    /// No balance below zero, and a way to Home or to a level within a few taps of Back and Close.
    void Check() {
        for (const char* key : balanceKeys) {
            const Json value = game.Get(key);
            if (value.is_number() && value.get<long>() < 0)
                throw std::runtime_error(fmt::format("{} is {}", key, value.dump()));
        }
        ++checks;
        // First tried with the failures that earlier actions set still in force.
        if (Recover()) return;
        // Only a player who waits for the network and the services can go on from here.
        ++recoveriesThatWaited;
        Do({"online", true});
        Do({"sandbox", "all", "ok"});
        if (!Recover()) {
            throw std::runtime_error("Neither Home nor a level can be reached: " + testing::PrintToString(game.See()));
        }
    }

    bool Recover() {
        for (int step = 0; step < recoverySteps; ++step) {
            const View view = game.See();
            // All of these must hold at once: a popup over Home, or a game in the background, does
            // not count as a way back.
            if ((view.screen == "Home" || view.screen == "Game") && view.popups.empty() &&
                view.answer["foreground"] == true)
                return true;
            if (view.answer["foreground"] == false) {
                Do({"foreground", true});
            } else if (const auto close = CloseButton(view)) {
                Do({"tap", *close});
            } else {
                Do({"back"});
            }
            Do({"wait", 1});
        }
        return false;
    }

    /// What a player would tap to get out: a close button first, else the one way on that a popup offers.
    static std::optional<std::string> CloseButton(const View& view) {
        // The endings are the outer loop, so their order decides and not that of the buttons: with
        // "OpenChest/Claim" listed before "Rating/Close", the latter is chosen.
        for (const char* ending :
             {"/Close", "/NoThanks", "Sandbox/Decline", "Loading/Accept", "/OK", "/Claim", "/Home", "/Next", "/Play"}) {
            for (const View::Button& button : view.buttons) {
                if (button.enabled && button.name.ends_with(ending)) return button.name;
            }
        }
        for (const View::Button& button : view.buttons) {
            // The last popup in the list is taken as the one to leave. The slash keeps a popup's
            // name from matching a longer name that begins with it.
            if (button.enabled && !view.popups.empty() && button.name.starts_with(view.popups.back() + "/"))
                return button.name;
        }
        return std::nullopt;
    }

    void Do(const Json& command) {
        // Recorded before sending, so a command whose sending throws is the last one in the
        // printed list.
        Note(command.dump());
        game.Send(command);
    }

    void Note(std::string action) {
        recent.push_back(std::move(action));
        if (recent.size() > rememberedActions) recent.pop_front();
    }

    void Report(std::chrono::steady_clock::time_point start, std::ostream& out) const {
        const double seconds = Since(start);
        out << fmt::format(
            "monkey seed {}: {} actions in {:.0f} s ({:.1f} a second), {} checks, {} relaunches, {} "
            "recoveries that needed the services back\n",
            budget.seed, actions, seconds, double(actions) / seconds, checks, relaunches, recoveriesThatWaited);
    }

    Budget budget;
    Chance chance;
    Journey game;
    long actions = 0;
    long checks = 0;
    long relaunches = 0;
    long recoveriesThatWaited = 0;
    std::deque<std::string> recent;
};

}  // namespace

int RunMonkey(const Budget& budget) {
    return Monkey(budget).Run();
}

}  // namespace Soak
