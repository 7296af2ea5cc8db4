#pragma once

#include "events/GameEventManager.h"
#include "events/GameEventPopup.h"
#include "events/rewards/RewardData.h"

/// What an event may ask of the game and of the framework. The first argument is the calling event, and may be empty.
/// While no host is registered, a call that needs one does nothing.
namespace PMQGameEvent::GameEventExtensions {

using Caller = Engine::Handle<GameEvent>;

/// From 0.
int GetCurrentLevel(Caller event);
void SetEnableBannerAds(Caller event, bool enable);
/// `parameters` is an object, or null for none.
void TrackEvent(Caller event, const std::string& eventName, const Json& parameters = nullptr);
void OnGetRewards(Caller event, const RewardAmounts& rewards);

/// Hides again after `showDuration` real seconds, unless that is 0.
void ShowLoadingPanel(Caller event, const std::string& message, float showDuration);
void HideLoadingPanel(Caller event);

/// Empty when no popup could be made.
Engine::Handle<GameEventPopup> Show(Caller event, const std::string& popupPath);
Engine::Handle<GameEventPopup> Show(Caller event, const Engine::Template& popup);

/// These two take the rewards over: from here on they are granted exactly once, even if the game is quit or the
/// scene has nothing to show them with.
void PlayAnimationClaim(Caller event, DynamicReward::RewardList rewards, Engine::Vec3 position, bool hasOverlay,
                        int bonus, bool useLocalPosition);
void ShowClaimAllReward(Caller event, DynamicReward::RewardList rewards);

/// The readable records of that type in the remote event list, in its order; all of them for an empty type.
template <std::derived_from<DefaultEventConfig> T>
std::vector<T> FetchEvents(Caller /*event*/, std::string_view eventType) {
    const auto manager = GameEventManager::I();
    if (manager && !manager->Config()) GameEventManager::FetchConfig();
    if (!manager || !manager->Config()) return {};

    std::vector<T> records;
    for (const GameEventData& entry : manager->Config()->events) {
        if (!eventType.empty() && entry.type != eventType) continue;
        if (auto record = entry.FetchConfig<T>()) records.push_back(std::move(*record));
    }
    return records;
}

}  // namespace PMQGameEvent::GameEventExtensions
