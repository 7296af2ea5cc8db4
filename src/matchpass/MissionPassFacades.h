/*
 * Lets code call the pass's services through static methods, without holding a pointer to whoever
 * provides them. An implementer registers itself with Init, which fills the slot of that
 * interface; from then on the static methods hand their arguments to it through Call. Registration
 * has to come first, since a call made while the slot is empty is not kept for later. Each struct
 * below binds the shared template to a different interface, so the slots are filled independently.
 */
#pragma once

#include "engine/core/HostSlot.h"
#include "matchpass/MissionPassInterfaces.h"

namespace MetaLayer::MissionPass {

/// Static access to whoever implements an interface. While nobody does, a call is dropped and gives an empty value.
template <class Interface>
class Facade {
public:
    // Takes the interface pointer, so an object that implements several interfaces must register
    // once with each facade.
    static void Init(Interface* implementation) { host = implementation; }

protected:
    // The method's parameters and the caller's arguments are deduced apart, so a string literal
    // can go to a const std::string& parameter. Base is separate from Interface because
    // &I::OnEnter on the popup interface has the type of a member of IPopup, where it is declared.
    template <class Result, class Base, class... Params, class... Args>
    static Result Call(Result (Base::*operation)(Params...), Args&&... args) {
        // Result() is false for bool, null for a pointer, and an empty string or optional; for
        // void it is no value at all. A caller therefore can't tell a real false from an empty
        // slot.
        return host ? (host.Get()->*operation)(std::forward<Args>(args)...) : Result();
    }

    using I = Interface;
    // One slot exists per interface and is shared by the whole program. Two facades over the same
    // interface would share it too.
    static inline Engine::HostSlot<Interface> host;
};

struct MissionPassGameEventManager : Facade<IMissionPassGameEvent> {
    static void CheckAvailable() { Call(&I::CheckAvailable); }
    static bool CheckAutoShow(int inHomeCount) { return Call(&I::CheckAutoShow, inHomeCount); }
    static void RefreshData() { Call(&I::RefreshData); }
    static bool Initialized() { return Call(&I::Initialized); }
    static bool AnyClaimableGift(int index) { return Call(&I::AnyClaimableGift, index); }
    static void IncreaseProgress(int progressToAdd) { Call(&I::IncreaseProgress, progressToAdd); }
    static void UpdateUIButtonMissionPass() { Call(&I::UpdateUIButtonMissionPass); }
    static void SetActiveButtonMissionPass(bool isActive) { Call(&I::SetActiveButtonMissionPass, isActive); }
    static std::string GetVariantPrefabPath(const std::string& name) { return Call(&I::GetVariantPrefabPath, name); }
    static std::string GetConfigFilePath(const std::string& name) { return Call(&I::GetConfigFilePath, name); }
    // Null while nobody is registered, and also while the registered bridge has no event, so check
    // it before reading.
    static const MissionPassConfigData* GetConfigData() { return Call(&I::GetConfigData); }
};

struct MissionPassPopupMainManager : Facade<IMissionPassGameEventPopup> {
    using Facade::Init;
    // Without the using line above, this overload would hide the inherited Init that registers an
    // implementation. With no argument it sets up the popup; with a pointer it fills the slot.
    static void Init() { Call(&I::Init); }
    // Goes to the interface's OnEnter, as HideMainPopup goes to OnExit; the names differ on the
    // two sides.
    static void ShowMainPopup() { Call(&I::OnEnter); }
    static void HideMainPopup() { Call(&I::OnExit); }
    static void OpenShop() { Call(&I::OpenShop); }
    static void OnCloseShop() { Call(&I::OnCloseShop); }
    static void OpenInfo() { Call(&I::OpenInfo); }
    static void UpdateUIButtonActive() { Call(&I::UpdateUIButtonActive); }
    static void UpdateUICheckPoints(bool hasAnimation) { Call(&I::UpdateUICheckPoints, hasAnimation); }
    static void UpdateUIBonusBank(bool isCompleteAllCheckPoint) {
        Call(&I::UpdateUIBonusBank, isCompleteAllCheckPoint);
    }
    static void PlayAnimationBonusBank() { Call(&I::PlayAnimationBonusBank); }
    static void SetAsLastSiblingBonusBank() { Call(&I::SetAsLastSiblingBonusBank); }
    static void StopAnimationBonusBank() { Call(&I::StopAnimationBonusBank); }
    static Engine::Handle<Engine::Object> GetTransformBonusBank() { return Call(&I::GetTransformBonusBank); }
    static void InitDataProgressView() { Call(&I::InitDataProgressView); }
    // The action is moved along, not copied. If the slot is empty it is destroyed without being
    // run, so a caller can't count on it to continue a sequence.
    static void PlayAnimationIncrease(int startIndex, int currentCheckPointIndex, bool skipAnimationProgress,
                                      Engine::Action action) {
        Call(&I::PlayAnimationIncrease, startIndex, currentCheckPointIndex, skipAnimationProgress, std::move(action));
    }
    static void CenterOnItem(Engine::Handle<Engine::Object> transformCenter, float duration, float delay) {
        Call(&I::CenterOnItem, transformCenter, duration, delay);
    }
    static void ShowPopupNotEnoughLevel();
    static void Dismiss() { Call(&I::Dismiss); }
    static void SetEnableBannerAds(bool enable) { Call(&I::SetEnableBannerAds, enable); }
};

struct AnalyticServiceManager : Facade<IAnalyticService> {
    static void TrackEventFinishMissionPass() { Call(&I::TrackEventFinishMissionPass); }
    static void TrackEventCompleteCheckPoint(int index) { Call(&I::TrackEventCompleteCheckPoint, index); }
    static void TrackOpenDeepLink() { Call(&I::TrackOpenDeepLink); }
};

struct MissionPassAudioSystem : Facade<IAudioSystem> {
    // The default for loop exists only here; the interface method needs both arguments.
    static void PlaySound(const std::string& sound, bool loop = false) { Call(&I::PlaySound, sound, loop); }
    static void StopSound(const std::string& sound) { Call(&I::StopSound, sound); }
};

struct MissionPassVibrateSystem : Facade<IVibrateSystem> {
    static void LightImpact() { Call(&I::LightImpact); }
    static void MediumImpact() { Call(&I::MediumImpact); }
    static void HeavyImpact() { Call(&I::HeavyImpact); }
};

struct MissionPassObjectPool : Facade<IObjectPool> {
    // Gives an empty handle while no pool is registered, so test the result before using it.
    static Engine::Handle<Engine::Object> Take(const Engine::Template& source) { return Call(&I::Spawn, source); }
    static void Return(Engine::Handle<Engine::Object> instance) { Call(&I::Despawn, instance); }
};

// Takes the framework's record type; ToRewardRecords makes it from the pass's own RewardData.
struct FloatingRewardAndClaimAllRewardManager : Facade<IFloatingRewardAndClaimAllReward> {
    static void PlayAnimationClaim(const RewardRecords& rewards, Engine::Vec3 position, bool hasOverlay, int bonus,
                                   bool useLocalPosition) {
        Call(&I::PlayAnimationClaim, rewards, position, hasOverlay, bonus, useLocalPosition);
    }
    static void ShowClaimAllReward(const RewardRecords& rewards) { Call(&I::ShowClaimAllReward, rewards); }
};

struct PanelNoInternetManager : Facade<IPanelNoInternet> {
    static void Show();
};

struct MissionPassRewardTypeManager : Facade<IRewardTypeManager> {
    static std::string GetRewardTypeString(const std::string& abbreviation) {
        return Call(&I::GetRewardTypeString, abbreviation);
    }
    // An empty optional also comes back while no bridge is registered.
    static std::optional<RewardType> GetRewardType(const std::string& abbreviation) {
        return Call(&I::GetRewardType, abbreviation);
    }
    static RewardNames GetRewardTypes() { return Call(&I::GetRewardTypes); }
};

/// The pass's rewards as the framework presents and grants them.
RewardRecords ToRewardRecords(const std::vector<RewardData>& rewards);

}  // namespace MetaLayer::MissionPass
