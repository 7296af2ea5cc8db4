#pragma once

#include "engine/scene/Singleton.h"
#include "platform/cloud/Task.h"
#include "social/guild/GuildRecords.h"

namespace SocialServices::Guild {

/// Why a request failed; empty after a success.
using Error = std::optional<Platform::TaskError>;

/// Hears the answers of the guild client, each once. A read answers a document {"id", "fields"} or a list of them; a
/// change answers what the server replied.
class IGuild {
public:
    virtual void OnSearchGuild(bool isFaulted, const Error& exception, const Json& result) = 0;
    virtual void OnCreateGuild(bool isFaulted, const Error& exception, const Json& result) = 0;
    virtual void OnLoadGuildInfo(bool isFaulted, const Error& exception, const Json& result) = 0;
    virtual void OnLoadGuildList(bool isFaulted, const Error& exception, const Json& result) = 0;
    virtual void OnLoadGuildMembers(bool isFaulted, const Error& exception, const Json& result) = 0;
    virtual void OnLoadGuildApplication(bool isFaulted, const Error& exception, const Json& result) = 0;
    virtual void OnSendGuildApplication(bool isFaulted, const Error& exception, const Json& result) = 0;
    virtual void OnAcceptGuildApplication(bool isFaulted, const Error& exception, const Json& result) = 0;
    virtual void OnDenyGuildApplication(bool isFaulted, const Error& exception, const Json& result) = 0;
    // The client sends no invitations; these three are for listeners of a server that does.
    virtual void OnSendGuildInvitation(bool isFaulted, const Error& exception, const Json& result) = 0;
    virtual void OnAcceptGuildInvitation(bool isFaulted, const Error& exception, const Json& result) = 0;
    virtual void OnDenyGuildInvitation(bool isFaulted, const Error& exception, const Json& result) = 0;
    virtual void OnUpdateGuildMemberRole(bool isFaulted, const Error& exception, const Json& result) = 0;
    virtual void OnUpdateGuildInfo(bool isFaulted, const Error& exception, const Json& result) = 0;
    virtual void OnKickGuildMember(bool isFaulted, const Error& exception, const Json& result) = 0;
    virtual void OnLeaveGuild(bool isFaulted, const Error& exception, const Json& result) = 0;

protected:
    virtual ~IGuild() = default;
};

/// The guild client. Guilds are read straight from the documents; every change is a cloud function, so that the
/// server decides who may make it. A player's guild is the "guild" of the user document; an empty one is none.
/// Without a listener a request is still made, and its answer dropped.
class GuildManager final : public Engine::Singleton<GuildManager> {
public:
    /// Loads the user document first when none is loaded. Without a callback it does nothing.
    void HasGuild(std::function<void(bool)> callback);
    /// At most `limit` guilds whose `field` is `value` or after it.
    void Search(const std::string& field, const Json& value, int limit, IGuild* listener);
    /// The player's own guild.
    void LoadInfo(IGuild* listener);
    void LoadGuildList(int limit, const std::string& orderBy, bool ascend, IGuild* listener);
    /// The members' user documents, of which the server shows id, name and guild. A negative limit means all.
    void LoadMembers(const std::string& guildId, int limit, IGuild* listener);
    /// The applications to the player's own guild.
    void LoadApplications(IGuild* listener);

    /// `info` holds "name" and whatever else the guild should show.
    void Create(const Json& info, IGuild* listener);
    void SendApplication(const std::string& guildId, IGuild* listener);
    void ReplyApplication(const std::string& memberId, bool isAccept, IGuild* listener);
    void UpdateRole(const std::string& memberId, const std::string& role, IGuild* listener);
    void UpdateInfo(const Json& info, IGuild* listener);
    void KickMember(const std::string& memberId, IGuild* listener);
    void Leave(IGuild* listener);
};

}  // namespace SocialServices::Guild

namespace SocialServices {
using Guild::GuildManager;
}  // namespace SocialServices
