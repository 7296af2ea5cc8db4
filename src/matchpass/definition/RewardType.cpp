/*
 * Keeps the table that links a reward's abbreviation to its name. The constructor parses the table
 * from JSON text, and the lookups go through Find, a linear search for the exact abbreviation.
 */
#include "matchpass/definition/RewardType.h"

#include "common/JsonRead.h"
#include "engine/core/Log.h"
#include "events/GameEventElement.h"

namespace MetaLayer::MissionPass {

using namespace Engine;

RewardTypeManager::RewardTypeManager(std::string_view json) {
    // Text that does not parse becomes a null table, so it ends in the error below.
    const Json table = JsonRead::Parse(json).value_or(nullptr);
    if (!JsonRead::Member(table, "RewardTypes").is_array()) Log::Error("The reward table has no list \"RewardTypes\"");
    for (const Json& row : JsonRead::Array(table, "RewardTypes")) {
        const std::string abbreviation = JsonRead::String(row, "AbbreviationName");
        if (!Find(abbreviation)) {
            RewardTypes.emplace_back(abbreviation, JsonRead::String(row, "RewardName"));
            continue;
        }
        Log::Error("The reward table has \"{}\" twice", abbreviation);
        // A repeated abbreviation ends the reading: of rows C, H, C, B the table keeps C and H,
        // and B is never reached.
        break;
    }
}

std::string RewardTypeManager::GetRewardTypeString(const std::string& abbreviationName) const {
    return GetRewardType(abbreviationName).value_or(RewardType{}).RewardName;
}

std::optional<RewardType> RewardTypeManager::GetRewardType(const std::string& abbreviationName) const {
    const std::string* name = Find(abbreviationName);
    if (!name) return std::nullopt;
    return RewardType{*name, abbreviationName};
}

// The pointer leads into the vector and would dangle once the vector grows, so callers copy the
// name at once.
const std::string* RewardTypeManager::Find(std::string_view abbreviationName) const {
    const auto found = std::ranges::find(RewardTypes, abbreviationName, &RewardNames::value_type::first);
    return found == RewardTypes.end() ? nullptr : &found->second;
}

std::optional<RewardTypeListScriptable> RewardTypeListScriptable::Load(const std::string& path) {
    const auto asset = PMQGameEvent::LoadDataAsset(path);
    if (!asset) return std::nullopt;
    // Turned back into text because RewardTypeManager's constructor takes text.
    return RewardTypeListScriptable{JsonRead::Dump(*asset)};
}

}  // namespace MetaLayer::MissionPass
