/*
 * Connects the pass's static facades to the popup on screen and to the framework's haptics and
 * object pool. On waking, the component registers itself for four interfaces; later calls arrive
 * through the facades and go either to a framework service or, through WithPopup, to the popup.
 * Haptics and pooling work without a popup, while sound and panel calls are dropped if it is
 * missing. The popup handle is read anew on every call, so it may be set after the component
 * wakes.
 */
#include "matchpass/bridges/MissionPassDelegates.h"

#include "engine/core/Log.h"
#include "events/GameEventExtensions.h"
#include "events/GameEventObjectPool.h"
#include "events/hosts/GameEventVibrateManager.h"
#include "matchpass/MissionPassFacades.h"
#include "matchpass/popup/MissionPassEventPopup.h"

namespace MetaLayer::MissionPass {

using namespace Engine;
using PMQGameEvent::GameEventVibrateManager;
using PMQGameEvent::ObjectPool::GameEventObjectPool;

// Each call converts this to a different interface base, so each facade holds a pointer to its own
// part of the object. Until this has run, calls through these four facades don't reach this
// component.
void MissionPassDelegates::Awake() {
    MissionPassVibrateSystem::Init(this);
    MissionPassObjectPool::Init(this);
    MissionPassAudioSystem::Init(this);
    // The cast names the interface explicitly, which selects the Init that registers and not the
    // one without arguments that sets up the popup.
    MissionPassPopupMainManager::Init(static_cast<IMissionPassGameEventPopup*>(this));
}

// Runs the operation at once, before returning, which is why the lambdas below may capture
// parameters by reference. An operation that stored such a lambda for later would be left with
// dangling references. It returns nothing, so queries that need an answer test the handle
// themselves.
template <class Operation>
void MissionPassDelegates::WithPopup(Operation operation) {
    if (missionPassEventPopup) operation(*missionPassEventPopup);
}

void MissionPassDelegates::LightImpact() {
    GameEventVibrateManager::TriggerLightImpact();
}

void MissionPassDelegates::MediumImpact() {
    GameEventVibrateManager::TriggerMediumImpact();
}

void MissionPassDelegates::HeavyImpact() {
    GameEventVibrateManager::TriggerHeavyImpact();
}

// Uses the framework's shared pool and doesn't need the popup. Despawn goes to the same instance,
// so objects return to the pool they came from.
Handle<Object> MissionPassDelegates::Spawn(const Template& source) {
    return GameEventObjectPool::Instance().Spawn(source);
}

void MissionPassDelegates::Despawn(Handle<Object> instance) {
    GameEventObjectPool::Instance().Despawn(instance);
}

// The audio system is reached from the popup through its event. If the popup, the event or the
// audio system is missing, the sound is skipped without an error.
void MissionPassDelegates::PlaySound(const std::string& sound, bool loop) {
    WithPopup([&](MissionPassEventPopup& popup) {
        if (popup.gameEvent && popup.gameEvent->AudioSystem()) popup.gameEvent->AudioSystem()->PlaySound(sound, loop);
    });
}

// Follows the same path as PlaySound, so a loop can be stopped only while the popup and its event
// are still reachable.
void MissionPassDelegates::StopSound(const std::string& sound) {
    WithPopup([&](MissionPassEventPopup& popup) {
        if (popup.gameEvent && popup.gameEvent->AudioSystem()) popup.gameEvent->AudioSystem()->StopSound(sound);
    });
}

// Sets up the popup's UI; registration with the facades is done separately in Awake.
void MissionPassDelegates::Init() {
    WithPopup([](MissionPassEventPopup& popup) { popup.InitUI(); });
}

// This is where the facade's ShowMainPopup arrives. ShowPopupMain below calls a different method
// of the popup and isn't part of the interface.
void MissionPassDelegates::OnEnter() {
    WithPopup([](MissionPassEventPopup& popup) { popup.OnEnter(); });
}

// The facade's HideMainPopup ends here, not in the method of that name below.
void MissionPassDelegates::OnExit() {
    WithPopup([](MissionPassEventPopup& popup) { popup.OnExit(); });
}

void MissionPassDelegates::ShowPopupMain() {
    WithPopup([](MissionPassEventPopup& popup) { popup.ShowPopupMain(); });
}

void MissionPassDelegates::HideMainPopup() {
    WithPopup([](MissionPassEventPopup& popup) { popup.HideMainPopup(); });
}

void MissionPassDelegates::OpenInfo() {
    WithPopup([](MissionPassEventPopup& popup) { popup.ShowPopupInfo(); });
}

void MissionPassDelegates::OpenShop() {
    WithPopup([](MissionPassEventPopup& popup) { popup.ShowPopupShop(); });
}

void MissionPassDelegates::OnCloseShop() {
    WithPopup([](MissionPassEventPopup& popup) { popup.OnCloseShop(); });
}

void MissionPassDelegates::ShowPopupNotEnoughLevel() {
    WithPopup([](MissionPassEventPopup& popup) { popup.ShowPopupNotEnoughLevel(); });
}

void MissionPassDelegates::Dismiss() {
    WithPopup([](MissionPassEventPopup& popup) { popup.Dismiss(); });
}

void MissionPassDelegates::UpdateUIButtonActive() {
    WithPopup([](MissionPassEventPopup& popup) { popup.UpdateUIButtonActive(); });
}

void MissionPassDelegates::UpdateUICheckPoints(bool hasAnimation) {
    WithPopup([&](MissionPassEventPopup& popup) { popup.UpdateUICheckPoints(hasAnimation); });
}

void MissionPassDelegates::UpdateUIBonusBank(bool isCompleteAllCheckPoint) {
    WithPopup([&](MissionPassEventPopup& popup) { popup.UpdateUIBonusBank(isCompleteAllCheckPoint); });
}

void MissionPassDelegates::SetAsLastSiblingBonusBank() {
    WithPopup([](MissionPassEventPopup& popup) { popup.SetAsLastSiblingBonusBank(); });
}

void MissionPassDelegates::PlayAnimationBonusBank() {
    WithPopup([](MissionPassEventPopup& popup) { popup.PlayAnimationBonusBank(); });
}

void MissionPassDelegates::StopAnimationBonusBank() {
    WithPopup([](MissionPassEventPopup& popup) { popup.StopAnimationBonusBank(); });
}

void MissionPassDelegates::InitDataProgressView() {
    WithPopup([](MissionPassEventPopup& popup) { popup.InitDataProgressView(); });
}

// The action is captured by reference and then moved, so the popup receives the caller's object
// without a further copy. With no popup the move never happens: the action is destroyed on return
// and doesn't run.
void MissionPassDelegates::PlayAnimationIncrease(int startIndex, int currentCheckPointIndex, bool skipAnimationProgress,
                                                 Action action) {
    WithPopup([&](MissionPassEventPopup& popup) {
        popup.PlayAnimationIncrease(startIndex, currentCheckPointIndex, skipAnimationProgress, std::move(action));
    });
}

void MissionPassDelegates::CenterOnItem(Handle<Object> transformCenter, float duration, float delay) {
    WithPopup([&](MissionPassEventPopup& popup) { popup.CenterOnItem(transformCenter, duration, delay); });
}

// Gives an empty handle when there is no popup, so callers must test it before using the position
// or parent.
Handle<Object> MissionPassDelegates::GetTransformBonusBank() {
    return missionPassEventPopup ? missionPassEventPopup->GetTransformBonusBank() : nullptr;
}

// The && stops at a missing popup, so false means either not ready or no popup.
bool MissionPassDelegates::ClaimBonusBankReady() {
    return missionPassEventPopup && missionPassEventPopup->ClaimBonusBankReady();
}

// Acts on the event held by the popup, not on the popup's panels, yet is still skipped when there
// is no popup.
void MissionPassDelegates::SetEnableBannerAds(bool enable) {
    WithPopup([&](MissionPassEventPopup& popup) {
        PMQGameEvent::GameEventExtensions::SetEnableBannerAds(popup.gameEvent, enable);
    });
}

}  // namespace MetaLayer::MissionPass
