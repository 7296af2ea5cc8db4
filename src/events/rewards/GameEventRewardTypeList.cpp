/*
 * Reads the table of reward names and sprites from a JSON asset, keeping the order of its rows,
 * and finds a sprite by searching that table from the top.
 */
#include "events/rewards/GameEventRewardTypeList.h"

#include "common/JsonRead.h"

namespace PMQGameEvent::DynamicReward {

using Engine::Sprite;

GameEventRewardTypeList GameEventRewardTypeList::Load(const GameEventElement& element) {
    const auto asset = LoadDataAsset(FolderPathExtensions::GetConfigFilePath(element, "GameEventRewardTypeList"));
    GameEventRewardTypeList list;
    if (!asset) return list;
    for (const Json& row : JsonRead::Array(*asset, "DynamicRewards"))
        list.DynamicRewards.push_back({JsonRead::String(row, "RewardName"), Sprite(JsonRead::String(row, "Sprite"))});
    return list;
}

// The name must match exactly, case included, and of two rows with the same name the first wins.
Sprite GameEventRewardTypeList::GetSpriteByName(std::string_view spriteName) const {
    const auto row = std::ranges::find(DynamicRewards, spriteName, &GameEventDynamicReward::RewardName);
    return row == DynamicRewards.end() ? Sprite() : row->Sprite;
}

}  // namespace PMQGameEvent::DynamicReward
