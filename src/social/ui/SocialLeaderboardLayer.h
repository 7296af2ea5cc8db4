#pragma once

#include "engine/scene/Component.h"
#include "social/core/Answer.h"

namespace SocialServices::Demo::Advance {

/// The social layer's leaderboard screen.
class SocialLeaderboardLayer final : public Engine::Component {
public:
    static void PushScoreToLeaderboard(int /*score*/, Done /*callback*/) {}
};

}  // namespace SocialServices::Demo::Advance
