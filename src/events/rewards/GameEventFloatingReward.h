#pragma once

#include "engine/scene/Singleton.h"
#include "engine/ui/Canvas.h"
#include "events/GameEvent.h"
#include "events/rewards/GameEventFloatingRewardItem.h"

namespace PMQGameEvent::DynamicReward {

/// Pays rewards out: their icons pop up on a circle one by one, and then the host is told to grant them.
class GameEventFloatingReward : public GameEventElement {
public:
    /// Empty when the scene has none.
    static Engine::Handle<GameEventFloatingReward> Instance() {
        return Engine::Singleton<GameEventFloatingReward>::instance();
    }

    /// A single reward is granted within the call. `position` is in the world, or local to this panel.
    virtual void PlayAnimation(Engine::Handle<GameEvent> gameEvent, RewardList rewards, Engine::Vec3 position,
                               bool hasOverlay, int bonus, bool useLocalPosition);
    virtual void PlayTestAnimation();

    /// 0 degrees is straight up, and angles grow counter-clockwise.
    static Engine::Vec3 GetPositionInCircle(Engine::Vec3 center, float radius, float angle);

    /// Enabled only while a burst is on screen.
    Engine::Handle<Engine::Canvas> canvas;
    Engine::Handle<Engine::Image> imageOverlay;
    float radius = 60;
    /// From the given position up to the circle's centre.
    float yOffset = 100;

protected:
    void Awake() override { canvas->SetEnabled(false); }
    virtual void HideAnimation();
    /// With `setAction` this icon's end is the end of its burst.
    virtual void SpawnFloatingReward(const RewardData& rewardData, Engine::Vec3 position, bool setAction, int bonus,
                                     bool useLocalPosition);
    /// A free icon; empty when the template is missing.
    virtual Engine::Handle<GameEventFloatingRewardItem> GetPrefab();
    virtual Engine::Handle<GameEventFloatingRewardItem> SpawnPrefab();

private:
    Engine::Routine CFloatingReward(RewardList rewards, Engine::Vec3 position, int bonus, bool useLocalPosition);
    void EndBurst();

    std::vector<Engine::Handle<GameEventFloatingRewardItem>> floatingRewards;
    int burstsOnScreen = 0;
};

}  // namespace PMQGameEvent::DynamicReward
