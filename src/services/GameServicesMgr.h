#pragma once

#include <cstdint>
#include <string>

#include "services/framework/SceneSingleton.h"

/// Joins the game to the device's games service and its one leaderboard. Whether the last sign-in succeeded is kept in
/// the player data; no failure is shown to the player.
class GameServicesMgr final : public AFramework::SceneSingleton<GameServicesMgr> {
public:
    /// Silently, for a player who has signed in before.
    static void SignIn();
    /// May ask the player.
    static void SignIn01();
    /// Signs in instead while the player is not; the next tap then shows the board.
    static void ShowLeaderboardsUI();

    static void PostTotalLevel(std::int64_t totalLevel);
    /// Ignores a score of 0 or less.
    static void AddScoreToLeaderboard(const std::string& leaderboardId, std::int64_t score);

private:
    void Start() override;
};
