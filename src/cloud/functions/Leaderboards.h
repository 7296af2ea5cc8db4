#pragma once

#include "cloud/core/Call.h"

/// A player has one value on each board. It ranks world-wide, and among those who pushed the same filter value.
namespace Cloud::Leaderboards {

/// Replaces the caller's value, and brings the top lists up to date before it answers.
Json Push(Call& call);
/// The player's row; an empty map for a player who is not ranked.
Json GetRank(Call& call);
Json GetAroundPlayers(Call& call);

// For the rest of the backend.
void ShowNewName(Sql::Database& database, const std::string& uid);
void Forget(Sql::Database& database, const std::string& uid);

}  // namespace Cloud::Leaderboards
