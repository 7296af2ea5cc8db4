#pragma once

#include "cloud/Query.h"
#include "common/Database.h"

namespace Cloud {

namespace Collections {
inline constexpr char users[] = "User";
inline constexpr char leaderboardTrees[] = "LeaderboardTree";
inline constexpr char guilds[] = "UserGuild";
inline constexpr char guildApplications[] = "GuildApplication";
inline constexpr char chat[] = "UserChat";
}  // namespace Collections

/// Where documents are kept: a table per collection. Nothing here asks who is calling; AccessRules does.
namespace Documents {

inline constexpr int maxResults = 200;

void CreateTables(Sql::Database& database);

std::optional<Json> Get(Sql::Database& database, std::string_view collection, const std::string& id);
/// A digest of what the document holds, so it moves on with every change; empty while there is no such document.
std::string Version(Sql::Database& database, std::string_view collection, const std::string& id);
/// Creates the document or replaces it whole.
void Put(Sql::Database& database, std::string_view collection, const std::string& id, const Json& fields);
void Remove(Sql::Database& database, std::string_view collection, const std::string& id);

/// At most `maxResults`, whatever the limit. Documents that tie come in the order of their creation, reversed under a
/// descending order. Throws Failure when the query names a field without an index.
std::vector<Document> Find(Sql::Database& database, const Query& query);
/// Removes all that meet the query's conditions.
void RemoveAll(Sql::Database& database, const Query& query);
/// Removes those whose `field` is at most `limit`.
void RemoveUpTo(Sql::Database& database, std::string_view collection, const std::string& field, std::int64_t limit);

/// Sets what `changes` names and keeps the rest, key by key through nested maps. Throws Failure when the result is
/// more than one request could carry.
Json Merged(Json fields, const Json& changes);

}  // namespace Documents
}  // namespace Cloud
