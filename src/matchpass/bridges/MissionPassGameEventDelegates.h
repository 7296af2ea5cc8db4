#pragma once

#include "matchpass/MissionPassInterfaces.h"
#include "matchpass/event/MissionPassGameEvent.h"

namespace MetaLayer::MissionPass {

/// Joins the pass to its event. It also serves the analytics, the status banner and the reward presentation from the
/// moment it wakes, so that rewards paid while no pass popup exists (a payout on a cold start) reach the player.
class MissionPassGameEventDelegates final : public Engine::Component,
                                            public IMissionPassGameEvent,
                                            public IRewardTypeManager,
                                            public IAnalyticService,
                                            public IPanelNoInternet,
                                            public IFloatingRewardAndClaimAllReward {
public:
    void CheckAvailable() override;
    bool CheckAutoShow(int inHomeCount) override;
    void RefreshData() override;
    bool Initialized() override;
    bool AnyClaimableGift(int index) override;
    void IncreaseProgress(int progressToAdd) override;
    void UpdateUIButtonMissionPass() override;
    void SetActiveButtonMissionPass(bool isActive) override;
    std::string GetVariantPrefabPath(const std::string& prefabName) override;
    std::string GetConfigFilePath(const std::string& configFileName) override;
    const MissionPassConfigData* GetConfigData() override;

    std::string GetRewardTypeString(const std::string& abbreviationName) override;
    std::optional<RewardType> GetRewardType(const std::string& abbreviationName) override;
    RewardNames GetRewardTypes() override;

    void TrackEventFinishMissionPass() override;
    void TrackEventCompleteCheckPoint(int checkPointIndex) override;
    void TrackOpenDeepLink() override;

    void Show(const std::string& message, float showDuration) override;
    void Hide() override;

    void PlayAnimationClaim(const RewardRecords& rewards, Engine::Vec3 position, bool hasOverlay, int bonus,
                            bool useLocalPosition) override;
    void ShowClaimAllReward(const RewardRecords& rewards) override;

    Engine::Handle<MissionPassGameEvent> missionPassGameEvent;

private:
    void Awake() override;
    /// Tries again on the next call while the table's asset is missing.
    const RewardTypeManager* InitRewardTypeManager();

    std::optional<RewardTypeManager> _rewardTypeManager;
};

}  // namespace MetaLayer::MissionPass
