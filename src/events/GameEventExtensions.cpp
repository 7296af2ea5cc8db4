/*
 * Passes an event's requests on to the host in GameEventManager::Delegate, to the scene's popup
 * manager or to its reward screens. Each call looks its target up anew and copes with its absence:
 * GetCurrentLevel answers 0, Show gives an empty handle, and rewards without a screen go straight
 * to OwedRewards.
 */
#include "events/GameEventExtensions.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "events/GameEventPopupManager.h"
#include "events/rewards/GameEventClaimAllReward.h"
#include "events/rewards/GameEventFloatingReward.h"
#include "events/rewards/OwedRewards.h"

namespace PMQGameEvent::GameEventExtensions {

using namespace Engine;
using namespace DynamicReward;

namespace {
// A reference to the slot and not a copy, so a host that registers later is seen here too.
const auto& host = GameEventManager::Delegate;
}

int GetCurrentLevel(Caller) {
    return host ? host->GetCurrentLevel() : 0;
}

void SetEnableBannerAds(Caller, bool enable) {
    if (host) host->SetEnableBannerAds(enable);
}

void TrackEvent(Caller, const std::string& eventName, const Json& parameters) {
    if (host) host->TrackEvent(eventName, parameters);
}

void OnGetRewards(Caller, const RewardAmounts& rewards) {
    if (host) host->OnGetRewards(rewards);
}

void ShowLoadingPanel(Caller event, const std::string& message, float showDuration) {
    if (host) host->ShowLoadingPanel(message);
    // The timer belongs to the calling event, or to the manager when there is no event. With
    // neither, no timer starts and the panel stays until HideLoadingPanel is called.
    const Handle<Entity> keeper = event ? Handle<Entity>(event) : Handle<Entity>(GameEventManager::I());
    if (showDuration > 0 && keeper) Tweens::After(keeper, showDuration, [event] { HideLoadingPanel(event); });
}

void HideLoadingPanel(Caller) {
    if (host) host->HideLoadingPanel();
}

Handle<GameEventPopup> Show(Caller event, const std::string& popupPath) {
    return Show(event, Templates::Load(popupPath));
}

Handle<GameEventPopup> Show(Caller event, const Template& popup) {
    const auto popups = GameEventPopupManager::I();
    if (!popups) Log::Error("GameEventExtensions: the scene has no GameEventPopupManager");
    return popups ? popups->Show(event, popup) : nullptr;
}

void PlayAnimationClaim(Caller event, RewardList rewards, Vec3 position, bool hasOverlay, int bonus,
                        bool useLocalPosition) {
    if (const auto burst = GameEventFloatingReward::Instance()) {
        burst->PlayAnimation(event, std::move(rewards), position, hasOverlay, bonus, useLocalPosition);
    } else {
        // Kept and granted in one go, since no burst is there to do the granting later. The bonus
        // has to be passed along here, or it would be lost with the animation.
        OwedRewards::Grant(OwedRewards::Keep(rewards, bonus));
    }
}

void ShowClaimAllReward(Caller event, RewardList rewards) {
    if (const auto panel = GameEventClaimAllReward::Instance()) {
        panel->Show(event, rewards);
    } else {
        OwedRewards::Grant(OwedRewards::Keep(rewards));
    }
}

}  // namespace PMQGameEvent::GameEventExtensions
