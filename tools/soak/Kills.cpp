#include <iostream>
#include <set>

#include "common/JsonRead.h"
#include "engine/core/TextForms.h"
#include "engine/system/Files.h"
#include "soak/Soak.h"
#include "support/Bot.h"
#include "support/SmallBoard.h"

namespace Soak {
namespace {

constexpr char signInButton[] = "Setting/SignInButton";
constexpr int packCoins = 150;
constexpr int freeCoins = 10;
constexpr double freeCoinGap = 6 * 3600 + 1;
/// A kill comes at most this long after the moment that it aims at; the game runs far faster than 60 frames a second.
constexpr int latestKillMicroseconds = 400'000;
constexpr int latestKillFrames = 150;

/// Kills the game again and again, in a purchase, a claim, a win or its start, and each time checks that it starts
/// again and that the coins are what was paid and earned: every payment that the store's sandbox took, and every
/// claim that the game noted, counted once.
class Killer {
public:
    explicit Killer(const Budget& budget) : budget(budget), chance(budget.seed), game({.seed = int(budget.seed)}) {}

    int Run() {
        const auto start = std::chrono::steady_clock::now();
        int fault = 0;
        try {
            game.Launch();
            Settle();
            LinkAnAccount();
            coinsAtStart = Coins();
            Observe();
            while (kills < budget.count && !budget.IsOver(start)) {
                KillSomewhere();
                ++kills;
                game.Launch();
                Settle();
                Observe();
                Compare(false);
            }
            game.Wait(5);
            Observe();
            Compare(true);
            game.Quit();
        } catch (const std::exception& error) {
            std::cout << fmt::format("FAULT at kill {} with seed {} ({}): {}\n", kills, budget.seed, lastScene,
                                     error.what());
            fault = 1;
        }
        const double seconds = Since(start);
        std::cout << fmt::format(
            "kills seed {}: {} kills in {:.0f} s ({:.2f} s each): {} in purchases, {} in claims, {} in wins, {} in "
            "syncs, {} at the start; {} payments and {} claims, coins {} from {}\n",
            budget.seed, kills, seconds, seconds / std::max(kills, 1L), byScene["purchase"], byScene["claim"],
            byScene["win"], byScene["sync"], byScene["start"], paid.size(), claims, coins, coinsAtStart);
        return fault;
    }

private:
    void KillSomewhere() {
        switch (chance.Between(0, 4)) {
            case 0: return Buy();
            case 1: return Claim();
            case 2: return Win();
            case 3: return Sync();
            default: return Start();
        }
    }

    /// With a sign-in provider the progress is copied to the cloud at every arrival at Home, and taken from there when
    /// the cloud's level is higher.
    void LinkAnAccount() {
        game.TapWhenReady("Home/Setting");
        game.TapWhenReady(signInButton);
        game.TapWhenReady("Sandbox/Name");
        game.Type("Soak");
        game.Tap("Sandbox/Password");
        game.Type("correct horse");
        game.Tap("Sandbox/Accept");
        game.WaitUntil("the sign-in", [](const View& view) {
            return view.HasButton(signInButton) && view.ButtonNamed(signInButton).text == "Log out";
        });
        game.Relaunch();
        Settle();
    }

    void Sync() {
        lastScene = "sync";
        game.Quit();
        game.Launch();
        KillSoon();
    }

    void Buy() {
        lastScene = "purchase";
        game.TapWhenReady("Home/Shop");
        game.TapWhenReady("Shop/Pack1");
        if (chance.OneIn(3)) return KillSoon();
        game.TapWhenReady("Sandbox/Accept");
        KillSoon();
    }

    void Claim() {
        lastScene = "claim";
        game.Skip(freeCoinGap);
        game.TapWhenReady("Home/Shop");
        game.WaitUntil("the free coins", [](const View& view) {
            return view.CanTap("Shop/PackFree") && view.ButtonNamed("Shop/PackFree").text == "GET";
        });
        game.Tap("Shop/PackFree");
        KillSoon();
    }

    void Win() {
        lastScene = "win";
        game.Set("gameData", SmallBoard{.lying = {0, 0, 1, 1}}.Text());
        Bot bot(game);
        bot.EnterLevel(2);
        if (chance.OneIn(2)) {
            bot.Match(1);
            return KillSoon();
        }
        bot.Win();
        KillSoon();
    }

    void Start() {
        lastScene = "start";
        ++byScene[lastScene];
        game.Quit();
        game.KillDuring(Json::array({"launch"}), std::chrono::microseconds(chance.Between(0, latestKillMicroseconds)));
    }

    /// By frames or by the clock, so that a kill can also land inside a frame and its commit.
    void KillSoon() {
        ++byScene[lastScene];
        if (chance.OneIn(2)) {
            game.Wait(chance.Between(0, latestKillFrames) / 60.0);
            return game.Kill();
        }
        game.KillDuring(Json::array({"wait", 3}), std::chrono::microseconds(chance.Between(0, latestKillMicroseconds)));
    }

    /// Lets what was delivered at the start land, and goes home.
    void Settle() {
        game.Wait(3);
        for (int step = 0; step < 40; ++step) {
            const View view = game.See();
            if (view.screen == "Home" && view.popups.empty()) return;
            const auto close = std::ranges::find_if(view.buttons, [](const View::Button& button) {
                return button.enabled && (button.name.ends_with("/Close") || button.name == "Clear/Home" ||
                                          button.name == "StarMultiple/Claim" || button.name == "NewPack/OK" ||
                                          button.name == "Pause/Home" || button.name == "Game/Pause");
            });
            if (close != view.buttons.end()) {
                game.Tap(close->name);
            } else {
                game.Back();
            }
            game.Wait(1);
        }
        throw std::runtime_error("No way home: " + testing::PrintToString(game.See()));
    }

    /// Notes every payment that the store took, and every claim of free coins.
    void Observe() {
        const auto stored = Engine::Files::Read(game.DataFolder() / "sandbox-store.json");
        const Json store = JsonRead::Parse(stored.value_or("")).value_or(Json::object());
        unfinished = 0;
        for (const auto& payment : JsonRead::Member(store, "unfinished").items()) {
            paid.insert(payment.key());
            ++unfinished;
        }
        const Json granted = game.Get("grantedTransactions");
        if (granted.is_string()) {
            for (const std::string& id : Engine::TextForms::Split(granted.get<std::string>(), '\n')) {
                if (!id.empty()) paid.insert(id);
            }
        }
        const Json claimed = game.Get("FreeCoin");
        if (claimed != lastClaim && !claimed.is_null()) ++claims;
        lastClaim = claimed;
    }

    /// While a payment waits for its grant, the coins may be short by its price; once all is settled, never.
    void Compare(bool isFinal) {
        const long expected = coinsAtStart + long(paid.size()) * packCoins + claims * freeCoins;
        coins = Coins();
        const bool isShortByAPayment = !isFinal && coins < expected && expected - coins <= unfinished * packCoins;
        if (coins != expected && !isShortByAPayment) {
            throw std::runtime_error(
                fmt::format("{} coins where {} payments and {} claims make {}", coins, paid.size(), claims, expected));
        }
        if (isFinal && unfinished > 0) throw std::runtime_error(fmt::format("{} payments never granted", unfinished));
    }

    long Coins() {
        const Json stored = game.Get("diamond");
        return stored.is_number() ? stored.get<long>() : 0;
    }

    Budget budget;
    Chance chance;
    Journey game;
    long kills = 0;
    std::map<std::string, int> byScene;
    std::string lastScene = "start";
    long coinsAtStart = 0;
    long coins = 0;
    std::set<std::string> paid;
    long unfinished = 0;
    long claims = 0;
    Json lastClaim;
};

}  // namespace

int RunKills(const Budget& budget) {
    return Killer(budget).Run();
}

}  // namespace Soak
