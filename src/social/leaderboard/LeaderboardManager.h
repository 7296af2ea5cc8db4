#pragma once

#include "engine/scene/Singleton.h"
#include "social/core/CachingManager.h"

namespace SocialServices {

/// The client of the cloud's leaderboards.
class LeaderboardManager final : public Engine::Singleton<LeaderboardManager> {
public:
    SharedCache Caching = std::make_shared<CachingManager>();
};

}  // namespace SocialServices
