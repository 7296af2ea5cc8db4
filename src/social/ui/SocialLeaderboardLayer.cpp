/*
 * Drives the leaderboard screen from being enabled to showing rows. RefreshLeaderboardLayer picks
 * a state (locked, offline, profile needed, sign-in needed or loading), and the filter handler
 * then requests the top ranks and the ranks around the player. Replies arrive in the OnGet
 * methods, which drop those for a filter no longer chosen, and rows are drawn only once both lists
 * are in. Rows are recycled through an inactive pool object. Pushing a score is static and keeps
 * its throttle state in static members, so it does not need an open screen.
 */
#include "social/ui/SocialLeaderboardLayer.h"

#include "engine/core/TextForms.h"
#include "engine/system/Device.h"
#include "engine/tween/Tweens.h"
#include "social/core/CloudFunctionManager.h"
#include "social/core/Logger.h"
#include "social/core/UserManager.h"
#include "social/leaderboard/DemoExtension.h"
#include "social/save/SocialServicesConstant.h"
#include "social/signin/LoginManager.h"
#include "social/ui/NotificationDot.h"
#include "social/ui/RowParts.h"
#include "social/ui/SocialConfirmManager.h"
#include "social/ui/SocialServicesAdvanceManager.h"
#include "social/ui/SocialSetupProfileManager.h"

namespace SocialServices::Demo::Advance {

using namespace Engine;
using Leaderboard::Error;

namespace {

// The filter value for "no country"; IsShownFilter treats any other string as a country.
constexpr char world[] = "all";

// Dereferences the delegate unchecked, so it must be set before this is called.
ISocialServicesConstant& Settings() {
    return *SocialServicesConstant::Delegate.Get();
}

// Being logged in is not enough: the user's document has to be there too, since the country and
// name are read from it.
bool HasAccount() {
    return LoginManager::IsLoggedIn() && UserManager::HasDocument();
}

std::string OwnCountry() {
    return JsonRead::AsString(UserManager::Field(UserField::country)).value_or("");
}

std::string TextOf(const Json& row, std::string_view key) {
    return JsonRead::AsString(JsonRead::Member(row, key)).value_or("");
}

void Replace(std::string& text, std::string_view placeholder, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains the placeholder
    // cannot cause an endless loop.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

void MarkLeaderboardSeen() {
    NotificationDot::SetNotificationStatus(NotificationDot::NotificationType::SocialLeaderboard, false);
}

}  // namespace

void SocialLeaderboardLayer::Start() {
    Logger::Log("SocialLeaderboardLayer started.");
    InitIfNeed();
}

void SocialLeaderboardLayer::OnEnable() {
    Logger::Log("SocialLeaderboardLayer enabled.");
    currentTime = 0;
    IsPresenting = true;
    RefreshLeaderboardLayer();
}

void SocialLeaderboardLayer::OnDisable() {
    Logger::Log("SocialLeaderboardLayer disabled.");
    IsPresenting = false;
}

void SocialLeaderboardLayer::Update() {
    if (!IsPresenting) return;
    currentTime += Time::Delta();
    if (currentTime < secondsBetweenChecks) return;
    currentTime = 0;
    // While offline this repeats at each interval. Once the device is back online, the cover that
    // is still up triggers one more refresh, which replaces it; after that the timer reloads
    // nothing.
    if (!Device::IsOnline() || NoInternetLayer->IsActive()) RefreshLeaderboardLayer();
}

// Called from Start and from every refresh, because OnEnable may refresh before Start has run. The
// panels are switched off once, and ShowCover then picks the one to show.
void SocialLeaderboardLayer::InitIfNeed() {
    instance = *this;
    if (!_needToInit) return;
    _needToInit = false;
    // Kept before the first replacement, so that @level is still there to fill in when the
    // required level changes.
    LockedLayer_DefaultText = LockedLayer_Text->text;
    for (const Handle<Object>& panel : {MainLayerLeaderBoard, NoInternetLayer, LockedLayer, LoadingLayer})
        panel->SetActive(false);
}

// The checks run in order of precedence: too low a level wins over being offline, and both come
// before any question about the account. It can be called at any time, since it returns early
// while the layer is not presenting or has no delegate.
void SocialLeaderboardLayer::RefreshLeaderboardLayer() {
    InitIfNeed();
    Logger::Log("RefreshLeaderboardLayer");
    if (!IsPresenting || !SocialServicesConstant::Delegate) return;
    Logger::Log("RefreshLeaderboardLayer1");

    if (Settings().LeaderboardScore() < Settings().LeaderboardEnableOnLevel()) {
        std::string text = LockedLayer_DefaultText;
        Replace(text, "@level", std::to_string(Settings().LeaderboardEnableOnLevel()));
        LockedLayer_Text->text = text;
        return ShowCover(LockedLayer);
    }
    if (!Device::IsOnline()) return ShowCover(NoInternetLayer);

    Logger::Log("RefreshLeaderboardLayer2");
    ShowCover(MainLayerLeaderBoard);
    SetLoadingLayer(true);
    if (HasAccount()) {
        Settings().TrackEvent("leaderboard_view", nullptr);
        // No ranks are requested yet; saving the profile leads to a push, whose answer refreshes
        // this screen.
        if (SocialSetupProfileManager::NeedToSetProfile()) return OpenProfile();
        PlayerLB_OnClickFilterButton(_lastCountryFilterType);
        return MarkLeaderboardSeen();
    }
    // The cover stays up and says "Signing in...", so no question is asked while a login is under
    // way.
    if (LoginManager::IsLoggingIn()) return;
    AskToSignIn();
}

// Switches three panels so that just the given one is active. LoadingLayer is not among them,
// because it lies over the list inside the main panel.
void SocialLeaderboardLayer::ShowCover(Handle<Object> cover) {
    NoInternetLayer->SetActive(cover == NoInternetLayer);
    LockedLayer->SetActive(cover == LockedLayer);
    MainLayerLeaderBoard->SetActive(cover == MainLayerLeaderBoard);
}

void SocialLeaderboardLayer::OpenProfile() {
    SocialSetupProfileManager::ForceUpdateProfile = false;
    // Only closing without confirming leaves the screen; after a confirmation the update action
    // below carries on.
    SocialSetupProfileManager::CloseAction = WhileAlive([this](bool confirmed) {
        if (confirmed) return;
        if (returnBackAction) returnBackAction();
        SetLoadingLayer(false);
        Settings().TrackEvent("no_setting_profile_leaderboard", nullptr);
    });
    SocialSetupProfileManager::UpdateProfileAction = WhileAlive([this] {
        Logger::Log("Clear cache leaderboard");
        PushScoreToLeaderboard(Settings().LeaderboardScore(), [](bool) {});
        MarkLeaderboardSeen();
        NotificationDot::RefreshNotificationDots(NotificationDot::NotificationType::SocialSetupProfile);
        // A push refreshes the screen when it answers, but without a complete profile (the save failed) it does
        // not: then the popup is offered again, so that the loading cover does not wait for good.
        if (SocialSetupProfileManager::NeedToSetProfile()) RefreshLeaderboardLayer();
    });
    SocialSetupProfileManager::Show();
}

void SocialLeaderboardLayer::AskToSignIn() {
    SocialConfirmManager::Show(WaitingForLeaderboardConfirmNode);
    // All three buttons share this answer. What counts is whether an account exists by the time
    // one is pressed: if so the screen stays, otherwise the player is taken back.
    const Action answer = WhileAlive([this] {
        Logger::Log("LeaderBoardLayer confirm popup Yes");
        if (HasAccount()) return;
        if (returnBackAction) returnBackAction();
        SetLoadingLayer(false);
    });
    SocialConfirmManager::YesAction = SocialConfirmManager::NoAction = SocialConfirmManager::CloseAction = answer;
}

// The text is chosen from the account state and the push flag at the moment of the call, so a
// later change of either shows only after another call.
void SocialLeaderboardLayer::SetLoadingLayer(bool active) {
    LoadingLayer->SetActive(active);
    if (!LoadingLayer_Text) return;
    if (HasAccount()) {
        LoadingLayer_Text->text = isPushingScoreToLeaderboard ? "Pushing score to leaderboard" : "Loading...";
    } else {
        LoadingLayer_Text->text = LoginManager::IsLoggingIn() ? "Signing in..." : "Waiting for login...";
    }
}

// Starts a fresh load for one filter; it serves both the filter buttons and the regular refresh.
void SocialLeaderboardLayer::PlayerLB_OnClickFilterButton(bool countryFilter) {
    _lastCountryFilterType = countryFilter;
    // One allowance for both lists together, renewed with each load.
    retriesLeft = maxRetries;
    SetLoadingLayer(true);
    const Countries countries = SocialServicesConstant::Delegate ? Settings().CountriesList() : Countries();
    const auto country = std::ranges::find(countries, OwnCountry(), &Countries::value_type::first);
    if (playerLB_TextMyCountry && !OwnCountry().empty() && country != countries.end())
        playerLB_TextMyCountry->text = country->second;
    // The button of the current filter is disabled, and the tick marks it as the chosen one.
    playerLB_ButtonMyCountry->interactable = !countryFilter;
    playerLB_ButtonWorld->interactable = countryFilter;
    MarkChosen(*playerLB_ButtonWorld, !countryFilter);
    MarkChosen(*playerLB_ButtonMyCountry, countryFilter);

    // Null means "not answered yet". Without this reset, the first reply would be drawn together
    // with the other list of the previous filter.
    _playerLB_List = _playerLB_AroundList = _playerLB_currentRank = nullptr;
    ReturnAllRows();
    Logger::LogFormat("Load leaderboard countryFilter {0}", TextForms::BoolText(countryFilter));
    if (!countryFilter) {
        GetTopRanks();
        return GetAroundRanks(Settings().LeaderboardLimitAroundRank(), false);
    }
    // Without a country there is nothing to filter by, so after a short delay the screen switches
    // back to the world list.
    if (!UserManager::HasField(UserField::country))
        return (void)Tweens::After(*this, backToWorldDelay, [this] { PlayerLB_OnClickFilterButton(false); });
    GetTopFilterRanks();
    GetAroundRanks(Settings().LeaderboardLimitAroundRank(), true);
}

// An IndexType of 0 asks for the world list and any other value for the country list.
void SocialLeaderboardLayer::LoadLeaderboard(int IndexType) {
    if (!HasAccount()) return;
    SetLoadingLayer(true);
    const bool filtered = IndexType != 0;
    filtered ? GetTopFilterRanks() : GetTopRanks();
    GetAroundRanks(Settings().LeaderboardLimitAroundRank(), filtered);
}

void SocialLeaderboardLayer::GetTopRanks() {
    LeaderboardManager::I()->GetTopRanks(Settings().LeaderboardId(), world, this);
}

void SocialLeaderboardLayer::GetTopFilterRanks() {
    if (!UserManager::HasField(UserField::country)) return GetTopRanks();
    LeaderboardManager::I()->GetTopRanks(Settings().LeaderboardId(), OwnCountry(), this);
}

void SocialLeaderboardLayer::GetAroundRanks(int count, bool filtered) {
    LeaderboardManager::I()->GetAroundRanks(Settings().LeaderboardId(), count, "", filtered, this);
}

void SocialLeaderboardLayer::GetCurrentRank(bool filtered) {
    LeaderboardManager::I()->GetRank(Settings().LeaderboardId(), "", filtered, this);
}

// Tells whether a reply belongs to the filter now chosen. The parameter may be a boolean or a
// string: with the country filter on, true passes while false and "all" are rejected. A reply
// without the parameter is accepted.
bool SocialLeaderboardLayer::IsShownFilter(const Json& parameters, const char* key, bool countryWhen) const {
    const Json& value = JsonRead::Member(parameters, key);
    if (value.is_null()) return true;
    const bool isCountry = value.is_boolean() ? value.get<bool>() == countryWhen : value != world;
    return isCountry == _lastCountryFilterType;
}

void SocialLeaderboardLayer::OnGetTopRanks(bool isFaulted, const Error& exception, const Json& parameters,
                                           const Json& result) {
    // Tested before the failure, so a late error from the other filter neither retries nor
    // replaces the current screen.
    if (!IsShownFilter(parameters, "filter", true)) return Logger::Log("GetTopRank: OnGetTopRanks wrong filter");
    if (isFaulted)
        return OnListFailed(exception, [this] { _lastCountryFilterType ? GetTopFilterRanks() : GetTopRanks(); });
    _playerLB_List = JsonRead::Array(result, "topRanks");
    Logger::Log("OnGetTopRanks");
    for (const Json& row : _playerLB_List)
        Logger::LogFormat("uid: {0}, displayName: {1}, value: {2},  ", TextOf(row, "uid"), TextOf(row, "displayName"),
                          TextOf(row, "value"));
    RefreshLeaderboardList();
}

void SocialLeaderboardLayer::OnGetCurrentRank(bool isFaulted, const Error& exception, const Json& parameters,
                                              const Json& result) {
    if (!IsShownFilter(parameters, "filtered", true))
        return Logger::Log("OnGetAroundRank: OnGetCurrentRank wrong filter");
    // Just logged, because the rows are drawn from the other two lists and do not wait for this
    // one.
    if (isFaulted) return Logger::Log(fmt::format("{} {}", result.dump(), exception ? exception->what() : ""));
    Logger::Log("OnGetCurrentRank");
    _playerLB_currentRank = Json::object();
    for (const auto& [key, value] : result.items()) {
        Logger::LogFormat("{0}: {1}, ", key, value.dump());
        _playerLB_currentRank[key] = value;
    }
    RefreshLeaderboardList();
}

void SocialLeaderboardLayer::OnGetAroundRanks(bool isFaulted, const Error& exception, const Json& parameters,
                                              const Json& result) {
    if (!IsShownFilter(parameters, "filtered", true))
        return Logger::Log("OnGetAroundRanks: OnGetAroundRanks wrong filter");
    Logger::Log(std::string("OnGetAroundRank done.") + TextForms::BoolText(!isFaulted));
    if (isFaulted)
        return OnListFailed(
            exception, [this] { GetAroundRanks(Settings().LeaderboardLimitAroundRank(), _lastCountryFilterType); });
    // An empty array, unlike null, counts as answered, so a player without neighbours does not
    // hold back the list.
    _playerLB_AroundList = Json::array();
    for (const Json& row : JsonRead::Array(result, "aroundPlayers")) {
        if (!row.is_object()) continue;
        Logger::LogFormat("Around Rank {0}: {1} ({2})", TextOf(row, "currentRank"), TextOf(row, "displayName"),
                          TextOf(row, "value"));
        _playerLB_AroundList.push_back(row);
    }
    RefreshLeaderboardList();
}

// A list that could not be read must not leave the loading cover up for good. A request that came too soon after
// another of its name is made again once the throttle lets it; any other failure is told, and a filter button is
// then the way to try again.
void SocialLeaderboardLayer::OnListFailed(const Error& exception, Action retry) {
    const bool isThrottled = exception && exception->status == Cloud::Status::TooFast;
    if (isThrottled && retriesLeft > 0) {
        --retriesLeft;
        Tweens::After(*this, CloudFunctionManager::LIMIT_DELAY_TIME, std::move(retry));
        return;
    }
    LoadingLayer->SetActive(true);
    if (LoadingLayer_Text) LoadingLayer_Text->text = "The leaderboard could not be loaded. Tap a button to try again.";
    // Both are enabled, including the one for the current filter, so that the same list can be
    // requested again.
    playerLB_ButtonWorld->interactable = playerLB_ButtonMyCountry->interactable = true;
}

void SocialLeaderboardLayer::RefreshLeaderboardList() {
    // Each reply calls this, and the one that arrives first stops here.
    if (_playerLB_List.is_null() || _playerLB_AroundList.is_null()) return;
    myId = LoginManager::UserId();
    SetLoadingLayer(false);
    ReturnAllRows();
    // The merged lists replace the raw ones, so another refresh without a new load merges these
    // results again.
    std::tie(_playerLB_List, _playerLB_AroundList) =
        DemoExtension::MergeRanks(_playerLB_List, _playerLB_AroundList, Settings().LeaderboardLimitTopRank(),
                                  Settings().LeaderboardLimitAroundRank());

    bool isPlayerOnTop = false;
    for (int i = 0; i < std::ssize(_playerLB_List); ++i) {
        const Json& rank = _playerLB_List[std::size_t(i)];
        const bool isMine = TextOf(rank, "uid") == myId;
        isPlayerOnTop = isPlayerOnTop || isMine;
        UpdateItemInfo(TakeRow(), i, rank, isMine);
        Logger::LogFormat("rank: {0}", rank.dump());
    }
    // A player already among the top rows needs no second section.
    if (_playerLB_AroundList.empty() || isPlayerOnTop) return;
    PlaceSeparator();
    for (int j = 0; j < std::ssize(_playerLB_AroundList); ++j) {
        const Json& rank = _playerLB_AroundList[std::size_t(j)];
        // Places are 0-based, so a currentRank of 41 is shown as 42. Without that field, the
        // position in this list is used.
        const int place = JsonRead::Int(rank, "currentRank", j);
        UpdateItemInfo(TakeRow(), place, rank, TextOf(rank, "uid") == myId);
        Logger::LogFormat("rank: {0}", rank.dump());
    }
}

// Fills a new or recycled row, so texts are written even when empty, or a former player's data
// would remain.
void SocialLeaderboardLayer::UpdateItemInfo(Object& item, int index, const Json& rank, bool isMyRank) {
    ShowPlace(item, index, playerLB_topSprites);

    std::string flag = TextOf(rank, "filterValue"), name = TextOf(rank, "displayName");
    PartOf<Image>(item, "Bg").sprite = isMyRank ? playerLB_MyLeaderSprite : playerLB_NormalSprite;
    // The player's own row shows a fresh profile before the server's lists catch up.
    if (isMyRank && UserManager::HasDocument()) {
        if (const std::string country = OwnCountry(); !country.empty()) flag = country;
        if (const std::string own = TextOf(*UserManager::I()->CurrentUser, "displayName"); !own.empty()) name = own;
    }
    const std::optional<Sprite> flagSprite = SocialTextureManager::GetFlagSprite(flag);
    if (flagSprite) PartOf<Image>(item, "Flag").sprite = *flagSprite;
    // The code stands in for a missing flag picture, and "OTH" for a missing code.
    PartOf<Text>(item, "FlagCode").text = flagSprite ? "" : (flag.empty() ? "OTH" : flag);
    PartOf<Text>(item, "Name").text = name;
    PartOf<Text>(item, "Score").text = TextOf(rank, "value");
}

// Takes the oldest pooled row, or makes a new one when the pool is empty or the pooled handle no
// longer points to an object.
Object& SocialLeaderboardLayer::TakeRow() {
    Object* row = nullptr;
    if (!pooledItems.empty()) {
        row = pooledItems.front().Get();
        pooledItems.erase(pooledItems.begin());
    }
    if (!row) row = &playerLB_Item.Instantiate(playerLB_Content);
    row->SetParent(playerLB_Content, Object::Keep::Local);
    // Makes it the last child, so rows appear in the order in which they are taken.
    row->BringToFront();
    row->SetScale(1);
    row->SetActive(true);
    return *row;
}

// There is one separator, created on first use and then reused; it has to be placed after the top
// rows and before the others, as it also becomes the last child.
void SocialLeaderboardLayer::PlaceSeparator() {
    if (!pooledTop10) pooledTop10 = playerLB_Top10.Instantiate(playerLB_Content);
    pooledTop10->SetParent(playerLB_Content, Object::Keep::Local);
    pooledTop10->BringToFront();
    pooledTop10->SetScale(1);
    pooledTop10->SetActive(true);
}

void SocialLeaderboardLayer::ReturnAllRows() {
    if (!pool) {
        pool = Owner().AddChild("objectPooling");
        pool->SetActive(false);
    }
    // The separator leaves the content first. Otherwise the loop below would put it in
    // pooledItems, and it would come back as a rank row without the parts it needs.
    if (pooledTop10) {
        pooledTop10->SetActive(false);
        pooledTop10->SetParent(pool, Object::Keep::Local);
    }
    // The children are listed beforehand, because changing a row's parent alters the collection
    // being walked.
    std::vector<Object*> shown;
    for (const auto& child : playerLB_Content->Children()) shown.push_back(child.get());
    // Walks from the last row to the first, so rows A, B, C enter the pool as C, B, A and C is
    // reused first.
    for (auto row = shown.rbegin(); row != shown.rend(); ++row) {
        (*row)->SetActive(false);
        (*row)->SetParent(pool, Object::Keep::Local);
        pooledItems.push_back(**row);
    }
}

// Sends a score if the feature is enabled, the level is reached and the profile is complete; when
// one of these conditions fails it returns without calling the callback.
void SocialLeaderboardLayer::PushScoreToLeaderboard(int score, Done callback) {
    if (!SocialServicesConstant::IsEnabled()) return;
    if (Settings().LeaderboardScore() < Settings().LeaderboardEnableOnLevel()) return;
    if (!UserManager::HasDocument() || SocialSetupProfileManager::NeedToSetProfile()) return;
    if (!LeaderboardManager::I()) return;

    // A second push within the throttle's second would be refused and lost, so the latest score waits for it.
    if (isHoldingPushes) {
        // Holds one entry: if 10, 12 and 15 are pushed in quick succession, 10 goes out at once,
        // 15 follows after the delay, and 12 is dropped with its callback.
        pendingPush = {score, std::move(callback)};
        return;
    }
    isHoldingPushes = true;
    // The timer runs on the manager instead of a layer, since a push may happen with no
    // leaderboard screen around.
    Tweens::After(*LeaderboardManager::I(), CloudFunctionManager::LIMIT_DELAY_TIME, [] {
        // Released before the waiting score is pushed, or that push would only be parked again.
        isHoldingPushes = false;
        if (!pendingPush) return;
        // Emptied before the call, so that the same score is not sent again when the next hold
        // ends.
        auto [next, nextCallback] = *std::exchange(pendingPush, std::nullopt);
        PushScoreToLeaderboard(next, std::move(nextCallback));
    });
    isPushingScoreToLeaderboard = true;
    LeaderboardManager::I()->PushToLeaderboard(Settings().LeaderboardId(), score, OwnCountry(),
                                               [callback](bool success) {
                                                   // Cleared before the refresh, so the cover says
                                                   // "Loading..." and no longer mentions the push.
                                                   isPushingScoreToLeaderboard = false;
                                                   // The cached ranks predate this score, so they go
                                                   // before the refresh asks for the lists again.
                                                   if (const auto leaderboards = LeaderboardManager::I())
                                                       leaderboards->Caching->Clear();
                                                   if (instance) instance->RefreshLeaderboardLayer();
                                                   Answer(callback, success);
                                               });
}

}  // namespace SocialServices::Demo::Advance
