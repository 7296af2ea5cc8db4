#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Service.h"

namespace Platform {

/// The device's games service: its own player account, and leaderboards on its own screen.
class GamesService : public Service<GamesService> {
public:
    enum class Prompt { Never, IfNeeded };

    /// Comes before everything else.
    virtual void Activate() = 0;
    virtual void SignIn(Prompt prompt, std::function<void(bool signedIn)> onDone) = 0;
    /// These two do nothing while nobody is signed in.
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score) = 0;
    virtual void ShowLeaderboards() = 0;
};

}  // namespace Platform
