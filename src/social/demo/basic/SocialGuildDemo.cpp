/*
 * Drives the guild page: buttons send requests to GuildManager with the page as listener, and the
 * answers come back through the On... callbacks. GuildLog supplies a default for each answer that
 * logs it and updates the status line; the page overrides those whose data it shows. Loaded data
 * is kept in _guildInfo, _guildList and _members, and the Refresh... methods rebuild the rows from
 * it. Which half of the page is visible depends on the guild named in the user document, so that
 * document must be reloaded after joining, creating or leaving a guild.
 */
#include "social/demo/basic/SocialGuildDemo.h"

#include "social/core/CloudAppManager.h"
#include "social/core/Logger.h"
#include "social/core/UserManager.h"
#include "social/signin/LoginManager.h"
#include "social/ui/RowParts.h"

namespace SocialServices::Demo::Basic {

using namespace Engine;
using namespace SocialServices::Guild;

namespace {

// The cap for both the search and the list, which share one set of rows.
constexpr int listedGuilds = 10;
// Compared with members' roles and also sent when a member is promoted, so it must match the
// stored spelling exactly.
constexpr char adminRole[] = "admin";

// Reads the loaded user document, not the server, so a guild just made or left shows here only
// after the user is loaded again.
std::string OwnGuildId() {
    return JsonRead::AsString(UserManager::Field(UserField::guild)).value_or("");
}

void SetText(Object& row, std::string_view name, std::string text) {
    PartOf<Text>(row, name).text = std::move(text);
}

/// Rows are made anew for each list, so their buttons have nothing else to do.
void Bind(Object& row, std::string_view name, Action action) {
    // Binds the action to the row's button of that name; the row must contain one.
    PartOf<Button>(row, name).onClick.Bind(std::move(action));
}

}  // namespace

// ---- The log of every answer

void GuildLog::Note(std::string_view label, bool isFaulted, const Error& exception, std::string_view done) const {
    // The log gets each answer, while the status line is optional. A failure always replaces the
    // status, with a general sentence if there is no exception; a success replaces it only if
    // `done` has text, so routine loads do not wipe an earlier message.
    Logger::Log(fmt::format("{}{}", label, isFaulted ? "False" : "True"));
    if (!statusText) return;
    if (isFaulted) {
        statusText->text = exception ? exception->what() : "That did not work.";
    } else if (!done.empty()) {
        statusText->text = std::string(done);
    }
}

Json GuildLog::Members(const Json& documents) {
    Json members = Json::array();
    // Keeps only the "fields" part of each document, so the callers can read user fields directly
    // from a member.
    for (const Json& document : documents) members.push_back(JsonRead::Member(document, "fields"));
    return members;
}

// These defaults ignore the result. An override that still wants the log and the status line has
// to call Note itself, as the page's overrides do.
void GuildLog::OnSearchGuild(bool f, const Error& e, const Json&) {
    Note("OnSearchGuild Success: ", f, e);
}
void GuildLog::OnCreateGuild(bool f, const Error& e, const Json&) {
    // The message asks for a refresh because the page still holds the user document from before
    // the guild existed.
    Note("OnCreateGuild Success: ", f, e, "Your guild is made. Tap Refresh to enter it.");
}
void GuildLog::OnLoadGuildInfo(bool f, const Error& e, const Json&) {
    Note("OnLoadGuildInfo Success: ", f, e);
}
void GuildLog::OnLoadGuildList(bool f, const Error& e, const Json&) {
    Note("OnLoadGuildList Success: ", f, e);
}
void GuildLog::OnLoadGuildMembers(bool f, const Error& e, const Json&) {
    Note("OnLoadGuildMembers Success: ", f, e);
}
void GuildLog::OnLoadGuildApplication(bool f, const Error& e, const Json&) {
    Note("OnLoadGuildApplication Success: ", f, e);
}
void GuildLog::OnSendGuildApplication(bool f, const Error& e, const Json&) {
    Note("OnSendGuildApplication: ", f, e, "Your application is sent.");
}
void GuildLog::OnAcceptGuildApplication(bool f, const Error& e, const Json&) {
    Note("OnAcceptGuildApplication Success: ", f, e, "Welcome aboard: the player has joined.");
}
void GuildLog::OnDenyGuildApplication(bool f, const Error& e, const Json&) {
    Note("OnDenyGuildApplication Success: ", f, e, "The application is turned down.");
}
void GuildLog::OnSendGuildInvitation(bool f, const Error& e, const Json&) {
    Note("OnSendGuildInvitation Success: ", f, e);
}
void GuildLog::OnAcceptGuildInvitation(bool f, const Error& e, const Json&) {
    Note("OnAcceptGuildInvitation Success: ", f, e);
}
void GuildLog::OnDenyGuildInvitation(bool f, const Error& e, const Json&) {
    Note("OnDenyGuildInvitation Success: ", f, e);
}
void GuildLog::OnUpdateGuildMemberRole(bool f, const Error& e, const Json&) {
    Note("OnUpdateGuildMemberRole Success: ", f, e, "The member is an admin now.");
}
void GuildLog::OnUpdateGuildInfo(bool f, const Error& e, const Json&) {
    Note("OnUpdateGuildInfo Success: ", f, e, "The guild's name and description are saved.");
}
void GuildLog::OnKickGuildMember(bool f, const Error& e, const Json&) {
    Note("OnKickGuildMember Success: ", f, e, "The member has been removed.");
}
void GuildLog::OnLeaveGuild(bool f, const Error& e, const Json&) {
    Note("OnLeaveGuild Success: ", f, e, "You have left the guild. Tap Refresh.");
}

// ---- The page

void SocialGuildDemo::CheckToShowUI() {
    // Without a signed-in user and a document the guild cannot be known, so neither half of the
    // page is switched.
    if (!CloudAppManager::IsLoggedIn() || !UserManager::HasDocument()) return;
    const bool hasGuild = !OwnGuildId().empty();
    Logger::LogFormat("CheckToShowUI {0}", hasGuild ? "True" : "False");
    // Exactly one half is shown: the one for players without a guild, or the one for members.
    unjoinUi->SetActive(!hasGuild);
    joinedUi->SetActive(hasGuild);
    LoadGuildInfo();
}

void SocialGuildDemo::OnRefreshClicked() {
    if (!LoginManager::IsLoggedIn()) return;
    if (statusText) statusText->text = "";
    // The page is checked again only after the load has answered, and WhileAlive drops the answer
    // if the page is gone by then. Both result flags are ignored, so after a failed load the check
    // works with whatever document is there.
    UserManager::I()->LoadUser(WhileAlive([this](bool, bool) { CheckToShowUI(); }));
}

void SocialGuildDemo::LoadGuildInfo() {
    GuildManager::I()->LoadInfo(this);
}

void SocialGuildDemo::SearchGuild(const std::string& searchStr) {
    // Matches against the guild's name; the answer arrives in OnSearchGuild, which fills the same
    // rows as the guild list.
    GuildManager::I()->Search("name", searchStr, listedGuilds, this);
}

void SocialGuildDemo::CreateGuild() {
    GuildManager::I()->Create(
        {{"name", createNameField->Value()}, {"description", createDescriptionField->Value()}, {"testInfo", testInfo}},
        this);
}

void SocialGuildDemo::LoadGuildList() {
    GuildManager::I()->LoadGuildList(listedGuilds, "name", true, this);
}

void SocialGuildDemo::LoadGuildMembers() {
    // Its answer comes first, so that the roster is as fresh as the names.
    LoadGuildInfo();
    // Members are asked for only once the manager confirms a guild, and the id is read at that
    // moment, not when the button was tapped.
    GuildManager::I()->HasGuild(WhileAlive([this](bool hasGuild) {
        if (hasGuild) GuildManager::I()->LoadMembers(OwnGuildId(), -1, this);
    }));
}

void SocialGuildDemo::LoadGuildApplications() {
    GuildManager::I()->LoadApplications(this);
}

void SocialGuildDemo::ApplyToGuild(const std::string& guildId) {
    Logger::Log("ApplyToGuild: " + guildId);
    // The answer carries no row to update; OnSendGuildApplication reports it in the status line.
    GuildManager::I()->SendApplication(guildId, this);
}

void SocialGuildDemo::UpdateGuildInfo() {
    // Sends both text fields as they stand, so a field the player has not touched goes out with
    // the value RefreshGuildInfo put there.
    GuildManager::I()->UpdateInfo(
        {{"name", updateNameField->Value()}, {"description", updateDescriptionField->Value()}, {"avatar", "Avatar 1"}},
        this);
}

void SocialGuildDemo::UpdateRole(const std::string& memberId, const std::string& role) {
    // The rows are not changed here; a new role shows only after the guild's info is loaded again
    // and the member list rebuilt.
    GuildManager::I()->UpdateRole(memberId, role, this);
}

void SocialGuildDemo::KickMember(const std::string& memberId) {
    GuildManager::I()->KickMember(memberId, this);
}

void SocialGuildDemo::LeaveGuild() {
    GuildManager::I()->Leave(this);
}

void SocialGuildDemo::RefreshGuildInfo() {
    // Until a first successful load there is nothing to fill in, and the fields keep their text.
    if (!_guildInfo) return;
    updateNameField->SetValue(_guildInfo->name);
    updateDescriptionField->SetValue(_guildInfo->description);
}

void SocialGuildDemo::OnSearchGuild(bool isFaulted, const Error& exception, const Json& result) {
    Note("OnSearchGuild Success: ", isFaulted, exception);
    if (isFaulted) return;
    // Logs the names of the guilds found, in the order of the answer.
    for (const Json& document : result) Logger::Log(JsonRead::String(JsonRead::Member(document, "fields"), "name"));
    // The search's guilds are shown like the list's, so that the player can apply to one.
    _guildList.emplace();
    for (const Json& document : result) _guildList->push_back(GuildInfo::From(document));
    RefreshGuildList();
}

void SocialGuildDemo::OnLoadGuildInfo(bool isFaulted, const Error& exception, const Json& result) {
    Note("OnLoadGuildInfo Success: ", isFaulted, exception);
    // A failed load is expected for a player without a guild, so this friendlier hint replaces the
    // error that Note has just written. A member whose load fails still sees the error.
    if (isFaulted && OwnGuildId().empty() && statusText)
        statusText->text = "You are in no guild yet. Make one, or apply to one below.";
    if (isFaulted) return;
    // Replaces the kept info, including the roster of ids and roles from which RefreshMemberList
    // builds its rows.
    _guildInfo = GuildInfo::From(result);
    RefreshGuildInfo();
}

void SocialGuildDemo::OnLoadGuildList(bool isFaulted, const Error& exception, const Json& result) {
    Note("OnLoadGuildList Success: ", isFaulted, exception);
    if (isFaulted) return;
    // Starts a new list instead of adding to the old one. An answer without guilds leaves an empty
    // list that still counts as loaded, so the old rows are cleared from the screen.
    _guildList.emplace();
    for (const Json& document : result) _guildList->push_back(GuildInfo::From(document));
    RefreshGuildList();
}

void SocialGuildDemo::OnLoadGuildMembers(bool isFaulted, const Error& exception, const Json& result) {
    Note("OnLoadGuildMembers Success: ", isFaulted, exception);
    if (isFaulted) return;
    // These documents supply only the display names. The rows themselves come from the roster in
    // _guildInfo, so nothing is drawn until that has been loaded too.
    _members = Members(result);
    RefreshMemberList();
}

void SocialGuildDemo::OnLoadGuildApplication(bool isFaulted, const Error& exception, const Json& result) {
    Note("OnLoadGuildApplication Success: ", isFaulted, exception);
    if (isFaulted) return;
    // Applications are not kept in the page: they go straight into rows, and reopening the list
    // means loading them again.
    std::vector<GuildApplication> applications;
    for (const Json& document : result) applications.push_back(GuildApplication::From(document));
    RefreshApplicationList(applications);
}

void SocialGuildDemo::OnSendGuildApplication(bool isFaulted, const Error& exception, const Json& result) {
    Note("OnSendGuildApplication: ", isFaulted, exception, "Your application is sent.");
    // A null result has no "success" to read, so the exception's text is logged instead, or an
    // empty line if there is none.
    if (result.is_null()) return Logger::Log(exception ? exception->what() : "");
    Logger::Log(std::string("Apply Success: ") + (JsonRead::Bool(result, "success") ? "True" : "False"));
}

void SocialGuildDemo::RefreshGuildList() {
    // Nothing loaded yet is different from an empty list: the first leaves the rows alone, the
    // second removes them.
    if (!_guildList) return;
    guildListContent->DestroyChildren();
    for (int i = 0; i < std::ssize(*_guildList); ++i)
        UpdateGuildItemInfo(guildItem.Instantiate(guildListContent), i, (*_guildList)[std::size_t(i)]);
}

void SocialGuildDemo::UpdateGuildItemInfo(Object& item, int, const GuildInfo& info) {
    SetText(item, "Name", info.name);
    Bind(item, "View", WhileAlive([this] { LoadGuildInfo(); }));
    // The id is copied into the action, because the kept list may be replaced while the row is
    // still on screen.
    Bind(item, "Apply", WhileAlive([this, id = info.id] { ApplyToGuild(id); }));
}

void SocialGuildDemo::RefreshMemberList() {
    if (!_guildInfo) return;
    memberListContent->DestroyChildren();
    const std::string me = LoginManager::UserId();
    // The player's own entry in the roster decides whether they are an admin. A player who is not
    // in it counts as an ordinary member, so their rows offer no Kick.
    const auto own = std::ranges::find(_guildInfo->members, me, &MemberInfo::uid);
    const bool isAdmin = own != _guildInfo->members.end() && own->role == adminRole;
    for (int i = 0; i < std::ssize(_guildInfo->members); ++i)
        UpdateMemberItemInfo(isAdmin, memberItem.Instantiate(memberListContent), i,
                             _guildInfo->members[std::size_t(i)]);
    // Members and applications take turns in the same place: showing one hides the other, and
    // RefreshApplicationList does the reverse.
    memberList->SetActive(true);
    applicationList->SetActive(false);
}

void SocialGuildDemo::UpdateMemberItemInfo(bool isAdmin, Object& item, int, const MemberInfo& info) {
    const bool isSelf = info.uid == LoginManager::UserId();
    std::string name;
    // The roster has only ids, so the name is looked up by id among the loaded members, and the
    // first match is used. Without a match it stays empty and only the marks below are shown.
    if (_members) {
        for (const Json& member : *_members) {
            if (JsonRead::String(member, UserField::userId) != info.uid) continue;
            name = JsonRead::String(member, UserField::displayName);
            break;
        }
    }
    // The marks are added in this order: an admin called Mia reads "Mia (admin)" to others and
    // "Mia (admin) - You" to herself.
    if (info.role == adminRole) name += " (admin)";
    if (isSelf) name += " - You";
    SetText(item, "Name", name);
    // Update always promotes to admin; the row offers no way to lower a role.
    Bind(item, "Update", WhileAlive([this, uid = info.uid] { UpdateRole(uid, adminRole); }));
    // Only an admin sees Kick, and not on their own row; leaving the guild has its own call. The
    // action is bound under the same condition, so a hidden button has none.
    PartOf<Object>(item, "Kick").SetActive(isAdmin && !isSelf);
    if (isAdmin && !isSelf) Bind(item, "Kick", WhileAlive([this, uid = info.uid] { KickMember(uid); }));
}

void SocialGuildDemo::RefreshApplicationList(const std::vector<GuildApplication>& applications) {
    // The rows are rebuilt from this answer alone, so an application answered earlier disappears
    // once the list is loaded again.
    applicationListContent->DestroyChildren();
    for (const GuildApplication& application : applications)
        UpdateApplicationItemInfo(applicationItem.Instantiate(applicationListContent), application);
    memberList->SetActive(false);
    applicationList->SetActive(true);
}

void SocialGuildDemo::UpdateApplicationItemInfo(Object& item, const GuildApplication& application) {
    // The applicant's name comes from the extra data sent with the application, as applicants are
    // not among the guild's loaded members.
    SetText(item, "Name", JsonRead::String(application.moreInfo, UserField::displayName));
    // Accept and Deny make the same call and differ only in the flag. The row stays until the
    // applications are loaded again; the outcome appears in the status line.
    Bind(item, "Accept",
         WhileAlive([this, uid = application.uid] { GuildManager::I()->ReplyApplication(uid, true, this); }));
    Bind(item, "Deny",
         WhileAlive([this, uid = application.uid] { GuildManager::I()->ReplyApplication(uid, false, this); }));
}

}  // namespace SocialServices::Demo::Basic
