/*
 * Declares the contracts between the pass and its surroundings, as abstract classes without state.
 * Two components implement them: one beside the popup takes haptics, pool, sound and the popup's
 * panels, the other takes the event, reward types, analytics, banner and reward presentation.
 * Callers reach them through one facade per interface, so a new method here needs an override in
 * the component and, to be callable statically, a forwarder in the facade.
 */
#pragma once

#include "engine/scene/Template.h"
#include "events/rewards/RewardData.h"
#include "matchpass/definition/MissionPassConfigData.h"

// All that the pass needs from outside, and from its own popup and event. It calls them through MissionPassFacades.h.
namespace MetaLayer::MissionPass {

using RewardRecords = std::vector<PMQGameEvent::DynamicReward::RewardData>;

// The caller chooses the text and how long it shows. The static facade passes fixed values for
// both and offers no way to Hide.
class IPanelNoInternet {
public:
    virtual ~IPanelNoInternet() = default;
    virtual void Show(const std::string& message, float showDuration) = 0;
    virtual void Hide() = 0;
};

class IVibrateSystem {
public:
    virtual ~IVibrateSystem() = default;
    virtual void LightImpact() = 0;
    virtual void MediumImpact() = 0;
    virtual void HeavyImpact() = 0;
};

// Spawn and Despawn belong together: what was taken from the pool goes back through the same
// interface. The static facade calls them Take and Return.
class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    virtual Engine::Handle<Engine::Object> Spawn(const Engine::Template& source) = 0;
    virtual void Despawn(Engine::Handle<Engine::Object> instance) = 0;
};

class IAudioSystem {
public:
    virtual ~IAudioSystem() = default;
    virtual void PlaySound(const std::string& sound, bool loop) = 0;
    virtual void StopSound(const std::string& sound) = 0;
};

class IAnalyticService {
public:
    virtual ~IAnalyticService() = default;
    virtual void TrackEventFinishMissionPass() = 0;
    virtual void TrackEventCompleteCheckPoint(int checkPointIndex) = 0;
    virtual void TrackOpenDeepLink() = 0;
};

// The basic life of a popup, kept apart from what only the pass popup can do. Pointers to these
// three methods have IPopup as their class, even when named through a derived interface.
class IPopup {
public:
    virtual ~IPopup() = default;
    virtual void Init() = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

// Adds the pass popup's own panels, check points and bonus bank to the basic life of a popup. The
// implementer forwards to a popup that may be absent, so the calls must be harmless without one
// and the two queries need an answer for that case.
class IMissionPassGameEventPopup : public IPopup {
public:
    virtual void OpenInfo() = 0;
    virtual void UpdateUIButtonActive() = 0;
    virtual void UpdateUICheckPoints(bool hasAnimation) = 0;
    virtual void OpenShop() = 0;
    virtual void OnCloseShop() = 0;
    virtual void UpdateUIBonusBank(bool isCompleteAllCheckPoint) = 0;
    virtual void SetAsLastSiblingBonusBank() = 0;
    virtual Engine::Handle<Engine::Object> GetTransformBonusBank() = 0;
    // Has no static forwarder, so it is reached through the implementing object.
    virtual bool ClaimBonusBankReady() = 0;
    virtual void PlayAnimationBonusBank() = 0;
    virtual void StopAnimationBonusBank() = 0;
    virtual void InitDataProgressView() = 0;
    // The action travels by value, so its ownership passes to the implementer.
    virtual void PlayAnimationIncrease(int startIndex, int currentCheckPointIndex, bool skipAnimationProgress,
                                       Engine::Action action) = 0;
    virtual void CenterOnItem(Engine::Handle<Engine::Object> transformCenter, float duration, float delay) = 0;
    virtual void ShowPopupNotEnoughLevel() = 0;
    virtual void Dismiss() = 0;
    virtual void SetEnableBannerAds(bool enable) = 0;
};

class IFloatingRewardAndClaimAllReward {
public:
    virtual ~IFloatingRewardAndClaimAllReward() = default;
    virtual void PlayAnimationClaim(const RewardRecords& rewards, Engine::Vec3 position, bool hasOverlay, int bonus,
                                    bool useLocalPosition) = 0;
    virtual void ShowClaimAllReward(const RewardRecords& rewards) = 0;
};

// The questions and commands that go to the event itself, whether or not a popup exists.
// Implementers answer the bool queries with false while they have no event.
class IMissionPassGameEvent {
public:
    virtual ~IMissionPassGameEvent() = default;
    virtual void CheckAvailable() = 0;
    virtual bool CheckAutoShow(int inHomeCount) = 0;
    virtual void RefreshData() = 0;
    virtual bool Initialized() = 0;
    virtual bool AnyClaimableGift(int index) = 0;
    virtual void IncreaseProgress(int progressToAdd) = 0;
    virtual void UpdateUIButtonMissionPass() = 0;
    virtual void SetActiveButtonMissionPass(bool isActive) = 0;
    virtual std::string GetVariantPrefabPath(const std::string& prefabName) = 0;
    virtual std::string GetConfigFilePath(const std::string& configFileName) = 0;
    // Returns a pointer to data the caller doesn't own; it is null when there is no event to ask.
    virtual const MissionPassConfigData* GetConfigData() = 0;
};

// Looks up reward types by their abbreviated names. The optional result leaves room for having no
// answer, such as when the table isn't loaded.
class IRewardTypeManager {
public:
    virtual ~IRewardTypeManager() = default;
    virtual std::string GetRewardTypeString(const std::string& abbreviationName) = 0;
    virtual std::optional<RewardType> GetRewardType(const std::string& abbreviationName) = 0;
    virtual RewardNames GetRewardTypes() = 0;
};

}  // namespace MetaLayer::MissionPass
