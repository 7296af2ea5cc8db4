#pragma once

#include "cloud/accounts/IdentityVerifier.h"
#include "cloud/core/Call.h"
#include "cloud/documents/Documents.h"

/// The user documents: one per account, under its id.
namespace Cloud::Users {

// What a client may do. Only the owner reads or writes; others see the little that `Find` gives.
std::optional<Json> Get(Call& call, const std::string& id);
void Merge(Call& call, const std::string& id, const Arguments& changes);
/// The guild and the provider ids stay: they mirror the account, which is still there.
void Remove(Call& call, const std::string& id);
/// Either the members of the caller's guild (id, name, guild), or the owner of a provider id (id, name, level).
std::vector<Document> Find(Call& call, Query query);

// For the rest of the backend.
std::string DisplayName(Sql::Database& database, const std::string& uid);
/// Empty when the player has none.
std::string GuildOf(Sql::Database& database, const std::string& uid);
void SetGuild(Sql::Database& database, const std::string& uid, const std::string& guildId);
void SetProviderId(Sql::Database& database, const std::string& uid, const Identity& identity);

/// Throws a Denied failure unless the query keeps `field` to the caller's guild.
void RequireOwnGuild(Call& call, const Query& query, std::string_view field);

}  // namespace Cloud::Users
