#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/Json.h"

namespace PMQGameEvent {

/// Reward names with their amounts, any bonus included.
using RewardAmounts = std::vector<std::pair<std::string, float>>;

/// What the events need of the game that hosts them.
class IGameEventManager {
public:
    /// From 0.
    virtual int GetCurrentLevel() = 0;
    /// `parameters` is an object, or null for none.
    virtual void TrackEvent(const std::string& eventName, const Json& parameters) = 0;
    /// Must grant them within the call.
    virtual void OnGetRewards(const RewardAmounts& rewards) = 0;
    virtual void SetEnableBannerAds(bool enable) = 0;
    virtual void ShowLoadingPanel(const std::string& message) = 0;
    virtual void HideLoadingPanel() = 0;

protected:
    ~IGameEventManager() = default;
};

}  // namespace PMQGameEvent
