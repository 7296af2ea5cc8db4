#pragma once

#include <optional>
#include <string>
#include <vector>

namespace MetaLayer::MissionPass {

struct RewardType {
    std::string ToString() const { return "RewardName: " + RewardName + ", AbbreviationName: " + AbbreviationName; }

    /// The name of its icon; empty for an abbreviation that the table does not know.
    std::string RewardName;
    /// Its code in a definition, and what the game grants by.
    std::string AbbreviationName;
};

struct RewardData {
    /// As a definition writes it: "C,100".
    std::string ToString() const { return RewardType.AbbreviationName + "," + std::to_string(Quantity); }

    MissionPass::RewardType RewardType;
    int Quantity = 0;
};

/// Pairs of abbreviation and reward name, in the table's order.
using RewardNames = std::vector<std::pair<std::string, std::string>>;

class RewardTypeManager {
public:
    /// Reads {"RewardTypes": [...]}. A fault is logged and ends the reading; the rows before it stay.
    explicit RewardTypeManager(std::string_view json);

    std::string GetRewardTypeString(const std::string& abbreviationName) const;
    std::optional<RewardType> GetRewardType(const std::string& abbreviationName) const;
    const RewardNames& GetRewardTypes() const { return RewardTypes; }

private:
    const std::string* Find(std::string_view abbreviationName) const;

    RewardNames RewardTypes;
};

/// The data asset that holds the table.
struct RewardTypeListScriptable {
    /// Empty when there is no such asset.
    static std::optional<RewardTypeListScriptable> Load(const std::string& path);

    std::string RewardTypeListRawData;
};

}  // namespace MetaLayer::MissionPass
