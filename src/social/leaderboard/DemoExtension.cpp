/*
 * Joins a leaderboard's top rows with the rows around the player, so that a player in both lists
 * shows once. NeedsMerge decides whether to join at all. MergeRanks then builds one array, sorts
 * it by value, numbers it and cuts it in two.
 */
#include "social/leaderboard/DemoExtension.h"

#include <algorithm>

#include "common/JsonRead.h"

namespace SocialServices::Demo {

namespace {

std::int64_t NumberOf(const Json& row, std::string_view key) {
    return JsonRead::Int64(row, key, 0);
}

bool NeedsMerge(const Json& topRanks, const Json& aroundRanks, int topLimit) {
    for (const Json& row : aroundRanks) {
        // Ranks count from zero: with 10 top rows, rank 9 overlaps and rank 10 does not. A row
        // without a rank reads as 0.
        if (NumberOf(row, "currentRank") < std::ssize(topRanks) || DemoExtension::IsContain(row, topRanks)) return true;
    }
    return std::ssize(topRanks) < topLimit && !aroundRanks.empty();
}

}  // namespace

bool DemoExtension::IsContain(const Json& item, const Json& array) {
    const std::string uid = JsonRead::String(item, "uid");
    return std::ranges::any_of(array, [&](const Json& row) { return JsonRead::String(row, "uid") == uid; });
}

std::pair<Json, Json> DemoExtension::MergeRanks(Json topRanks, Json aroundRanks, int topLimit, int aroundLimit) {
    if (!topRanks.is_array() || !aroundRanks.is_array() || !NeedsMerge(topRanks, aroundRanks, topLimit))
        return {std::move(topRanks), std::move(aroundRanks)};

    // The around rows go in first, so for a shared player theirs is the copy kept, and the stable
    // sort leaves them ahead of top rows of equal value.
    Json merged = aroundRanks;
    for (const Json& row : topRanks) {
        if (!IsContain(row, merged)) merged.push_back(row);
    }
    std::stable_sort(merged.begin(), merged.end(),
                     [](const Json& a, const Json& b) { return NumberOf(a, "value") > NumberOf(b, "value"); });

    Json top = Json::array(), around = Json::array();
    const std::int64_t count = std::ssize(merged);
    for (std::int64_t index = 0; index < count; ++index) {
        Json& row = merged[index];
        row["currentRank"] = index;
        // With 8 rows and limits of 3 and 2, indexes 0 to 2 go to the top, 6 and 7 to around, and
        // 3 to 5 to neither.
        if (index < topLimit) {
            top.push_back(row);
        } else if (index >= count - aroundLimit) {
            around.push_back(row);
        }
    }
    return {std::move(top), std::move(around)};
}

}  // namespace SocialServices::Demo
