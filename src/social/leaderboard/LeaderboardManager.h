#pragma once

#include "engine/scene/Singleton.h"
#include "platform/cloud/Task.h"
#include "social/core/Answer.h"
#include "social/core/CachingManager.h"

namespace SocialServices::Leaderboard {

/// Why a request failed; empty after a success.
using Error = std::optional<Platform::TaskError>;

/// Hears the answers of the leaderboard client. `parameters` is the request's own map, by which a listener tells
/// answers apart; they may come in any order.
class ILeaderboard {
public:
    /// `result` is {"leaderboardId", "filter", "topRanks": rows best first}, or null when the board has no such list.
    virtual void OnGetTopRanks(bool isFaulted, const Error& exception, const Json& parameters, const Json& result) = 0;
    /// `result` is the player's row, or an empty map for a player who is not ranked.
    virtual void OnGetCurrentRank(bool isFaulted, const Error& exception, const Json& parameters,
                                  const Json& result) = 0;
    /// `result` is {"aroundPlayers": consecutive rows, each with its "currentRank"}.
    virtual void OnGetAroundRanks(bool isFaulted, const Error& exception, const Json& parameters,
                                  const Json& result) = 0;

protected:
    virtual ~ILeaderboard() = default;
};

/// The client of the cloud's leaderboards. A row is {"uid", "displayName", "value", "filterValue", "currentRank"}.
/// Pushes and rank requests are cloud functions, held to one call a second per name; a top list is one document that
/// the server keeps. All three reads are served from `Caching` while it is on and its entry fresh.
class LeaderboardManager final : public Engine::Singleton<LeaderboardManager> {
public:
    /// An empty filter value ranks the player world-wide only.
    void PushToLeaderboard(const std::string& leaderboardId, int value, const std::string& filterValue,
                           Done callback = {});
    /// An empty uid asks for the signed-in player.
    void GetRank(const std::string& leaderboardId, const std::string& uid, bool filtered, ILeaderboard* callback);
    void GetAroundRanks(const std::string& leaderboardId, int count, const std::string& uid, bool filtered,
                        ILeaderboard* callback);
    /// `filter` is "all" for the world list, or a filter value such as a country code.
    void GetTopRanks(const std::string& leaderboardId, const std::string& filter, ILeaderboard* callback);

    SharedCache Caching = std::make_shared<CachingManager>();
};

}  // namespace SocialServices::Leaderboard

namespace SocialServices {
using Leaderboard::LeaderboardManager;
}  // namespace SocialServices
