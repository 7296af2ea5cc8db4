/*
 * Guards and edits the user documents, which hold a player's own data beside copies of the guild
 * and the linked provider ids. Clients may merge into their own document, but the copied fields
 * change through SetGuild and SetProviderId alone. Searches by others go through a filter that
 * cuts each document down to a few public fields. A new or removed name is passed on to the
 * leaderboards, whose stored lists contain names.
 */
#include "cloud/documents/Users.h"

#include <algorithm>

#include "cloud/functions/Leaderboards.h"

namespace Cloud::Users {
namespace {

constexpr char idField[] = "firebaseUserId";
constexpr char nameField[] = "displayName";
constexpr char guildField[] = "guild";
constexpr const char* ownIdFields[] = {idField, "anonymousUserId", "guestUserId"};
constexpr const char* providers[] = {Provider::facebook, Provider::apple};

// The provider "facebook" gives "facebookUserId". The result has to match an index of the users
// table, or searching by it fails.
std::string FieldOf(const std::string& provider) {
    return provider + "UserId";
}

// A missing document reads as an empty object, so the setters below create it on their first
// write.
Json Load(Sql::Database& database, const std::string& uid) {
    return Documents::Get(database, Collections::users, uid).value_or(Json::object());
}

void RequireOwner(const Call& call, const std::string& id) {
    Require(id == call.uid, Status::Denied, "A user document is open to its owner only.");
}

// Clients may send back protected fields as long as the values are unchanged, so that saving a
// whole document works. The guild is the exception: its mere presence is refused.
void CheckChanges(const Call& call, const Json& stored, const Arguments& changes) {
    Require(!changes.Has(guildField), Status::Denied, "Only the guild functions change a player's guild.");
    for (const char* field : ownIdFields)
        Require(!changes.Has(field) || changes.Text(field) == call.uid, Status::Denied, "That is not your id.");
    for (const char* provider : providers) {
        const std::string field = FieldOf(provider);
        // An identity that is not linked compares as empty text, so a client cannot link one by
        // writing it here.
        Require(!changes.Has(field.c_str()) || changes.Text(field.c_str()) == stored.value(field, ""), Status::Denied,
                "That identity is not linked to your account.");
    }
    // Other players get to see it, so it has to be a short text.
    changes.OptionalText(nameField);
}

void CopyField(const Json& from, const std::string& field, Json& to) {
    if (from.contains(field)) to[field] = from[field];
}

Json PublicFields(const Document& user, bool isGuildMate) {
    // The id is that of the document and not the stored field, which may be missing.
    Json shown = {{idField, user.id}};
    CopyField(user.fields, nameField, shown);
    if (isGuildMate) {
        CopyField(user.fields, guildField, shown);
    } else if (const Json save = user.fields.value("gameData", Json()); save.contains("level")) {
        shown["gameData"] = {{"level", save["level"]}};
    }
    return shown;
}

bool IsProviderField(const std::string& field) {
    return std::ranges::any_of(providers, [&](const char* provider) { return field == FieldOf(provider); });
}

}  // namespace

std::optional<Json> Get(Call& call, const std::string& id) {
    RequireOwner(call, id);
    return Documents::Get(call.database, Collections::users, id);
}

void Merge(Call& call, const std::string& id, const Arguments& changes) {
    RequireOwner(call, id);
    Json stored = Load(call.database, id);
    CheckChanges(call, stored, changes);
    // Goes through the merge, so fields that the client does not mention survive.
    Documents::Put(call.database, Collections::users, id, Documents::Merged(std::move(stored), changes.All()));
    // Has to follow the write, because the leaderboards read the name back from the database.
    if (changes.Has(nameField)) Leaderboards::ShowNewName(call.database, id);
}

void Remove(Call& call, const std::string& id) {
    RequireOwner(call, id);
    const Json stored = Load(call.database, id);
    Json kept = Json::object();
    // What is kept becomes the whole new document. Dropping the guild here would leave the player
    // in the guild's member list with no guild of their own.
    CopyField(stored, guildField, kept);
    for (const char* provider : providers) CopyField(stored, FieldOf(provider), kept);

    Documents::Remove(call.database, Collections::users, id);
    // With nothing to keep, no document remains, and later reads take it as empty.
    if (!kept.empty()) Documents::Put(call.database, Collections::users, id, kept);
    // The name is gone by now, so the top lists are rebuilt with an empty one.
    Leaderboards::ShowNewName(call.database, id);
}

std::vector<Document> Find(Call& call, Query query) {
    // A second step could feel out, by who is left in the result, a field that the caller may not see.
    Require(
        query.conditions.size() == 1 && query.conditions[0].relation == Query::Relation::Equal && query.orders.empty(),
        Status::Denied, "Players are found by their guild or by a provider id only.");
    // Any field that is not a provider's counts as a guild query. That lets nothing else through,
    // because RequireOwnGuild then insists on the guild field itself.
    const bool isGuildQuery = !IsProviderField(query.conditions[0].field);
    if (isGuildQuery) RequireOwnGuild(call, query, guildField);

    std::vector<Document> users = Documents::Find(call.database, query);
    for (Document& user : users) user.fields = PublicFields(user, isGuildQuery);
    return users;
}

std::string DisplayName(Sql::Database& database, const std::string& uid) {
    return database.Text("SELECT json_extract(fields, '$.displayName') FROM User WHERE id = ?", uid).value_or("");
}

std::string GuildOf(Sql::Database& database, const std::string& uid) {
    return Load(database, uid).value(guildField, "");
}

void SetGuild(Sql::Database& database, const std::string& uid, const std::string& guildId) {
    Json fields = Load(database, uid);
    fields[guildField] = guildId;
    // Without a guild the field is absent instead of empty, so Remove finds nothing to keep and
    // guild searches pass the player by.
    if (guildId.empty()) fields.erase(guildField);
    Documents::Put(database, Collections::users, uid, fields);
}

void SetProviderId(Sql::Database& database, const std::string& uid, const Identity& identity) {
    Json fields = Load(database, uid);
    fields[FieldOf(identity.provider)] = identity.providerId;
    Documents::Put(database, Collections::users, uid, fields);
}

// One matching condition is enough because conditions are joined by AND: further ones can only
// narrow the result. A chat query for Channel equal to "g1" and a later Timestamp passes for a
// member of "g1".
void RequireOwnGuild(Call& call, const Query& query, std::string_view field) {
    const std::string guildId = GuildOf(call.database, call.uid);
    const auto keepsToGuild = [&](const Query::Condition& condition) {
        return condition.field == field && condition.relation == Query::Relation::Equal && condition.value == guildId;
    };
    // The test for an empty guild stops a caller without one from matching a condition on empty
    // text.
    Require(!guildId.empty() && std::ranges::any_of(query.conditions, keepsToGuild), Status::Denied,
            "This is open to the guild's members only.");
}

}  // namespace Cloud::Users
