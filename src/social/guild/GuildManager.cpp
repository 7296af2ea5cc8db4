/*
 * Turns guild calls into document queries or cloud functions and hands the answers to IGuild
 * methods. Lists are read through Find, the player's own guild through GetData, and changes go
 * through Change, which names a server function. The caller picks the listener method as a Slot
 * before the request starts, so one helper serves many calls. The player's guild is read from
 * UserManager's document on each call, so LoadInfo and LoadApplications need that document loaded
 * first; HasGuild can load it.
 */
#include "social/guild/GuildManager.h"

#include "social/core/CloudDocumentManager.h"
#include "social/core/CloudFunctionManager.h"
#include "social/core/Collection.h"
#include "social/core/ErrorMessage.h"
#include "social/core/ListenerRef.h"
#include "social/core/UserManager.h"

namespace SocialServices::Guild {

namespace {

using Slot = void (IGuild::*)(bool, const Error&, const Json&);
using Steps = CloudDocumentManager::Steps;

Error Problem(Cloud::Status status, const char* message) {
    return Platform::TaskError(status, message);
}

// The pairs make an object with "id" and "fields", the shape that GuildInfo::From and
// GuildApplication::From read.
Json DocumentJson(const Platform::Document& document) {
    return {{"id", document.id}, {"fields", document.fields}};
}

// Starting from an array keeps a search without matches an empty list; a default Json would be
// null.
Json DocumentsJson(const std::vector<Platform::Document>& documents) {
    Json list = Json::array();
    for (const Platform::Document& document : documents) list.push_back(DocumentJson(document));
    return list;
}

/// Answers a query with its documents, or with `failure`.
void Find(const char* collection, const Steps& steps, IGuild* listener, Slot slot, const char* failure) {
    // A result whose Query holds no documents is a success with an empty list; one without a Query
    // is a failure, told as Unavailable. `failure` is kept as a pointer until then, so the text
    // must outlive the request.
    CloudDocumentManager::I()->QueryData(
        collection, steps, [listener = ListenerRef(listener), slot, failure](const CloudQueryResult& found) {
            if (!found.Query) return listener(slot, true, Problem(Cloud::Status::Unavailable, failure), Json());
            listener(slot, false, Error(), DocumentsJson(*found.Query));
        });
}

// Passes the server's result on even after a failure, where Find gives a null Json.
void Change(const char* function, const Json& parameters, IGuild* listener, Slot slot) {
    CloudFunctionManager::I()->Call(function, parameters, nullptr,
                                    [listener = ListenerRef(listener), slot](const CloudFunctionCallback& answer) {
                                        listener(slot, !answer.Success, answer.Exception, answer.Result);
                                    });
}

/// The player's guild id, or the reason that there is none, which has been answered already.
std::optional<std::string> OwnGuild(IGuild* listener, Slot slot) {
    // Both refusals carry NotFound; the message tells a missing user document from a player
    // without a guild.
    if (!UserManager::HasDocument()) {
        ListenerRef<IGuild>{listener}(slot, true, Problem(Cloud::Status::NotFound, ErrorMessage::USER_NOT_FOUND),
                                      Json());
        return std::nullopt;
    }
    const std::string guildId = JsonRead::AsString(UserManager::Field(UserField::guild)).value_or("");
    if (guildId.empty()) {
        ListenerRef<IGuild>{listener}(slot, true, Problem(Cloud::Status::NotFound, ErrorMessage::USER_NO_GUILD),
                                      Json());
        return std::nullopt;
    }
    return guildId;
}

bool DocumentHasGuild() {
    return !JsonRead::AsString(UserManager::Field(UserField::guild)).value_or("").empty();
}

}  // namespace

void GuildManager::HasGuild(std::function<void(bool)> callback) {
    if (!callback) return;
    if (UserManager::HasDocument()) return callback(DocumentHasGuild());
    // Here the callback waits for the load, whereas a document already held answers within the
    // call. A failed load and an absent user both give false.
    UserManager::I()->LoadUser(
        [callback](bool success, bool exists) { callback(success && exists && DocumentHasGuild()); });
}

void GuildManager::Search(const std::string& field, const Json& value, int limit, IGuild* listener) {
    // This is a lower bound, not a match: for "Lion" a guild named "Wolf" also fits, as it sorts
    // later, and the limit is what ends the list.
    const Steps steps = {{CloudQueryMethod::GREATER_OR_EQUAL, Json::array({field, value})},
                         {CloudQueryMethod::LIMIT, limit}};
    Find(Collection::USER_GUILD, steps, listener, &IGuild::OnSearchGuild, ErrorMessage::SEARCH_GUILD_FAILED);
}

void GuildManager::LoadInfo(IGuild* listener) {
    // No value means that OwnGuild has told the listener already, so a second answer here would
    // break the rule of one per request.
    const std::optional<std::string> guildId = OwnGuild(listener, &IGuild::OnLoadGuildInfo);
    if (!guildId) return;
    CloudDocumentManager::I()->GetData(
        Collection::USER_GUILD, *guildId, [listener = ListenerRef(listener)](const CloudQueryResult& read) {
            if (!read.DocSnapshot)
                return listener(&IGuild::OnLoadGuildInfo, true,
                                Problem(Cloud::Status::NotFound, ErrorMessage::LOAD_GUILD_FAILED), Json());
            listener(&IGuild::OnLoadGuildInfo, false, Error(), DocumentJson(*read.DocSnapshot));
        });
}

void GuildManager::LoadGuildList(int limit, const std::string& orderBy, bool ascend, IGuild* listener) {
    const Steps steps = {{ascend ? CloudQueryMethod::ORDER_ASCENDING : CloudQueryMethod::ORDER_DESCENDING, orderBy},
                         {CloudQueryMethod::LIMIT, limit}};
    Find(Collection::USER_GUILD, steps, listener, &IGuild::OnLoadGuildList, ErrorMessage::LOAD_GUILD_LIST_FAILED);
}

void GuildManager::LoadMembers(const std::string& guildId, int limit, IGuild* listener) {
    // Nobody may list the players without a guild, so there is nothing to ask.
    if (guildId.empty())
        return ListenerRef<IGuild>{listener}(&IGuild::OnLoadGuildMembers, true,
                                             Problem(Cloud::Status::NotFound, ErrorMessage::USER_NO_GUILD), Json());
    Steps steps = {{CloudQueryMethod::EQUAL, Json::array({UserField::guild, guildId})}};
    // A limit of -1 leaves this step out, while 0 is still sent as a limit.
    if (limit >= 0) steps.push_back({CloudQueryMethod::LIMIT, limit});
    Find(Collection::USER, steps, listener, &IGuild::OnLoadGuildMembers, ErrorMessage::LOAD_GUILD_MEMBERS_FAILED);
}

void GuildManager::LoadApplications(IGuild* listener) {
    if (!OwnGuild(listener, &IGuild::OnLoadGuildApplication)) return;
    // OwnGuild has just shown that this field reads as non-empty text, so the query never runs for
    // an empty guild id.
    const Steps steps = {{CloudQueryMethod::EQUAL, Json::array({"guildId", UserManager::Field(UserField::guild)})}};
    Find(Collection::GUILD_APPLICATION, steps, listener, &IGuild::OnLoadGuildApplication,
         ErrorMessage::LOAD_GUILD_APPLICATION_FAILED);
}

void GuildManager::Create(const Json& info, IGuild* listener) {
    Change(CloudFunction::CREATE_GUILD, info, listener, &IGuild::OnCreateGuild);
}

void GuildManager::SendApplication(const std::string& guildId, IGuild* listener) {
    Change(CloudFunction::SEND_GUILD_APPLICATION, {{"guildId", guildId}}, listener, &IGuild::OnSendGuildApplication);
}

void GuildManager::ReplyApplication(const std::string& memberId, bool isAccept, IGuild* listener) {
    // One function serves both replies. The listener method follows what was asked, not how it
    // went: a failed acceptance still arrives at OnAcceptGuildApplication, with isFaulted true.
    Change(CloudFunction::REPLY_GUILD_APPLICATION, {{"memberId", memberId}, {"isAccept", isAccept}}, listener,
           isAccept ? &IGuild::OnAcceptGuildApplication : &IGuild::OnDenyGuildApplication);
}

void GuildManager::UpdateRole(const std::string& memberId, const std::string& role, IGuild* listener) {
    Change(CloudFunction::UPDATE_GUILD_MEMBER_ROLE, {{"memberId", memberId}, {"role", role}}, listener,
           &IGuild::OnUpdateGuildMemberRole);
}

void GuildManager::UpdateInfo(const Json& info, IGuild* listener) {
    Change(CloudFunction::UPDATE_GUILD_INFO, info, listener, &IGuild::OnUpdateGuildInfo);
}

void GuildManager::KickMember(const std::string& memberId, IGuild* listener) {
    Change(CloudFunction::KICK_GUILD_MEMBER, {{"memberId", memberId}}, listener, &IGuild::OnKickGuildMember);
}

void GuildManager::Leave(IGuild* listener) {
    // Sends an empty object, as a default Json would be null.
    Change(CloudFunction::LEAVE_GUILD, Json::object(), listener, &IGuild::OnLeaveGuild);
}

}  // namespace SocialServices::Guild
