#pragma once

#include "engine/scene/Component.h"
#include "events/hosts/IGameEventManager.h"

namespace PMQGameEvent {

/// The game as the host of the events. It registers itself when it wakes.
class CustomGameEventDelegate final : public Engine::Component, public IGameEventManager {
public:
    int GetCurrentLevel() override;
    void TrackEvent(const std::string& eventName, const Json& parameters) override;
    /// Drops fractions, amounts of 0 or less, and rewards that the game does not have.
    void OnGetRewards(const RewardAmounts& rewards) override;
    void SetEnableBannerAds(bool enable) override;
    void ShowLoadingPanel(const std::string& message) override;
    void HideLoadingPanel() override;

    /// For counters on the screen.
    Engine::Event<> onRewardsGranted;

private:
    void Awake() override;
};

}  // namespace PMQGameEvent
