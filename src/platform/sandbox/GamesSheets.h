#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace Platform {

/// Answers with the name that the player picked, which is never blank; or with none.
void ShowGamesSignIn(std::function<void(const std::optional<std::string>& name)> onAnswer);

/// The player among the made-up rivals. A score of 0 is none yet.
void ShowGamesLeaderboard(const std::string& playerName, std::int64_t score, Engine::Action onClosed);

}  // namespace Platform
