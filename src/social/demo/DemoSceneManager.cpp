/*
 * Runs the demonstration around one static score. A click adds to the score, offers it to the
 * leaderboard and asks for a comparison with the cloud copy; the comparison then pushes the local
 * score, pulls the cloud's, or does nothing. The host serves as delegate for both the settings and
 * the account data, and passes the account calls on to DemoSocialAccountData. Awake gives the page
 * managers their open and close callbacks, and Start then publishes the host, closes the pages and
 * begins the sign-in.
 */
#include "social/demo/DemoSceneManager.h"

#include "engine/core/TextForms.h"
#include "social/core/CloudAppManager.h"
#include "social/core/Logger.h"
#include "social/demo/DemoCountries.h"
#include "social/leaderboard/LeaderboardManager.h"
#include "social/ui/NotificationDot.h"
#include "social/ui/SocialConfirmManager.h"
#include "social/ui/SocialLeaderboardLayer.h"
#include "social/ui/SocialSetupProfileManager.h"
#include "social/ui/account/SocialLoginButtonManager.h"

namespace SocialServices::Demo::Advance {

using namespace Engine;

namespace {

constexpr char levelKey[] = "level";

// Without a leaderboard manager there is no cache to clear, and the call does nothing.
void ClearLeaderboardCache() {
    if (const auto leaderboards = LeaderboardManager::I()) leaderboards->Caching->Clear();
}

void Push(std::string_view reason) {
    Logger::Log(fmt::format("SocialAccountData {}", reason));
    SocialAccountData::PushPlayerDataToServer();
}

// The score is saved as a number but read back through its text, so a missing or unreadable value
// gives no score instead of an error.
std::optional<int> ScoreIn(const Json& serverData) {
    return TextForms::ParseInt(JsonRead::String(serverData, levelKey), TextForms::Parsing::Lenient);
}

}  // namespace

void DemoLoginPanel::Start() {
    // The host is looked up at each call, not captured, so a call made before the host's Start has
    // set the instance is simply dropped.
    SLoginButtonManager->LoadingPanelShow = [](bool active) {
        if (DemoSceneManager::instance) DemoSceneManager::instance->ShowFullLoadingPanel(active);
    };
}

void DemoLoginPanel::OnEnable() {
    SLoginButtonManager->OnShow();
}

void DemoLoginPanel::OnDisable() {
    SLoginButtonManager->OnDismiss();
}

void DemoLoginPanel::OnSetupProfileClicked() {
    if (!SocialServicesConstant::IsEnabled()) return;
    OnCloseClicked();
    // These three are static and shared by whoever opens the profile page, so they are set afresh
    // before Show; otherwise actions left by an earlier opening would still apply.
    SocialSetupProfileManager::ForceUpdateProfile = false;
    SocialSetupProfileManager::CloseAction = [](bool) { DemoSceneManager::instance->OpenSetting(true); };
    SocialSetupProfileManager::UpdateProfileAction = [panel = SLoginButtonManager] {
        // The cached leaderboard dates from before the profile changed, so it is dropped before
        // the layer is refreshed.
        ClearLeaderboardCache();
        SocialLeaderboardLayer::PushScoreToLeaderboard(DemoSceneManager::_leaderboardScore, [](bool) {});
        DemoSceneManager::instance->RefreshLeaderboardLayer();
        if (panel) panel->UpdateAccountStatus();
        NotificationDot::RefreshNotificationDots(NotificationDot::NotificationType::SocialSetupProfile);
    };
    SocialSetupProfileManager::Show();
}

void DemoSetProfileLayer::OnEnable() {
    SetupProfileManager->OnShow();
}

void DemoLeaderboardLayer::RefreshLeaderboardLayer() {
    SocialLeaderboardLayer->RefreshLeaderboardLayer();
}

// The higher score wins. With 7 on the device, a cloud copy that is missing, unreadable, 0 or 5
// makes the device push its 7; a cloud 7 changes nothing; a cloud 9 starts a pull. The log lines
// speak of a level, but the number compared is the score.
void DemoSocialAccountData::SyncDataWithServerData(const Json& serverData) {
    if (!serverData.contains(levelKey)) return Push("level not exist");
    Logger::Log(fmt::format("SocialAccountData {0}", JsonRead::String(serverData, levelKey)));
    const int cloudScore = ScoreIn(serverData).value_or(0);
    if (cloudScore <= 0) return Push("level <= 0");
    if (cloudScore < DemoSceneManager::_leaderboardScore) return Push("level < GameData.GetCurrentLevel()");
    if (cloudScore == DemoSceneManager::_leaderboardScore) return;
    Logger::Log("SocialAccountData level > GameData.GetCurrentLevel()");
    // The score is not taken from serverData here; this only asks for a pull, and the data goes
    // into the score in the overload below.
    SocialAccountData::PullPlayerDataFromServer();
}

void DemoSocialAccountData::PullPlayerDataFromServer(const Json& serverData) {
    // An unreadable, zero or negative score leaves the local one as it was, so a bad cloud copy
    // cannot wipe progress. The scene is redrawn in either case.
    if (const std::optional<int> score = ScoreIn(serverData); score && *score > 0)
        DemoSceneManager::_leaderboardScore = *score;
    if (DemoSceneManager::instance) DemoSceneManager::instance->RefreshSceneManager();
}

Json DemoSocialAccountData::PlayerDataToPushToServer() {
    // The double braces make an object with one pair: a score of 12 goes out as {"level": 12}.
    return {{levelKey, DemoSceneManager::_leaderboardScore}};
}

void DemoSocialAccountData::DeleteDeviceData() {
    DemoSceneManager::_leaderboardScore = 0;
}

void DemoSceneManager::Awake() {
    // The managers open and close their pages through these callbacks, which capture the host and
    // so rely on it living as long as they do.
    SetProfilePanel->SetupProfileManager->Setup([this](bool open) { OpenSetProfile(open); });
    ConfirmPopup->ConfirmManager->Setup([this](bool open) { OpenConfirmPopup(open); });
    LeaderboardLayer->SocialLeaderboardLayer->Setup([this] { OpenLeaderBoard(false); });
}

void DemoSceneManager::Start() {
    // The delegates and the instance come first, because the sign-in and the dots' conditions
    // below reach the host through them.
    SocialServicesConstant::Delegate = this;
    SocialAccountData::Delegate = this;
    instance = *this;

    const auto dotUnder = [](Handle<Object> button) { return button->GetInChildren<NotificationDot>(); };
    // A button without a dot gives null and is skipped. The added condition follows the threshold
    // of 5: a score of 4 fails it, a score of 5 meets it.
    if (auto* dot = dotUnder(LeaderboardButton))
        dot->SetAdditiveTriggerFunc([] { return _leaderboardScore >= instance->LeaderboardEnableOnLevel(); });
    if (auto* dot = dotUnder(SettingButton)) dot->SetAdditiveTriggerFunc(SocialSetupProfileManager::NeedToSetProfile);

    // Closing comes before the sign-in, so that a page or overlay the sign-in brings up is not
    // shut again at once.
    OpenConfirmPopup(false);
    OpenSetProfile(false);
    OpenLeaderBoard(false);
    OpenSetting(false);
    ShowFullLoadingPanel(false);
    LoginPanel->SLoginButtonManager->AutoLogin();
    // The first try comes before the cloud is ready; the next need not wait for the check.
    if (const auto gate = CloudAppManager::I())
        Listen(gate->CloudInitEvent, [this](bool ready) {
            if (ready) LoginPanel->SLoginButtonManager->CheckInternetConnection();
        });
    UpdateScoreText();
}

void DemoSceneManager::Update() {
    currentTime += Time::Delta();
    if (currentTime < secondsBetweenChecks) return;
    // The timer restarts from zero and drops any excess, so one frame of 10 seconds causes one
    // check, not three.
    currentTime = 0;
    LoginPanel->SLoginButtonManager->CheckInternetConnection();
}

void DemoSceneManager::ShowFullLoadingPanel(bool active) {
    if (FullLoadingPanel) FullLoadingPanel->SetActive(active);
}

void DemoSceneManager::AddScore(int value) {
    // The score changes first because the calls after it read it: going from 4 to 5 sends 5 to the
    // leaderboard, and a cloud copy of 4 is then found to be behind and overwritten.
    _leaderboardScore += value;
    SocialLeaderboardLayer::PushScoreToLeaderboard(_leaderboardScore, [](bool) {});
    SocialAccountData::SyncDataWithServerData();
    UpdateScoreText();
}

void DemoSceneManager::UpdateScoreText() {
    if (ScoreText) ScoreText->text = std::to_string(_leaderboardScore);
    // The dots are refreshed with the label because the leaderboard dot's condition depends on the
    // score.
    NotificationDot::RefreshAllNotificationDots();
}

void DemoSceneManager::RefreshSceneManager() {
    UpdateScoreText();
    NotificationDot::RefreshAllNotificationDots();
}

void DemoSceneManager::RefreshLeaderboardLayer() {
    LeaderboardLayer->RefreshLeaderboardLayer();
}

Countries DemoSceneManager::CountriesList() const {
    return DemoCountries();
}

void DemoSceneManager::DeleteDeviceDataForAccountDeletion() {
    // Unlike DeleteDeviceData, this also redraws the scene, so the label shows 0 straight away.
    _leaderboardScore = 0;
    RefreshSceneManager();
}

void DemoSceneManager::PullPlayerDataFromServer(const Json& serverData) {
    DemoSocialAccountData::PullPlayerDataFromServer(serverData);
}

std::optional<Json> DemoSceneManager::PlayerDataToPushToServer() {
    return DemoSocialAccountData::PlayerDataToPushToServer();
}

void DemoSceneManager::SyncDataWithServerData(const Json& serverData) {
    DemoSocialAccountData::SyncDataWithServerData(serverData);
}

}  // namespace SocialServices::Demo::Advance
