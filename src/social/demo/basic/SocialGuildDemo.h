#pragma once

#include "engine/Engine.h"
#include "engine/ui/InputField.h"
#include "social/guild/GuildManager.h"

namespace SocialServices::Demo::Basic {

/// A guild listener that only logs each answer's name and whether it succeeded.
class GuildLog : public Guild::IGuild {
public:
    void OnSearchGuild(bool isFaulted, const Guild::Error& exception, const Json& result) override;
    void OnCreateGuild(bool isFaulted, const Guild::Error& exception, const Json& result) override;
    void OnLoadGuildInfo(bool isFaulted, const Guild::Error& exception, const Json& result) override;
    void OnLoadGuildList(bool isFaulted, const Guild::Error& exception, const Json& result) override;
    void OnLoadGuildMembers(bool isFaulted, const Guild::Error& exception, const Json& result) override;
    void OnLoadGuildApplication(bool isFaulted, const Guild::Error& exception, const Json& result) override;
    void OnSendGuildApplication(bool isFaulted, const Guild::Error& exception, const Json& result) override;
    void OnAcceptGuildApplication(bool isFaulted, const Guild::Error& exception, const Json& result) override;
    void OnDenyGuildApplication(bool isFaulted, const Guild::Error& exception, const Json& result) override;
    void OnSendGuildInvitation(bool isFaulted, const Guild::Error& exception, const Json& result) override;
    void OnAcceptGuildInvitation(bool isFaulted, const Guild::Error& exception, const Json& result) override;
    void OnDenyGuildInvitation(bool isFaulted, const Guild::Error& exception, const Json& result) override;
    void OnUpdateGuildMemberRole(bool isFaulted, const Guild::Error& exception, const Json& result) override;
    void OnUpdateGuildInfo(bool isFaulted, const Guild::Error& exception, const Json& result) override;
    void OnKickGuildMember(bool isFaulted, const Guild::Error& exception, const Json& result) override;
    void OnLeaveGuild(bool isFaulted, const Guild::Error& exception, const Json& result) override;

    /// Where the player reads how each change went: the server's own reason when it refused.
    Engine::Handle<Engine::Text> statusText;

protected:
    ~GuildLog() override = default;
    /// Logs the label and whether the answer succeeded; `done` is for the player.
    void Note(std::string_view label, bool isFaulted, const Guild::Error& exception, std::string_view done = {}) const;
    /// The member documents as maps, for the members' names.
    static Json Members(const Json& documents);
};

/// Create, search and list guilds, apply to one; in one's own guild: edit it, list its members with a role change and
/// a kick, answer the applications, leave.
class SocialGuildDemo final : public Engine::Component, public GuildLog {
public:
    void CheckToShowUI();
    void LoadGuildInfo();
    void SearchGuild(const std::string& searchStr);
    void CreateGuild();
    void LoadGuildList();
    void LoadGuildMembers();
    void LoadGuildApplications();
    void ApplyToGuild(const std::string& guildId);
    void UpdateGuildInfo();
    void UpdateRole(const std::string& memberId, const std::string& role);
    void KickMember(const std::string& memberId);
    void LeaveGuild();
    void RefreshGuildInfo();

    void UpdateGuildItemInfo(Engine::Object& item, int index, const Guild::GuildInfo& info);
    void RefreshGuildList();
    void UpdateMemberItemInfo(bool isAdmin, Engine::Object& item, int index, const Guild::MemberInfo& info);
    void RefreshMemberList();
    void UpdateApplicationItemInfo(Engine::Object& item, const Guild::GuildApplication& application);
    void RefreshApplicationList(const std::vector<Guild::GuildApplication>& applications);

    // The scene's buttons.
    void OnSearchClicked() { SearchGuild(searchField->Value()); }
    /// Reads the user document again, since the server changes its guild.
    void OnRefreshClicked();

    void OnSearchGuild(bool isFaulted, const Guild::Error& exception, const Json& result) override;
    void OnLoadGuildInfo(bool isFaulted, const Guild::Error& exception, const Json& result) override;
    void OnLoadGuildList(bool isFaulted, const Guild::Error& exception, const Json& result) override;
    void OnLoadGuildMembers(bool isFaulted, const Guild::Error& exception, const Json& result) override;
    void OnLoadGuildApplication(bool isFaulted, const Guild::Error& exception, const Json& result) override;
    void OnSendGuildApplication(bool isFaulted, const Guild::Error& exception, const Json& result) override;

    static constexpr char testInfo[] = "Made in the guild demonstration";

    Engine::Handle<Engine::Object> unjoinUi, joinedUi;
    Engine::Handle<Engine::InputField> createNameField, createDescriptionField, searchField;
    /// A row has "Name" and the buttons "View" and "Apply".
    Engine::Template guildItem;
    Engine::Handle<Engine::Object> guildListContent;
    Engine::Handle<Engine::InputField> updateNameField, updateDescriptionField;
    /// A row has "Name" and the buttons "Update" and "Kick".
    Engine::Template memberItem;
    Engine::Handle<Engine::Object> memberList, memberListContent;
    /// A row has "Name" and the buttons "Accept" and "Deny".
    Engine::Template applicationItem;
    Engine::Handle<Engine::Object> applicationList, applicationListContent;

private:
    void OnEnable() override { CheckToShowUI(); }

    std::optional<std::vector<Guild::GuildInfo>> _guildList;
    std::optional<Guild::GuildInfo> _guildInfo;
    std::optional<Json> _members;
};

}  // namespace SocialServices::Demo::Basic
