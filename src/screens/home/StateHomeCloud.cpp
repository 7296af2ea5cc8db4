// The home screen as the social layer's host: its settings, its cloud-save hooks, and the sync on each entry.

#include "level/states/StateManager.h"
#include "screens/home/StateBoosterSelection.h"
#include "screens/home/StateHome.h"
#include "screens/settings/StateSetting.h"
#include "services/framework/CloudInstance.h"
#include "social/core/CloudAppManager.h"
#include "social/core/UserManager.h"
#include "social/game/K7V_SocialAccountData.h"
#include "social/signin/LoginManager.h"
#include "social/ui/NotificationDot.h"
#include "social/ui/account/SocialLoginButtonManager.h"

using namespace Engine;
using namespace SocialServices;
using namespace SocialServices::Demo::Advance;

namespace {

// The dots are refreshed this many seconds after ReloadUser is called, logged in or not, and once
// more when a user load answers.
constexpr float dotRefreshDelay = 0.5f;

}  // namespace

// This one screen serves as both delegates, so what the social layer asks of either interface
// arrives at the overrides of StateHome.
void StateHome::Awake() {
    SocialServicesConstant::Delegate = this;
    SocialAccountData::Delegate = this;
}

// Suspends until the cloud instance exists, because the app manager is told that the cloud is
// ready and the login follows directly on that. The step count is reset before AutoLogin so that
// the attempt starts from a fresh count.
Routine StateHome::WaitUntilCloudInitialized() {
    Log::Info("StateHome: waiting for the cloud");
    co_await Until(&AFramework::CloudService::CloudInstance::HasInstance);
    CloudAppManager::I()->OnCloudInitialized(true);
    SocialLoginButtonManager& accountPanel = StateManager::I().StateSetting->SLoginButtonManager;
    accountPanel.AutoLoginResetStepCount();
    accountPanel.AutoLogin();
}

// Loads the user's document when there is one, the user is logged in and a provider is linked;
// otherwise it stops after scheduling the dots.
void StateHome::ReloadUser() {
    Tweens::After(*this, dotRefreshDelay, NotificationDot::RefreshAllNotificationDots);
    if (!UserManager::HasDocument() || !LoginManager::IsLoggedIn()) return;
    if (!K7V_SocialAccountData::HaveAnyProvider())
        return Log::Info("===Social happy: HomeOnEnter not enough trigger (LoadUser)");

    Log::Info("===Social happy: HomeOnEnter called LoadUser ");
    // The answer comes later and uses this screen, hence the WhileAlive wrapper. A failed load or
    // a missing document leaves the local progress alone, but the dots are still refreshed.
    UserManager::I()->LoadUser(WhileAlive([this](bool success, bool exists) {
        if (success && exists) {
            // The sync goes before RefreshHome, so that the screen is redrawn from the progress as
            // it stands after the sync.
            SocialAccountData::SyncDataWithServerData();
            RefreshHome();
        }
        NotificationDot::RefreshAllNotificationDots();
    }));
}

void StateHome::DeleteDeviceData() {
    K7V_SocialAccountData::DeleteDeviceData();
}

// Differs from DeleteDeviceData in that the pre-booster choices are reset first.
void StateHome::DeleteDeviceDataForAccountDeletion() {
    StateBoosterSelection::ResetAllPreboosterStatus();
    DeleteDeviceData();
}

void StateHome::PullPlayerDataFromServer(const Json& serverData) {
    K7V_SocialAccountData::PullPlayerDataFromServer(serverData);
}

std::optional<Json> StateHome::PlayerDataToPushToServer() {
    return K7V_SocialAccountData::PlayerDataToPushToServer();
}

void StateHome::SyncDataWithServerData(const Json& serverData) {
    K7V_SocialAccountData::SyncDataWithServerData(serverData);
}

bool StateHome::BeginPush(Json& progress) {
    return K7V_SocialAccountData::BeginPush(progress);
}

void StateHome::EndPush(const Json& progress, bool written) {
    K7V_SocialAccountData::EndPush(progress, written);
}
