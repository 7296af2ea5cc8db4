#include <iostream>
#include <limits>
#include <regex>
#include <set>

#include "common/JsonRead.h"
#include "engine/core/TextForms.h"
#include "engine/system/Files.h"
#include "soak/Ledger.h"
#include "soak/Soak.h"
#include "support/Bot.h"
#include "support/SmallBoard.h"

namespace Soak {
namespace {

constexpr char signInButton[] = "Setting/SignInButton";
constexpr double freeCoinGap = 6 * 3600 + 1;
/// A kill comes at most this long after the moment that it aims at; the game runs far faster than 60 frames a second.
constexpr int latestKillMicroseconds = 400'000;
constexpr int latestKillFrames = 150;

/// The game's prices and gifts, as its screens show them.
constexpr long continuePrice = 100;
constexpr double extraSeconds = 60;
constexpr double freezeSeconds = 10;
constexpr long passFreeCoins = 7;
constexpr long passPremiumCoins = 11;
const Changes coinPack{{"coins", 150}};
const Changes freeCoins{{"coins", 10}};
/// The shop's special products begin a new cycle of the special offer.
const Changes beginnerBundle{{"coins", 200},     {"hints", 5},           {"freezes", 5},    {"magnets", 5},
                             {"extra times", 5}, {"beginner bundle", 1}, {"offer cycle", 1}};
const Changes passPremium{{"pass premium", 1}};

/// A new cycle of the special offer begins at the first start 48 hours after the last one began.
constexpr double offerCycleHours = 48;
/// The star chest stops counting when it is full, and so does the piggy bank, which saves up coins for each level won
/// from the fifth on, and sells them once it holds enough.
constexpr long starChestSize = 1000;
constexpr long piggyPerLevel = 50;
constexpr long piggySize = 600;
constexpr long piggyForSale = 300;
constexpr const char* rewardEntries[] = {"coins", "hints", "freezes", "magnets", "extra times"};

/// A pass of many stages, each a won level, whose rewards are coins in amounts that nothing else pays.
std::map<std::string, std::string> SoakPass() {
    Json stages = Json::array();
    for (int stage = 0; stage < 200; ++stage) {
        stages.push_back({{"checkpoint",
                           {{"missions", {stage == 0 ? "L,0" : "L,1"}},
                            {"free", {fmt::format("C,{}", passFreeCoins)}},
                            {"vip", {fmt::format("C,{}", passPremiumCoins)}}}}});
    }
    const Json pass = {{"enable", true},          {"startDate", "2024-01-01"},
                       {"endDate", "2099-01-01"}, {"loop", {{"type", "none"}, {"value", 0}, {"delay", 0}}},
                       {"levelRequired", 2},      {"themes", {0, 1}},
                       {"checkpoints", stages}};
    return {{"GameEvent", R"({"events": [{"key": "soakpass", "type": "missionpass"}]})"}, {"soakpass", pass.dump()}};
}

enum class Moment {
    Purchase,
    Claim,
    Win,
    Sync,
    Start,
    StarPopup,
    BoostersAtPlay,
    ExtraTime,
    Freeze,
    Continue,
    RecoveredPurchase,
    PassReward,
    Chest,
    Anywhere,
};

/// For --at and for the figures.
constexpr const char* momentNames[] = {
    "purchase",           "claim",         "win",        "sync",   "start",
    "star-popup",         "play-boosters", "extra-time", "freeze", "continue",
    "recovered-purchase", "pass",          "chest",      "random",
};
constexpr std::size_t momentCount = std::size(momentNames);
static_assert(momentCount == std::size_t(Moment::Anywhere) + 1);

/// Checks what a moment changed beyond the payments granted meanwhile, and throws what does not balance.
using Balance = std::function<void(Changes changes, const Ledger& after)>;

[[noreturn]] void Unbalanced(const std::string& complaint) {
    throw std::runtime_error(complaint);
}

/// Nothing lost, nothing given twice: the trade happened whole, or not at all.
void WholeOrNothing(const Changes& changes, const Changes& trade, const std::string& what) {
    if (changes.empty() || changes == trade) return;
    if (trade.empty()) Unbalanced(fmt::format("{}: {} beyond what was paid for", what, Describe(changes)));
    Unbalanced(fmt::format("{}: {}, where it is {} or nothing", what, Describe(changes), Describe(trade)));
}

Balance Nothing(std::string what) {
    return [what](const Changes& changes, const Ledger&) { WholeOrNothing(changes, {}, what); };
}

/// The level's clock in seconds, as it shows "06:30".
std::optional<double> Clock(const View& view) {
    static const std::regex form(R"((\d\d):(\d\d))");
    if (view.screen != "Game") return std::nullopt;
    for (const std::string& text : view.texts) {
        std::smatch parts;
        if (std::regex_match(text, parts, form)) return std::stoi(parts[1]) * 60.0 + std::stoi(parts[2]);
    }
    return std::nullopt;
}

/// The stars that the level shows beside its number.
std::optional<long> Stars(const View& view) {
    if (view.screen != "Game") return std::nullopt;
    for (std::size_t i = 0; i + 1 < view.texts.size(); ++i) {
        if (view.texts[i].starts_with("LEVEL ")) return JsonRead::AsInt(Json(view.texts[i + 1]));
    }
    return std::nullopt;
}

/// What a won level must store with its rise: the stars that it showed, as far as the star chest holds them, and a
/// step toward the next toy pack.
/// `isCounted` once the popups have opened, which they do when the last star has landed.
void BalanceWin(Changes changes, const Ledger& after, long shownStars, bool isCounted, const std::string& what) {
    const long rise = Take(changes, "level");
    const long stars = Take(changes, "stars");
    // A step adds a level to the pack's progress, or unlocks the pack and begins the next one's.
    const long progress = Take(changes, "pack progress");
    const bool hasStepped = Take(changes, "packs") != 0 || progress != 0;
    if (rise == 0 && (stars != 0 || hasStepped))
        Unbalanced(fmt::format("{}: {:+} stars and pack progress without the level", what, stars));
    if (rise != 0 && rise != 1) Unbalanced(fmt::format("{}: the level rose by {}", what, rise));
    // The clock gives at least one star, and the count on the screen is whole once a popup shows; but a full chest
    // takes no more.
    const bool isFull = after["stars"] == starChestSize;
    const long most = isCounted ? shownStars : std::numeric_limits<long>::max();
    const long least = isFull ? 0 : isCounted ? shownStars : std::max(1L, shownStars);
    if (rise == 1 && (stars < least || stars > most))
        Unbalanced(fmt::format("{}: the level showed {} stars and stored {:+}", what, shownStars, stars));
    if (rise == 1 && !hasStepped) Unbalanced(what + ": the level rose without its step toward the next toy pack");
    const long piggy = Take(changes, "piggy bank");
    const long saved = rise == 1 ? std::min(piggyPerLevel, piggySize - (after["piggy bank"] - piggy)) : 0;
    if (piggy != saved)
        Unbalanced(fmt::format("{}: {:+} coins in the piggy bank, where it saves {:+}", what, piggy, saved));
    WholeOrNothing(changes, {}, what);
}

/// A chest is opened and its rewards are paid, or neither. What the rewards are, the popup shows only once they fly.
void BalanceChest(Changes changes, const Changes& opened, const std::string& what) {
    Changes moved;
    for (const auto& [entry, change] : opened) moved[entry] = Take(changes, entry);
    bool isRewarded = false;
    for (const char* entry : rewardEntries) {
        const long reward = Take(changes, entry);
        if (reward < 0) Unbalanced(fmt::format("{}: {:+} {}", what, reward, entry));
        isRewarded = isRewarded || reward > 0;
    }
    const bool isOpened = std::ranges::any_of(moved, [](const auto& entry) { return entry.second != 0; });
    if (isOpened && moved != opened) Unbalanced(what + ": " + Describe(moved) + " where it is " + Describe(opened));
    if (isOpened != isRewarded) Unbalanced(what + (isOpened ? ": opened and nothing paid" : ": paid and not opened"));
    WholeOrNothing(changes, {}, what);
}

/// Kills the game again and again at the moments where it trades, and at random moments, and each time checks that
/// the next start holds everything that the player was given or paid for, once: the ledger must balance with what the
/// soak did, what it saw, and what the store's sandbox took.
class Killer {
public:
    explicit Killer(const Budget& budget) : budget(budget), chance(budget.seed), game({.seed = int(budget.seed)}) {
        for (const std::string& name : budget.moments) {
            const auto found = std::ranges::find(momentNames, name);
            if (found == std::end(momentNames))
                throw std::runtime_error("No moment " + name + "; they are " +
                                         Engine::TextForms::Join(AllNames(), ", "));
            allowed.push_back(Moment(found - std::begin(momentNames)));
        }
        if (allowed.empty()) {
            for (std::size_t moment = 0; moment < momentCount; ++moment) allowed.push_back(Moment(moment));
        }
    }

    int Run() {
        const auto start = std::chrono::steady_clock::now();
        int fault = 0;
        try {
            Furnish();
            game.Launch();
            Settle();
            LinkAnAccount();
            Granted();
            while (kills < budget.count && !budget.IsOver(start)) KillOnce();
            game.Wait(5);
            Granted();
            if (unfinished > 0) Unbalanced(fmt::format("{} payments never granted", unfinished));
            game.Quit();
        } catch (const std::exception& error) {
            std::cout << fmt::format("FAULT at kill {} with seed {} ({}): {}\n", kills, budget.seed,
                                     momentNames[std::size_t(moment)], error.what());
            fault = 1;
        }
        Report(Since(start), fault == 0);
        return fault;
    }

private:
    static std::vector<std::string> AllNames() { return {std::begin(momentNames), std::end(momentNames)}; }

    /// Every moment comes once in each round, in a random order, so that a short run sees them all.
    Moment Next() {
        if (round.empty()) {
            round = allowed;
            std::ranges::shuffle(round, chance.Engine());
        }
        const Moment next = round.back();
        round.pop_back();
        return next;
    }

    void KillOnce() {
        moment = Next();
        ++kills;
        ++byMoment[std::size_t(moment)];
        Prepare();
        const Ledger before = Ledger::Read(game);
        game.Heard();
        buying.reset();
        const Balance balance = Play();
        game.Sandbox("store", "ok");
        game.Launch();
        Settle();
        const Ledger after = Ledger::Read(game);
        last = after;
        Changes changes = after.Since(before);
        const Changes paid = Granted();
        for (const auto& [entry, change] : paid) Add(changes, {{entry, -change}});
        AllowANewOfferCycle(changes);
        try {
            balance(std::move(changes), after);
        } catch (const std::exception& error) {
            Unbalanced(fmt::format("{}; payments granted meanwhile: {}", error.what(), Describe(paid)));
        }
    }

    Balance Play() {
        switch (moment) {
            case Moment::Purchase: return Buy();
            case Moment::Claim: return Claim();
            case Moment::Win: return Win();
            case Moment::Sync: return Sync();
            case Moment::Start: return Start();
            case Moment::StarPopup: return WinAndLeaveTheStars();
            case Moment::BoostersAtPlay: return TakeBoostersAtPlay();
            case Moment::ExtraTime: return PauseTheExtraTime();
            case Moment::Freeze: return Freeze();
            case Moment::Continue: return ContinueForCoins();
            case Moment::RecoveredPurchase: return BuyTheBeginnerBundleAndDie();
            case Moment::PassReward: return UseThePass();
            case Moment::Chest: return OpenAChest();
            case Moment::Anywhere: return Wander();
        }
        return Nothing("nothing");
    }

    // ---- The device

    /// A player well into the game, who has seen the boosters' tutorials, with the soak's own season pass.
    void Furnish() {
        game.Remote(SoakPass());
        for (const auto& [key, value] : std::map<std::string, int>{{"level", 24},
                                                                   {"diamond", 1000},
                                                                   {"freeze", 20},
                                                                   {"magnet", 20},
                                                                   {"timeBooster", 20},
                                                                   {"PiggyBankProgress", piggyForSale},
                                                                   {"usedHint", 1},
                                                                   {"usedFreeze", 1}})
            game.Set(key, value);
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

    /// What the player has runs low over a long run; the device tops it up before the moment, not during it.
    void Prepare() {
        const Ledger now = Ledger::Read(game);
        if (now["coins"] < 2 * continuePrice) game.Set("diamond", 1000);
        for (const auto& [entry, key] :
             {std::pair{"freezes", "freeze"}, {"magnets", "magnet"}, {"extra times", "timeBooster"}}) {
            if (now[entry] < 2) game.Set(key, 20);
        }
        if (moment == Moment::RecoveredPurchase) OfferTheBeginnerBundle();
    }

    /// The beginner bundle is on sale again, in a fresh cycle of the special offer.
    void OfferTheBeginnerBundle() {
        game.Quit();
        const long cycle = Ledger::Read(game)["offer cycle"];
        game.Set("Special", 0);
        // The start begins the next cycle, which must be an even one to offer the bundle.
        game.Set("refreshTime", cycle % 2 == 0 ? cycle + 1 : cycle);
        game.Set("special", nullptr);
        game.Launch();
        Settle();
        hoursInCycle = 0;
    }

    void AllowANewOfferCycle(Changes& changes) {
        if (hoursInCycle < offerCycleHours || !changes.contains("offer cycle") || changes["offer cycle"] != 1) return;
        changes.erase("offer cycle");
        hoursInCycle = 0;
    }

    void Skip(double seconds) {
        game.Skip(seconds);
        hoursInCycle += seconds / 3600;
    }

    // ---- Kills

    /// By frames or by the clock, so that a kill can also land inside a frame and its commit.
    void KillSoon() {
        if (chance.OneIn(2)) {
            game.Wait(chance.Between(0, latestKillFrames) / 60.0);
            return game.Kill();
        }
        game.KillDuring(Json::array({"wait", 3}), std::chrono::microseconds(chance.Between(0, latestKillMicroseconds)));
    }

    /// Within so many frames, or a little real time.
    void KillWithin(int frames) {
        if (chance.OneIn(2)) {
            game.Wait(chance.Between(0, frames) / 60.0);
            return game.Kill();
        }
        game.KillDuring(Json::array({"wait", frames / 60.0}), std::chrono::microseconds(chance.Between(0, 20'000)));
    }

    // ---- The moments: purchases, claims, wins, syncs and starts

    Balance Buy() {
        // Chance is drawn whatever the game shows, so that a seed makes the same choices on a slower build.
        const bool wantsThePiggyBank = chance.OneIn(2);
        const bool pays = !chance.OneIn(3);
        if (const long piggy = Ledger::Read(game)["piggy bank"]; piggy >= piggyForSale && wantsThePiggyBank) {
            game.TapWhenReady("Home/PiggyBank");
            game.TapWhenReady("StatePiggyBank/Purchase");
            buying = {{"coins", piggy}, {"piggy bank", -piggy}};
        } else {
            game.TapWhenReady("Home/Shop");
            game.TapWhenReady("Shop/Pack1");
            buying = coinPack;
        }
        if (pays) game.TapWhenReady("Sandbox/Accept");
        KillSoon();
        return Nothing("a purchase");
    }

    Balance Claim() {
        const Json before = game.Get("FreeCoin");
        Skip(freeCoinGap);
        game.TapWhenReady("Home/Shop");
        game.WaitUntil("the free coins", [](const View& view) {
            return view.CanTap("Shop/PackFree") && view.ButtonNamed("Shop/PackFree").text == "GET";
        });
        game.Tap("Shop/PackFree");
        KillSoon();
        return [this, before](const Changes& changes, const Ledger&) {
            WholeOrNothing(changes, freeCoins, "free coins");
            if ((game.Get("FreeCoin") != before) != !changes.empty())
                Unbalanced(changes.empty() ? "free coins noted as claimed and not paid"
                                           : "free coins paid and not noted as claimed");
        };
    }

    Balance Win() {
        game.Set("gameData", SmallBoard{.lying = {0, 0, 1, 1}}.Text());
        Bot bot(game);
        bot.EnterLevel(2);
        if (chance.OneIn(3)) {
            bot.Match(1);
            KillSoon();
            return Nothing("half a level");
        }
        bot.Win();
        const long stars = Stars(game.See()).value_or(0);
        KillSoon();
        return
            [stars](const Changes& changes, const Ledger& after) { BalanceWin(changes, after, stars, false, "a win"); };
    }

    Balance Sync() {
        game.Quit();
        game.Launch();
        KillSoon();
        return Nothing("a sync");
    }

    Balance Start() {
        game.Quit();
        game.KillDuring(Json::array({"launch"}), std::chrono::microseconds(chance.Between(0, latestKillMicroseconds)));
        return Nothing("a start");
    }

    // ---- The moments where a kill used to lose a trade

    /// Stars count up on the level's screen while the clock empties; the popups open once they are all there.
    Balance WinAndLeaveTheStars() {
        game.Set("gameData", SmallBoard{.lying = {0, 0, 1, 1}}.Text());
        Bot bot(game);
        bot.EnterLevel(2);
        bot.Win();
        const char* popup = chance.OneIn(2) ? "StarMultiple" : "StatePiggyBankAnimation";
        const long stars = Stars(game.WaitForPopup(popup)).value_or(0);
        KillWithin(60);
        return [stars, popup](const Changes& changes, const Ledger& after) {
            BalanceWin(changes, after, stars, true, fmt::format("a win, killed while {} showed", popup));
        };
    }

    Balance TakeBoostersAtPlay() {
        const bool magnet = !chance.OneIn(4);
        const bool extraTime = !magnet || !chance.OneIn(4);
        double played = 0;
        const std::optional<double> shown = StartALevel(magnet, extraTime, played);
        const double until = chance.Between(0.5, 1.5);
        for (; played < until; played += 0.1) game.Wait(0.1);
        game.Kill();
        return BalanceBoostersTaken(magnet, extraTime, shown, played);
    }

    Balance PauseTheExtraTime() {
        const bool magnet = chance.OneIn(3);
        double played = 0;
        const std::optional<double> shown = StartALevel(magnet, true, played);
        // The pile falls for about three seconds, and then the bonus flies to the clock.
        const double until = chance.Between(2.5, 5.5);
        for (; played < until; played += 0.1) game.Wait(0.1);
        played += Pause();
        if (chance.OneIn(2)) {
            played += HomeAndPlay();
            ExpectTheExtraTime(shown, Clock(game.See()), played, "after Pause, Home and Play the clock shows");
        }
        played += 1;
        KillWithin(60);
        return BalanceBoostersTaken(magnet, true, shown, played);
    }

    /// From Home with no level saved, through the booster popup. Returns the clock as first shown, while the pile is
    /// still falling and the extra time has not yet come.
    std::optional<double> StartALevel(bool magnet, bool extraTime, double& played) {
        game.Set("gameData", nullptr);
        game.Set("magnetActive", 0);
        game.Set("timeActive", 0);
        game.TapWhenReady("Home/Play");
        game.WaitForButton("StateBoosterSelect/Play");
        if (magnet) game.Tap("StateBoosterSelect/Magnet");
        if (extraTime) game.Tap("StateBoosterSelect/TimeBooster");
        game.Tap("StateBoosterSelect/Play");
        std::optional<double> shown;
        for (; played < 1 && !shown; played += 0.1) {
            shown = Clock(game.See());
            if (!shown) game.Wait(0.1);
        }
        return shown;
    }

    /// Boosters taken at Play are given back, or the level goes on with them in force.
    static Balance BalanceBoostersTaken(bool magnet, bool extraTime, std::optional<double> shown, double played) {
        Changes taken;
        if (magnet) taken["magnets"] = -1;
        if (extraTime) taken["extra times"] = -1;
        return [=](const Changes& changes, const Ledger& after) {
            WholeOrNothing(changes, taken, "boosters taken at Play");
            if (changes.empty()) return;
            if (!after.savedClock) Unbalanced("boosters taken at Play: no level goes on with them");
            if (extraTime) ExpectTheExtraTime(shown, after.savedClock, played, "the level goes on with");
        };
    }

    /// The clock that the level first showed, with the minute paid for and less the seconds played since: or more, as
    /// the clock stands while the pile falls.
    static void ExpectTheExtraTime(std::optional<double> shown, std::optional<double> clock, double played,
                                   const char* what) {
        if (shown && clock && *clock < *shown + extraSeconds - played - 1)
            Unbalanced(fmt::format("extra time taken at Play: {} {:.0f} s, where {:.0f} s were shown and {:.0f} s paid",
                                   what, *clock, *shown, extraSeconds));
    }

    /// Returns the seconds that it took.
    double Pause() {
        double waited = 0;
        for (; waited < 10 && !game.See().HasPopup("Pause"); waited += 0.1) {
            if (game.See().CanTap("Game/Pause")) game.Tap("Game/Pause");
            game.Wait(0.1);
        }
        return waited;
    }

    /// From the pause popup to Home, and back into the level that it saved, until its clock shows. Returns the
    /// seconds that it took.
    double HomeAndPlay() {
        double waited = 0;
        const auto tap = [&](const std::string& button) {
            for (View view = game.See(); !view.CanTap(button); view = game.See(), waited += 0.1) {
                if (waited > 30) Unbalanced("no way through Pause, Home and Play: " + testing::PrintToString(view));
                // What opens by itself on the way home, such as the pass, is closed as a player would.
                const auto close = std::ranges::find_if(view.buttons, [](const View::Button& other) {
                    return other.enabled && other.name.ends_with("/Close");
                });
                if (close != view.buttons.end()) game.Tap(close->name);
                game.Wait(0.1);
            }
            game.Tap(button);
        };
        tap("Pause/Home");
        tap("Home/Play");
        return waited + WaitForPlay();
    }

    /// Until the pile has come to rest and the clock may run, which the hint's button tells. Returns the seconds.
    double WaitForPlay() {
        double waited = 0;
        for (; !(game.See().CanTap("Game/Hint") && Clock(game.See())); waited += 0.1) {
            if (waited > 30) Unbalanced("the level does not begin: " + testing::PrintToString(game.See()));
            game.Wait(0.1);
        }
        return waited;
    }

    /// The freeze stops the clock for ten seconds. Paid for, it must keep doing so through Pause, Home and Play, and
    /// through a kill.
    Balance Freeze() {
        game.Set("gameData", SmallBoard{.lying = {0, 0, 1, 1, 2, 2, 3, 3}}.Text());
        Bot bot(game);
        bot.EnterLevel(1);
        game.WaitForButton("Game/FreezeTime");
        game.Tap("Game/FreezeTime");
        double frozen = chance.Between(1, 40) / 20.0;
        game.Wait(frozen);
        if (!chance.OneIn(2)) {
            frozen += Pause() + HomeAndPlay();
            ExpectTheClockToStand(frozen, "after Pause, Home and Play");
            frozen += 1.5;
        }
        KillWithin(30);
        frozen += 0.5;
        return [this, frozen](const Changes& changes, const Ledger&) {
            WholeOrNothing(changes, {{"freezes", -1}}, "a freeze");
            if (changes.empty()) return;
            game.TapWhenReady("Home/Play");
            ExpectTheClockToStand(frozen + WaitForPlay(), "after the kill");
            Settle();
        };
    }

    /// While a paid freeze has time left, its button rests and the clock shows the same for a second and a half.
    void ExpectTheClockToStand(double frozen, const char* when) {
        constexpr double watch = 1.5;
        if (frozen + watch + 1 > freezeSeconds) return;
        const View before = game.See();
        if (before.CanTap("Game/FreezeTime"))
            Unbalanced(fmt::format("a freeze {:.1f} s old: {} its button can be used again", frozen, when));
        game.Wait(watch);
        const std::optional<double> after = Clock(game.See());
        if (Clock(before) && after && after != Clock(before))
            Unbalanced(fmt::format("a freeze {:.1f} s old: {} the clock runs, from {:.0f} to {:.0f} s", frozen, when,
                                   *Clock(before), *after));
    }

    Balance ContinueForCoins() {
        game.Set("gameData", SmallBoard{.lying = {0, 0, 1, 1}, .remainTime = 3}.Text());
        Bot bot(game);
        bot.EnterLevel(0.5);
        const View timeUp = game.WaitForButton("TimeUp/Coin");
        if (!timeUp.HasText(std::to_string(continuePrice)))
            Unbalanced("the continue does not cost " + std::to_string(continuePrice));
        game.Tap("TimeUp/Coin");
        // The level goes on some 0.4 s after the tap.
        KillWithin(50);
        return [](const Changes& changes, const Ledger& after) {
            WholeOrNothing(changes, {{"coins", -continuePrice}}, "a coin continue");
            if (!changes.empty() && !(after.savedClock && *after.savedClock > 0))
                Unbalanced("a coin continue: paid for, and no level goes on");
        };
    }

    /// Bought in the shop and paid for, and the game dies before it hears of it: the next start grants it, as the
    /// shop would have.
    Balance BuyTheBeginnerBundleAndDie() {
        game.TapWhenReady("Home/Shop");
        game.TapWhenReady("Shop/SpecialBeginner");
        buying = beginnerBundle;
        if (chance.OneIn(2)) {
            // The money goes, and the answer never comes.
            game.Sandbox("store", "silent");
            game.TapWhenReady("Sandbox/Accept");
            game.Wait(chance.Between(0, 60) / 60.0);
        } else {
            game.TapWhenReady("Sandbox/Accept");
        }
        game.Kill();
        return [this](const Changes& changes, const Ledger&) {
            for (const Json& report : game.Heard().Events("boughtBeginnerSpecial")) {
                if (report["location"] != "sceneShop")
                    Unbalanced("the beginner bundle bought in the shop was granted as bought at " +
                               report["location"].dump());
            }
            WholeOrNothing(changes, {}, "the beginner bundle bought in the shop");
        };
    }

    Balance UseThePass() {
        game.TapWhenReady("Home/MissionPass");
        const View pass = game.WaitUntil("the pass", [this](const View& view) {
            // The pass may open its shop by itself, over its stages.
            if (view.CanTap("PassShop/Close") && !view.CanTap("MissionPass/Close")) game.Tap("PassShop/Close");
            return view.CanTap("MissionPass/Close");
        });
        const bool buysThePass = chance.OneIn(3);
        const bool pays = !chance.OneIn(3);
        if (pass.CanTap("MissionPass/Activate") && buysThePass) {
            game.Tap("MissionPass/Activate");
            game.TapWhenReady("PassShop/BuyPass");
            buying = passPremium;
            if (pays) game.TapWhenReady("Sandbox/Accept");
            KillSoon();
            return Nothing("the pass bought");
        }
        const auto claim = std::ranges::find_if(pass.buttons, [](const View::Button& button) {
            return button.enabled && button.name.starts_with("MissionPass/Claim") &&
                   button.name != "MissionPass/ClaimBank";
        });
        if (claim == pass.buttons.end()) {
            KillSoon();
            return Nothing("the pass looked at");
        }
        const bool isPremium = claim->name.starts_with("MissionPass/ClaimPass");
        const Changes reward = isPremium ? Changes{{"pass premium rewards", 1}, {"coins", passPremiumCoins}}
                                         : Changes{{"pass free rewards", 1}, {"coins", passFreeCoins}};
        game.Tap(claim->name);
        KillSoon();
        return [reward](const Changes& changes, const Ledger&) { WholeOrNothing(changes, reward, "a pass reward"); };
    }

    /// A level chest opens every five levels and the star chest at 1000 stars; each pays its rewards once.
    Balance OpenAChest() {
        const bool claims = chance.OneIn(2);
        const View home = game.WaitForButton("Home/Play");
        const bool isLevelChest = home.CanTap("Home/LevelChest");
        if (!isLevelChest && !home.CanTap("Home/StarChest")) {
            KillSoon();
            return Nothing("a look at the chests");
        }
        const long stars = Ledger::Read(game)["stars"];
        game.Tap(isLevelChest ? "Home/LevelChest" : "Home/StarChest");
        if (claims) game.TapWhenReady("OpenChest/Claim");
        KillSoon();
        const Changes opened = isLevelChest ? Changes{{"level chests claimed", 1}}
                                            : Changes{{"star chests claimed", 1}, {"stars", -stars}};
        return [opened, isLevelChest](Changes changes, const Ledger&) {
            // The next level chest moves on to the one after the level where the player stands.
            const bool isNext = isLevelChest && Take(changes, "next level chest") > 0;
            if (isNext != (isLevelChest && changes.contains("level chests claimed")))
                Unbalanced("a level chest: the next one moved on without this one's claim, or the other way round");
            BalanceChest(std::move(changes), opened, isLevelChest ? "a level chest" : "the star chest");
        };
    }

    /// The soak's own moments: somewhere that trades nothing.
    Balance Wander() {
        switch (chance.Between(0, 3)) {
            case 0:
                game.TapWhenReady("Home/Shop");
                game.Drag(270, 700, 270, 400, chance.Between(0.1, 1.0));
                break;
            case 1: game.TapWhenReady("Home/Setting"); break;
            case 2: {
                game.Set("gameData", SmallBoard{.lying = {0, 0, 1, 1, 2, 2}}.Text());
                Bot bot(game);
                bot.EnterLevel(chance.Between(0.0, 2.0));
                bot.Match(1);
                break;
            }
            default: break;
        }
        KillSoon();
        return Nothing("a random moment");
    }

    // ---- Watching

    /// Lets what was delivered at the start land, and goes home.
    void Settle() {
        // Home before Close, so that the pause popup leads out of a level rather than back into it.
        static const std::vector<std::string> ways = {
            "Pause/Home", "Clear/Home",      "Fail/Home", "StarMultiple/Claim",
            "NewPack/OK", "TimeUp/NoThanks", "/Close",    "Game/Pause"};
        game.Wait(3);
        for (int step = 0; step < 40; ++step) {
            const View view = game.See();
            // The pass and its shop are no popups of the screens', but they cover Home too.
            if (view.screen == "Home" && view.popups.empty() && view.CanTap("Home/Play")) return;
            const auto way = std::ranges::find_if(ways, [&](const std::string& name) {
                return std::ranges::any_of(view.buttons, [&](const View::Button& button) {
                    return button.enabled && button.name.ends_with(name);
                });
            });
            if (way == ways.end()) {
                game.Back();
            } else {
                game.Tap(std::ranges::find_if(view.buttons, [&](const View::Button& button) {
                             return button.enabled && button.name.ends_with(*way);
                         })->name);
            }
            game.Wait(1);
        }
        throw std::runtime_error("No way home: " + testing::PrintToString(game.See()));
    }

    /// What the payments granted since the last look bring, each as what was bought when the store took it.
    Changes Granted() {
        const auto stored = Engine::Files::Read(game.DataFolder() / "sandbox-store.json");
        const Json store = JsonRead::Parse(stored.value_or("")).value_or(Json::object());
        std::vector<std::string> open;
        for (const auto& payment : JsonRead::Member(store, "unfinished").items()) open.push_back(payment.key());
        const Json noted = game.Get("grantedTransactions");
        std::vector<std::string> granted;
        if (noted.is_string()) granted = Engine::TextForms::Split(noted.get<std::string>(), '\n');
        std::erase(granted, "");

        for (const std::vector<std::string>* list : {&open, &granted}) {
            for (const std::string& id : *list) {
                if (tradeOf.contains(id)) continue;
                if (!buying) Unbalanced("the store took a payment that the soak never made: " + id);
                tradeOf[id] = *buying;
            }
        }
        Changes paid;
        for (const std::string& id : granted) {
            if (grantedSoFar.insert(id).second) Add(paid, tradeOf.at(id));
        }
        unfinished = std::ranges::count_if(open, [&](const std::string& id) { return !grantedSoFar.contains(id); });
        return paid;
    }

    void Report(double seconds, bool balanced) const {
        std::string figures;
        for (std::size_t each = 0; each < momentCount; ++each)
            figures += fmt::format("{}{} {}", figures.empty() ? "" : ", ", byMoment[each], momentNames[each]);
        std::cout << fmt::format(
            "kills seed {}: {} kills in {:.0f} s ({:.2f} s each) at: {}; {} payments granted; {}\n", budget.seed, kills,
            seconds, seconds / double(std::max(kills, 1L)), figures, grantedSoFar.size(),
            balanced ? "the ledger balanced after every kill" : "unbalanced");
        std::cout << "  the ledger at the end: " << last.Text() << "\n";
    }

    Budget budget;
    Chance chance;
    Journey game;
    std::vector<Moment> allowed;
    std::vector<Moment> round;
    Moment moment = Moment::Start;
    long kills = 0;
    std::array<long, momentCount> byMoment{};
    double hoursInCycle = 0;
    Ledger last;

    /// What the current moment buys, if it buys.
    std::optional<Changes> buying;
    /// By transaction.
    std::map<std::string, Changes> tradeOf;
    std::set<std::string> grantedSoFar;
    long unfinished = 0;
};

}  // namespace

int RunKills(const Budget& budget) {
    return Killer(budget).Run();
}

}  // namespace Soak
