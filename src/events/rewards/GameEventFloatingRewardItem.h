#pragma once

#include "events/rewards/RewardView.h"

namespace PMQGameEvent::DynamicReward {

/// One icon of a burst. Activated, it pops up, rises and fades, and then deactivates itself.
class GameEventFloatingRewardItem : public RewardView {
public:
    /// With a bonus it shows the plain amount first, and then pops to the multiplied one.
    virtual void Init(const RewardData& rewardData, Engine::Vec3 position, int withBonus, bool isLocalPosition);
    virtual void PlayAnimation();

    Engine::Handle<Engine::Image> doubleCollectIcon;
    /// Lifts the icon off a busy screen.
    Engine::Handle<Engine::Image> glow;
    /// Runs once, when the icon has faded.
    Engine::Action OnAnimationComplete;

protected:
    void OnEnable() override { PlayAnimation(); }

private:
    void Rise();
    void FadeOut();
    void Finish();

    RewardData reward;
    Engine::Vec3 showPosition{0};
    int bonus = 1;
    bool useLocalPosition = false;
};

}  // namespace PMQGameEvent::DynamicReward
