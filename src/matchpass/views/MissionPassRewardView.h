#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "matchpass/definition/MissionPassCheckPoint.h"
#include "matchpass/progress/MissionPassUserProgress.h"

namespace MetaLayer::MissionPass {

class BlinkEffect;

enum class RewardState : std::int32_t { Locked, Unlocked, ReadyToClaim, AlreadyClaim, None };

/// One track's reward at one stage: an icon with its amount, or a chest for several. The row gives it its state.
class MissionPassRewardView : public Engine::Component {
public:
    /// The view keeps the stage alive, since the list may outlive the manager that made it.
    virtual void InitData(std::shared_ptr<MissionPassCheckPoint> checkPoint, const MissionPassReward* reward,
                          int index);
    virtual void InitUI();
    virtual void SetState(RewardState state, bool hasAnimation) = 0;
    virtual void UpdateReward(bool isChest);
    virtual Engine::Sprite GetChestIcon() const = 0;
    virtual void PlayAnimation();
    virtual void StopAnimation();
    virtual void OnClaimClicked();
    virtual void OnClaim() = 0;
    virtual void OnRewardClicked();
    virtual void ShowMessageRewardInChest();
    virtual void SetEmpty();
    const std::vector<RewardData>* GetRewards() const;

    RewardState GetRewardState() const { return rewardState; }
    static void ShowObject(Engine::Handle<Engine::Object> object, float delay);
    static void HideObject(Engine::Handle<Engine::Object> object, float delay);

    const MissionPassReward* missionPassReward = nullptr;
    int checkPointIndex = 0;
    RewardState rewardState = RewardState::None;
    Engine::Handle<Engine::Object> imageXSign;
    Engine::Handle<Engine::Object> singleReward;
    Engine::Handle<Engine::Text> singleRewardQuantity;
    Engine::Handle<Engine::Image> singleRewardIcon;
    Engine::Handle<Engine::Object> chestReward;
    Engine::Handle<Engine::Image> chestRewardIcon;
    Engine::Handle<Engine::Object> claimedIcon;
    Engine::Handle<Engine::Object> lockIcon;
    Engine::Handle<Engine::Object> buttonClaim;
    std::vector<Engine::Handle<BlinkEffect>> blinkEffects;

protected:
    /// Stores the claim and hands the rewards to the burst in one frame, so they are granted exactly once.
    void ClaimFrom(Data::RewardData Data::CheckPoint::*track);
    /// The shared part of SetState; false when nothing changes.
    bool BeginState(RewardState state);
    /// SetState of both cells; `animatesLock` for the premium one.
    void ShowState(RewardState state, bool hasAnimation, bool animatesLock);
    void ShowMarks(bool lock, bool claimed, bool button);

private:
    std::shared_ptr<MissionPassCheckPoint> checkPoint;
};

class MissionPassRewardFreeView final : public MissionPassRewardView {
public:
    void SetState(RewardState state, bool hasAnimation) override { ShowState(state, hasAnimation, false); }
    Engine::Sprite GetChestIcon() const override;
    void OnClaim() override { ClaimFrom(&Data::CheckPoint::rewardDataFree); }
};

class MissionPassRewardVipView final : public MissionPassRewardView {
public:
    void SetState(RewardState state, bool hasAnimation) override { ShowState(state, hasAnimation, true); }
    Engine::Sprite GetChestIcon() const override;
    void OnClaim() override { ClaimFrom(&Data::CheckPoint::rewardDataVip); }
};

}  // namespace MetaLayer::MissionPass
