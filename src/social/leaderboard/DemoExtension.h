#pragma once

#include <utility>

#include "common/Json.h"

namespace SocialServices::Demo {

/// Helpers for showing leaderboard rows, which are maps with "uid", "value" and, around the player, "currentRank".
struct DemoExtension {
    /// Whether a row of `array` is the same player as `item`.
    static bool IsContain(const Json& item, const Json& array);
    /// Where the player's neighbourhood overlaps the top list, or the top list is short, joins the two, ranks them
    /// anew by value and splits them again: the first `topLimit` rows, then the last `aroundLimit` of the rest.
    /// Otherwise, and when either is null, gives both back unchanged. Every joined row gets its new "currentRank".
    static std::pair<Json, Json> MergeRanks(Json topRanks, Json aroundRanks, int topLimit, int aroundLimit);
};

}  // namespace SocialServices::Demo
