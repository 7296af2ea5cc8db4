/*
 * Backs three demonstration pages: the profile editor, the share link and the leaderboard. Each
 * page sends its requests through a manager and handles the answer in a callback, so a request
 * method returns before its result is known. The leaderboard page passes itself as the listener,
 * and its answers fill two lists that are drawn together as one table. Drawing waits until both
 * lists have been received once.
 */
#include "social/demo/basic/SocialProfileDemo.h"

#include "social/core/Logger.h"
#include "social/core/UserManager.h"
#include "social/leaderboard/DemoExtension.h"
#include "social/share/ShareManager.h"
#include "social/signin/LoginManager.h"
#include "social/ui/RowParts.h"

namespace SocialServices::Demo::Basic {

using namespace Engine;

namespace {

// Falls back on an empty text, so callers can join or show the result without testing for a
// missing field.
std::string FieldText(const Json& map, std::string_view key) {
    return JsonRead::AsString(JsonRead::Member(map, key)).value_or("");
}

std::string OwnCountry() {
    return JsonRead::AsString(UserManager::Field(UserField::country)).value_or("");
}

}  // namespace

void SocialProfileDemo::UpdateInfo() {
    nameField->SetValue(JsonRead::AsString(UserManager::Field(UserField::displayName)).value_or(""));
    const auto& options = countryDropdown->options;
    const auto found = std::ranges::find(options, OwnCountry());
    // The dropdown takes a position, not a text: with the options "US" and "VN", a stored "VN"
    // selects 1. A country that is not among the options leaves the selection as it was. Listeners
    // of the dropdown are not told, since the player has changed nothing.
    if (found != options.end()) countryDropdown->SetValueWithoutNotify(int(found - options.begin()));
}

void SocialProfileDemo::Save() {
    const Json profile = {{"displayName", nameField->Value()}, {"country", countryDropdown->SelectedText()}};
    // The answer may come after the page is gone, and the callback uses `this`, hence WhileAlive.
    UserManager::I()->UpdateProfile(profile, WhileAlive([this](bool success) {
                                        Logger::Log(success ? "Update info success" : "Update info failed");
                                        if (statusText) statusText->text = success ? "Saved." : "Not saved. Try again.";
                                    }));
}

void SocialProfileDemo::DeleteAccount() {
    UserManager::I()->DeleteAccount([](bool success) {
        // Sign-out waits for a successful answer; after a failure the player stays signed in to
        // the account that still exists. The callback captures nothing, so it can run without the
        // page.
        if (!success) return Logger::Log("Delete account failed");
        LoginManager::I()->SignOut();
    });
}

void SocialShareDemo::Start() {
    const auto share = ShareManager::I();
    if (!share) return;
    // The handler is set before Init, so that it is in place for whatever Init sets going.
    share->OnReceiveDynamicLink = [](const Json& data) {
        Logger::Log("Invited by: " + FieldText(JsonRead::Member(data, "parameters"), "invitedby"));
    };
    share->Init();
}

void SocialShareDemo::ShareLink() {
    ShareManager::I()->GenerateLink(DOMAIN, DYNAMIC_LINK, WhileAlive([this](const std::optional<std::string>& link) {
                                        // A missing link and an empty one both count as a failure,
                                        // and neither reaches the status text.
                                        if (!link || link->empty()) {
                                            Logger::LogError("Share link failed.");
                                            if (statusText)
                                                statusText->text = "No link was made: sharing is not open yet.";
                                            return;
                                        }
                                        Logger::Log("Share link: " + *link);
                                        if (statusText) statusText->text = *link;
                                    }));
}

void SocialLeaderboardDemo::PushScoreToLeaderboard(const std::string& country) {
    LeaderboardManager::I()->PushToLeaderboard(LeaderboardId, pushedScore, country);
}

void SocialLeaderboardDemo::GetTopRanks() {
    LeaderboardManager::I()->GetTopRanks(LeaderboardId, "all", this);
}

void SocialLeaderboardDemo::GetTopFilterRanks() {
    // A player without a country has nothing to filter by and gets the "all" ranking instead.
    if (!UserManager::HasField(UserField::country)) return GetTopRanks();
    LeaderboardManager::I()->GetTopRanks(LeaderboardId, OwnCountry(), this);
}

void SocialLeaderboardDemo::GetAroundRanks(bool filtered) {
    LeaderboardManager::I()->GetAroundRanks(LeaderboardId, MAX_AROUND_RANKS, "", filtered, this);
}

void SocialLeaderboardDemo::GetCurrentRank(bool filtered) {
    LeaderboardManager::I()->GetRank(LeaderboardId, "", filtered, this);
}

void SocialLeaderboardDemo::OnPushClicked() {
    PushScoreToLeaderboard(OwnCountry());
}

void SocialLeaderboardDemo::OnWorldClicked() {
    GetTopRanks();
    GetAroundRanks(false);
}

void SocialLeaderboardDemo::OnCountryClicked() {
    GetTopFilterRanks();
    GetAroundRanks(true);
}

void SocialLeaderboardDemo::OnGetTopRanks(bool isFaulted, const Leaderboard::Error&, const Json&, const Json& result) {
    const Json& rows = JsonRead::Member(result, "topRanks");
    // A failed answer, or one without "topRanks", keeps the earlier list and leaves the rows on
    // screen untouched.
    if (isFaulted || rows.is_null()) return;
    _leaderboardList = rows;
    RefreshLeaderboardList();
}

void SocialLeaderboardDemo::OnGetCurrentRank(bool isFaulted, const Leaderboard::Error& exception, const Json&,
                                             const Json& result) {
    // The exception is tested before its text is read; without one the log line ends after the
    // result.
    if (isFaulted) return Logger::Log(fmt::format("{} {}", result.dump(), exception ? exception->what() : ""));
    _currentRank = ConvertToStringDict(result);
    RefreshLeaderboardList();
}

void SocialLeaderboardDemo::OnGetAroundRanks(bool isFaulted, const Leaderboard::Error&, const Json&,
                                             const Json& result) {
    // The word logged tells success, the reverse of the flag: a faulted answer logs "False".
    Logger::Log(std::string("OnGetAroundRank done.") + (isFaulted ? "False" : "True"));
    if (isFaulted) return;
    // An empty array is not null, so a good answer without any players still counts as received
    // and lets the table be drawn.
    _leaderboardAroundList = Json::array();
    for (const Json& row : JsonRead::Array(result, "aroundPlayers")) {
        const Json rank = ConvertToStringDict(row);
        Logger::LogFormat("Around Rank {0}: {1} ({2})", FieldText(rank, "currentRank"), FieldText(rank, "displayName"),
                          FieldText(rank, "value"));
        _leaderboardAroundList.push_back(rank);
    }
    RefreshLeaderboardList();
}

// Changes no values, whatever their type: an object comes back as it is, and anything else becomes
// null.
Json SocialLeaderboardDemo::ConvertToStringDict(const Json& map) {
    return map.is_object() ? map : Json();
}

void SocialLeaderboardDemo::RefreshLeaderboardList() {
    // The top and around answers may arrive in either order. The first to come only stores its
    // list and stops here; the second draws the table. Once both are held, each further good
    // answer redraws it.
    if (_leaderboardList.is_null() || _leaderboardAroundList.is_null()) return;
    // The old rows go first, or every redraw would add a second table below the last.
    leaderboardContent->DestroyChildren();
    std::tie(_leaderboardList, _leaderboardAroundList) =
        DemoExtension::MergeRanks(_leaderboardList, _leaderboardAroundList, MAX_TOP_RANKS, MAX_AROUND_RANKS);
    // Top rows are placed by their position in the list, counted from 0. The rows around the
    // player further down are placed by their own "currentRank", so a row of rank 57 passes 57,
    // and one without a rank passes its position j.
    for (int i = 0; i < std::ssize(_leaderboardList); ++i)
        UpdateItemInfo(leaderboardItem.Instantiate(leaderboardContent), i, _leaderboardList[std::size_t(i)]);
    // Stands between the two groups of rows; children appear in the content in the order they are
    // made here.
    leaderboardTop10.Instantiate(leaderboardContent);
    for (int j = 0; j < std::ssize(_leaderboardAroundList); ++j) {
        const Json& rank = _leaderboardAroundList[std::size_t(j)];
        UpdateItemInfo(leaderboardItem.Instantiate(leaderboardContent), JsonRead::Int(rank, "currentRank", j), rank);
    }
}

void SocialLeaderboardDemo::UpdateItemInfo(Object& item, int index, const Json& rank) {
    ShowPlace(item, index, topSprites);
    PartOf<Text>(item, "Name").text = FieldText(rank, "displayName");
    PartOf<Text>(item, "Score").text = FieldText(rank, "value");
}

}  // namespace SocialServices::Demo::Basic
