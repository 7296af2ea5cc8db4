#pragma once

#include "engine/scene/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "events/GameEvent.h"
#include "events/rewards/OwedRewards.h"
#include "events/rewards/RewardItem.h"

namespace PMQGameEvent::DynamicReward {

/// Lists several rewards at once and, when the player claims them, sends them on as one burst.
/// It stays active; its canvas group hides it.
class GameEventClaimAllReward : public GameEventElement {
public:
    /// Empty, with an error logged, when the scene has none.
    static Engine::Handle<GameEventClaimAllReward> Instance();

    /// Rewards that are still on show from an earlier call are granted first. `fromGameEvent` may be empty.
    virtual void Show(Engine::Handle<GameEvent> fromGameEvent, const RewardList& rewards);
    virtual void OnClick();
    /// Starts the burst.
    virtual void Hide();
    virtual void TestFunction();

    Engine::Handle<Engine::Object> congratulationTitle;
    Engine::Handle<Engine::Button> button;
    /// Carries the grid's layout group.
    Engine::Handle<Engine::Object> rectTransformRewardParent;
    /// Where the burst starts.
    Engine::Handle<Engine::Object> rewardTransform;
    /// Optional.
    Engine::Handle<Engine::CanvasGroup> canvasGroup;

protected:
    void Awake() override;
    /// One entry for each known reward whose sum is positive, in the order of the type list.
    virtual void SetRewardData(const RewardList& rewards);
    virtual void Init();
    virtual Engine::Routine InitUI();
    virtual void PlayAnimation() {}
    virtual void StopAnimation() {}
    /// Switches the object's layout on or off.
    virtual void SetActiveAllComponent(Engine::Object& object, bool isActive);

private:
    bool AddCell(const RewardData& reward);
    void FlyCellsIn();
    void SetTakingInput(bool taking);

    GameEventRewardTypeList rewardTypeList;
    std::vector<Engine::Handle<RewardItem>> rewardItems;
    RewardList rewardData;
    OwedRewards::Ticket ticket;
    Engine::Handle<GameEvent> showFromGameEvent;
};

}  // namespace PMQGameEvent::DynamicReward
