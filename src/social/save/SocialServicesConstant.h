#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/Json.h"
#include "engine/core/HostSlot.h"

namespace SocialServices::Demo::Advance {

/// Pairs of a country's code and its name, in the order in which they are offered.
using Countries = std::vector<std::pair<std::string, std::string>>;

/// The settings that a game gives the social layer.
class ISocialServicesConstant {
public:
    /// While this is false, the social screens and the cloud save do nothing.
    virtual bool SocialServicesEnable() const = 0;
    /// The score at which the leaderboard opens.
    virtual int LeaderboardEnableOnLevel() const = 0;
    virtual int LeaderboardScore() const = 0;
    /// `para` is a map, or null.
    virtual void TrackEvent(const std::string& eventName, const Json& para) = 0;
    /// In characters.
    virtual int DisplayNameLimit() const = 0;
    virtual std::string LeaderboardId() const = 0;
    virtual int LeaderboardLimitTopRank() const = 0;
    virtual int LeaderboardLimitAroundRank() const = 0;
    virtual Countries CountriesList() const = 0;

protected:
    virtual ~ISocialServicesConstant() = default;
};

struct SocialServicesConstant {
    /// False as well while no game has installed its settings.
    static bool IsEnabled() { return Delegate && Delegate->SocialServicesEnable(); }

    static inline Engine::HostSlot<ISocialServicesConstant> Delegate;
};

}  // namespace SocialServices::Demo::Advance
