/*
 * Runs the life of a guild: founding, applications, roles, information, and leaving or being
 * removed. Each action loads the guild into a Guild value, checks the caller's rights on it,
 * changes it in memory and saves it at the end. AddMember and RemoveMember are the two places
 * where membership changes, and they update the guild, the player's own document and what hangs on
 * them together. A guild that loses its last member is deleted with its applications and chat.
 */
#include "cloud/functions/Guilds.h"

#include <algorithm>

#include "cloud/documents/Chat.h"
#include "cloud/documents/Users.h"

namespace Cloud::Guilds {
namespace {

constexpr char admin[] = "admin";
constexpr char member[] = "member";
constexpr std::size_t maxMembers = 100;
constexpr std::size_t maxApplicationsPerPlayer = 20;
constexpr std::size_t maxDescriptionBytes = 2000;
constexpr std::size_t maxInfoBytes = 4096;

// A working copy of the guild document. Changes reach the database through Save alone, so a check
// that fails before it leaves the stored guild as it was.
struct Guild {
    std::string id;
    Json fields;

    /// The longest-serving first.
    Json& Members() { return fields.at("members"); }

    // Throws for a player who is not listed, so the result can be used at once. Adding or erasing
    // members makes the iterator invalid.
    Json::iterator Find(const std::string& uid) {
        const auto found =
            std::find_if(Members().begin(), Members().end(), [&](const Json& entry) { return entry.at("uid") == uid; });
        Require(found != Members().end(), Status::NotFound, "That player is not a member of your guild.");
        return found;
    }

    bool HasAdmin() {
        return std::any_of(Members().begin(), Members().end(),
                           [](const Json& entry) { return entry.at("role") == admin; });
    }

    void Save(Sql::Database& database) const { Documents::Put(database, Collections::guilds, id, fields); }
};

Guild GuildOf(Sql::Database& database, const std::string& uid) {
    const std::string id = Users::GuildOf(database, uid);
    Require(!id.empty(), Status::Denied, "You are not in a guild.");
    // Relies on a player's guild field naming a guild that exists; otherwise `value()` throws.
    return {id, Documents::Get(database, Collections::guilds, id).value()};
}

Guild AdministeredGuild(Call& call) {
    Guild guild = GuildOf(call.database, call.uid);
    // Find also fails here if the caller is missing from the member list, before any role is read.
    Require(guild.Find(call.uid)->at("role") == admin, Status::Denied, "Only an admin of the guild may do that.");
    return guild;
}

void RequireNoGuild(Call& call) {
    Require(Users::GuildOf(call.database, call.uid).empty(), Status::Conflict, "You are already in a guild.");
}

Query ApplicationsBy(const std::string& uid) {
    return Query(Collections::guildApplications).WhereEqualTo("uid", uid);
}

// One id per pair of guild and player: applying again overwrites the earlier application, and
// ReplyToApplication finds it without a search.
std::string ApplicationId(const std::string& guildId, const std::string& uid) {
    return guildId + "_" + uid;
}

// Checks the merged result and not the changes alone, so an update that sends just a description
// still passes with the stored name. On failure the guild in memory is already altered and must
// not be saved.
void ChangeInfo(Guild& guild, const Arguments& changes) {
    Require(!changes.Has("members") && !changes.Has("id"), Status::Denied,
            "The members and the id are not yours to set.");
    guild.fields = Documents::Merged(std::move(guild.fields), changes.All());

    Json info = guild.fields;
    // The members are left out so that a large guild has as much room for its information as a
    // small one.
    info.erase("members");
    Arguments(info).Text("name");
    Arguments(info).OptionalText("description", maxDescriptionBytes);
    Require(JsonRead::Dump(info).size() <= maxInfoBytes, Status::TooLarge, "The guild's information is too long.");
}

// Does not check that the player is without a guild; callers must see to that. With 99 members
// there is room for one more, with 100 it throws before anything is written.
void AddMember(Sql::Database& database, Guild& guild, const std::string& uid, const char* role) {
    Require(guild.Members().size() < maxMembers, Status::Conflict, "The guild is full.");
    guild.Members().push_back({{"uid", uid}, {"role", role}});
    guild.Save(database);
    Users::SetGuild(database, uid, guild.id);
    // An application left open could later be accepted by another guild and put the player in two.
    Documents::RemoveAll(database, ApplicationsBy(uid));
}

// Touches no user documents, so the last member's guild has to be cleared beforehand, as
// RemoveMember does.
void Dissolve(Sql::Database& database, const Guild& guild) {
    Documents::Remove(database, Collections::guilds, guild.id);
    Documents::RemoveAll(database, Query(Collections::guildApplications).WhereEqualTo("guildId", guild.id));
    Chat::RemoveChannel(database, guild.id);
}

void RemoveMember(Sql::Database& database, Guild guild, const std::string& uid) {
    // Find throws for a stranger, so nothing has been written yet in that case.
    guild.Members().erase(guild.Find(uid));
    Users::SetGuild(database, uid, "");
    if (guild.Members().empty()) return Dissolve(database, guild);
    // New members are added at the end, so the front has served longest. If A, the sole admin of
    // A, B and C, leaves, B becomes admin.
    if (!guild.HasAdmin()) guild.Members().front()["role"] = admin;
    guild.Save(database);
}

/// Clients spell the roles with and without a capital.
const char* ReadRole(const std::string& text) {
    if (text == admin || text == "Admin") return admin;
    Require(text == member || text == "Member", Status::Invalid, "There is no such role.");
    return member;
}

}  // namespace

// The new guild is not saved until AddMember does so, with its founder already inside; a guild
// without members is thus not stored.
Json Create(Call& call) {
    RequireNoGuild(call);
    Guild guild{NewId(), {{"name", ""}, {"description", ""}, {"members", Json::array()}}};
    ChangeInfo(guild, call.arguments);
    AddMember(call.database, guild, call.uid, admin);
    return {{"success", true}, {"guildId", guild.id}};
}

Json Apply(Call& call) {
    const std::string guildId = call.arguments.Id("guildId");
    RequireNoGuild(call);
    Require(Documents::Get(call.database, Collections::guilds, guildId).has_value(), Status::NotFound,
            "There is no such guild.");
    Documents::Put(call.database, Collections::guildApplications, ApplicationId(guildId, call.uid),
                   {{"guildId", guildId},
                    {"uid", call.uid},
                    {"inviteBy", ""},
                    {"moreInfo", {{"displayName", Users::DisplayName(call.database, call.uid)}}}});
    // Counted after the write, so that applying again to the same guild does not count twice. The
    // twentieth application passes; with the twenty-first the call fails, and throwing undoes the
    // write.
    Require(Documents::Find(call.database, ApplicationsBy(call.uid)).size() <= maxApplicationsPerPlayer,
            Status::Conflict, "You have too many open applications.");
    return Success();
}

Json Leave(Call& call) {
    RemoveMember(call.database, GuildOf(call.database, call.uid), call.uid);
    return Success();
}

Json ReplyToApplication(Call& call) {
    Guild guild = AdministeredGuild(call);
    const std::string applicant = call.arguments.Id("memberId");
    const std::string id = ApplicationId(guild.id, applicant);
    Require(Documents::Get(call.database, Collections::guildApplications, id).has_value(), Status::NotFound,
            "That player has not applied to your guild.");
    // The application goes whether it is accepted or refused.
    Documents::Remove(call.database, Collections::guildApplications, id);
    // Joining a guild withdraws every application, so whoever still has one is free to join.
    if (call.arguments.Flag("isAccept")) AddMember(call.database, guild, applicant, member);
    return Success();
}

Json UpdateRole(Call& call) {
    Guild guild = AdministeredGuild(call);
    guild.Find(call.arguments.Id("memberId"))->at("role") = ReadRole(call.arguments.Text("role"));
    // Checked after the change but before Save. It stops a sole admin from stepping down, while
    // with two admins either may do so.
    Require(guild.HasAdmin(), Status::Conflict, "A guild needs an admin.");
    guild.Save(call.database);
    return Success();
}

Json UpdateInfo(Call& call) {
    Guild guild = AdministeredGuild(call);
    ChangeInfo(guild, call.arguments);
    guild.Save(call.database);
    return Success();
}

Json Kick(Call& call) {
    const std::string uid = call.arguments.Id("memberId");
    Require(uid != call.uid, Status::Invalid, "You cannot kick yourself; leave the guild instead.");
    // Loading the guild through AdministeredGuild is what checks the caller's right. Other admins
    // can be removed in this way too.
    RemoveMember(call.database, AdministeredGuild(call), uid);
    return Success();
}

// Applications go first, as a player without a guild may have some. The guild is tested because
// GuildOf throws for a player who has none.
void Forget(Sql::Database& database, const std::string& uid) {
    Documents::RemoveAll(database, ApplicationsBy(uid));
    if (!Users::GuildOf(database, uid).empty()) RemoveMember(database, GuildOf(database, uid), uid);
}

}  // namespace Cloud::Guilds
