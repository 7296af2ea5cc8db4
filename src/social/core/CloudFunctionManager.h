#pragma once

#include <set>

#include "engine/scene/Singleton.h"
#include "platform/cloud/Task.h"
#include "social/core/CachingManager.h"

namespace SocialServices {

namespace CloudFunction {
inline constexpr char DELETE_ACCOUNT[] = "deleteAccount";
inline constexpr char PUSH_LEADERBOARD[] = "pushLeaderboardData";
inline constexpr char GET_RANK[] = "getRank";
inline constexpr char GET_AROUND_PLAYERS[] = "getAroundPlayers";
/// Only the stem of a cache key: top lists are read as documents.
inline constexpr char GET_TOP_RANKS[] = "getTopRanks";
inline constexpr char CREATE_GUILD[] = "createGuild";
inline constexpr char SEND_GUILD_APPLICATION[] = "sendGuildApplication";
inline constexpr char REPLY_GUILD_APPLICATION[] = "replyGuildApplication";
inline constexpr char UPDATE_GUILD_MEMBER_ROLE[] = "updateGuildMemberRole";
inline constexpr char UPDATE_GUILD_INFO[] = "updateGuildInfo";
inline constexpr char KICK_GUILD_MEMBER[] = "kickGuildMember";
inline constexpr char LEAVE_GUILD[] = "leaveGuild";
}  // namespace CloudFunction

struct CloudFunctionCallback {
    bool Success = false;
    /// Why it failed.
    std::optional<Platform::TaskError> Exception = {};
    /// Null unless it succeeded.
    Json Result = {};
};

/// The social layer's way to the cloud functions. It serves fresh answers from the caller's cache, and lets each
/// function be called once a second.
class CloudFunctionManager final : public Engine::Singleton<CloudFunctionManager> {
public:
    using Callback = std::function<void(const CloudFunctionCallback&)>;

    /// Game seconds.
    static constexpr float LIMIT_DELAY_TIME = 1;

    /// The cache and the callback are optional. A refusal and a cached answer come inside the call.
    void Call(const std::string& funcName, const Json& parameters, SharedCache caching, Callback callback = {});

private:
    Engine::Routine HoldBack(std::string funcName);
    Engine::Routine OnCall(std::string funcName, Json parameters, SharedCache caching, Callback callback);

    std::set<std::string> _callingFunctions;
};

}  // namespace SocialServices
