/*
 * Turns the player's stored values into a map of names to numbers, so that two moments of a game
 * can be subtracted. A read fills the map from the table, then from the pass record, and keeps the
 * saved clock apart from it. The difference between two ledgers holds only entries that moved; the
 * free functions merge such differences, take entries out of them and print them.
 */
#include "soak/Ledger.h"

#include <fmt/format.h>

#include "common/JsonRead.h"

namespace Soak {
namespace {

/// A stored value, and what a fresh install reads while it is absent.
struct Stored {
    const char* entry;
    const char* key;
    long fresh;
};

constexpr Stored stored[] = {
    {"coins", "diamond", 0},
    {"hints", "hint", 5},
    {"freezes", "freeze", 5},
    {"magnets", "magnet", 3},
    {"extra times", "timeBooster", 3},
    {"level", "level", 0},
    {"stars", "StarChestProgress", 0},
    {"piggy bank", "PiggyBankProgress", 0},
    {"pack progress", "levelProgressUnlockPack", 0},
    {"packs", "totalPack", 0},
    {"next level chest", "LevelChestReward", 1},
    {"level chests claimed", "ClaimLevelChestTime", 0},
    {"star chests claimed", "ClaimStarChestTime", 0},
    {"beginner bundle", "Special", 0},
    {"offer cycle", "refreshTime", -1},
    {"ads removed", "RemoveAds", 0},
};

constexpr char passKey[] = "qv5t_match_pass_current_check_points_data";

// A fraction is cut towards zero, so 2.9 reads as 2; a null, a string or a boolean gives `fresh`.
long Number(const Json& value, long fresh) {
    if (value.is_number_integer()) return value.get<long>();
    if (value.is_number()) return long(value.get<double>());
    return fresh;
}

void ReadPass(Journey& game, std::map<std::string, long>& entries) {
    const Json text = game.Get(passKey);
    // The record is a string that itself holds JSON, hence the second parse. Text that does not
    // parse becomes a null Json instead of an error.
    const Json pass = text.is_string() ? JsonRead::Parse(text.get<std::string>()).value_or(Json()) : Json();
    long free = 0;
    long premium = 0;
    for (const Json& stage : JsonRead::Array(pass, "checkPoints")) {
        // Each flag adds 0 or 1, so the sums count claimed stages: flags true, false, true give 2.
        free += JsonRead::Bool(JsonRead::Member(stage, "rewardDataFree"), "isClaimed");
        premium += JsonRead::Bool(JsonRead::Member(stage, "rewardDataVip"), "isClaimed");
    }
    entries["pass free rewards"] = free;
    entries["pass premium rewards"] = premium;
    entries["pass premium"] = JsonRead::Bool(pass, "isActivePass");
}

std::optional<double> SavedClock(Journey& game) {
    const Json text = game.Get("gameData");
    if (!text.is_string() || text.get<std::string>().empty()) return std::nullopt;
    const Json board = JsonRead::Parse(text.get<std::string>()).value_or(Json());
    const Json& clock = JsonRead::Member(board, "remainTime");
    return clock.is_number() ? std::optional(clock.get<double>()) : std::nullopt;
}

}  // namespace

std::string Describe(const Changes& changes) {
    std::string text;
    for (const auto& [entry, change] : changes)
        text += fmt::format("{}{:+} {}", text.empty() ? "" : ", ", change, entry);
    return text.empty() ? "nothing" : text;
}

void Add(Changes& changes, const Changes& more) {
    for (const auto& [entry, change] : more) {
        // The entry starts from 0 when it is new. Coins at +200 with -200 added come to 0 and are
        // erased, so an empty map still means that nothing moved.
        if ((changes[entry] += change) == 0) changes.erase(entry);
    }
}

long Take(Changes& changes, const std::string& entry) {
    const auto found = changes.find(entry);
    if (found == changes.end()) return 0;
    // Copied first, because erasing invalidates the iterator.
    const long change = found->second;
    changes.erase(found);
    return change;
}

Ledger Ledger::Read(Journey& game) {
    Ledger ledger;
    for (const Stored& value : stored) ledger.entries[value.entry] = Number(game.Get(value.key), value.fresh);
    ReadPass(game, ledger.entries);
    ledger.savedClock = SavedClock(game);
    return ledger;
}

long Ledger::operator[](const std::string& entry) const {
    const auto found = entries.find(entry);
    return found == entries.end() ? 0 : found->second;
}

std::string Ledger::Text() const {
    std::string text;
    for (const auto& [entry, value] : entries) text += fmt::format("{}{} {}", text.empty() ? "" : ", ", value, entry);
    return text + (savedClock ? fmt::format(", a saved level with {:.0f} s to go", *savedClock) : ", no saved level");
}

Changes Ledger::Since(const Ledger& before) const {
    Changes changes;
    for (const auto& [entry, value] : entries) {
        // A name that `before` lacks counts as 0 there. 1200 coins after 1000 give +200, and equal
        // values leave no entry. The saved clock is not compared.
        if (value != before[entry]) changes[entry] = value - before[entry];
    }
    return changes;
}

}  // namespace Soak
