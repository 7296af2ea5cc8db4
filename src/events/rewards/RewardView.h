#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/rewards/GameEventRewardTypeList.h"
#include "events/rewards/RewardData.h"

namespace PMQGameEvent::DynamicReward {

namespace Utitlities {
inline void SetAlpha(Engine::Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}
}  // namespace Utitlities

/// A reward's picture and amount: what a cell of the claim-all panel and a floating icon have in common.
class RewardView : public GameEventElement {
public:
    Engine::Handle<Engine::Image> imageIcon;
    Engine::Handle<Engine::Text> textQuantity;
    /// Marks a duration.
    Engine::Handle<Engine::Image> loopIcon;

protected:
    void Display(const RewardData& reward);
    /// Of the picture and the amount.
    void SetAlpha(float alpha);

private:
    std::optional<GameEventRewardTypeList> rewardTypeList;
};

}  // namespace PMQGameEvent::DynamicReward
