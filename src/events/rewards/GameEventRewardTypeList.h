#pragma once

#include "engine/ui/Sprite.h"
#include "events/GameEventElement.h"

namespace PMQGameEvent::DynamicReward {

struct GameEventDynamicReward {
    std::string RewardName;
    Engine::Sprite Sprite;
};

/// The rewards that can be shown, in the order of the claim-all panel.
struct GameEventRewardTypeList {
    /// From the element's data folder. It has no rows when the asset is missing.
    static GameEventRewardTypeList Load(const GameEventElement& element);
    /// Empty for an unknown name.
    Engine::Sprite GetSpriteByName(std::string_view spriteName) const;

    std::vector<GameEventDynamicReward> DynamicRewards;
};

}  // namespace PMQGameEvent::DynamicReward
