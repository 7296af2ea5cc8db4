#pragma once

#include <map>
#include <optional>
#include <string>

#include "support/Journey.h"

namespace Soak {

/// Entries of a ledger and how much each moved.
using Changes = std::map<std::string, long>;

/// "+200 coins, -1 magnets", or "nothing".
std::string Describe(const Changes& changes);
/// Adds `more` into `changes`, dropping what comes to zero.
void Add(Changes& changes, const Changes& more);
/// Removes an entry and returns how much it moved.
long Take(Changes& changes, const std::string& entry);

/// Everything that the game keeps for the player, read the way the driver shows it: the stored values that a player's
/// data folder holds, under the names that the screens give them, and the season pass's record.
class Ledger {
public:
    static Ledger Read(Journey& game);

    long operator[](const std::string& entry) const;
    /// "1000 coins, 5 hints, ...", every entry.
    std::string Text() const;
    /// What moved from `before` to this, entry by entry.
    Changes Since(const Ledger& before) const;

    /// The remaining seconds of the level that waits to go on; none when no level was saved.
    std::optional<double> savedClock;

private:
    std::map<std::string, long> entries;
};

}  // namespace Soak
