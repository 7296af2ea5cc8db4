#pragma once

#include "events/rewards/RewardView.h"

namespace PMQGameEvent::DynamicReward {

/// One cell of the claim-all panel.
class RewardItem : public RewardView {
public:
    virtual void InitUI(const RewardData& reward);
    /// Remembers its place in the grid and waits, unseen, at a world position.
    virtual void InitAnimation(Engine::Vec3 startPosition, float startDelay);
    /// Flies back to its place after the delay.
    virtual void PlayAnimation();
    virtual void StopAnimation() {}
    virtual void SetActive(bool active) { Owner().SetActive(active); }

private:
    Engine::Vec2 endPosition{0};
    float delay = 0;
};

}  // namespace PMQGameEvent::DynamicReward
