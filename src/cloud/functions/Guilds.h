#pragma once

#include "cloud/core/Call.h"

/// A player is in one guild at most, and a guild always has a member and an admin. A guild's "members" and each
/// member's "guild" change together.
namespace Cloud::Guilds {

Json Create(Call& call);
Json Apply(Call& call);
Json Leave(Call& call);

// For an admin, on the admin's own guild.
Json ReplyToApplication(Call& call);
Json UpdateRole(Call& call);
Json UpdateInfo(Call& call);
Json Kick(Call& call);

/// Takes the player out of the guild and withdraws the player's applications.
void Forget(Sql::Database& database, const std::string& uid);

}  // namespace Cloud::Guilds
