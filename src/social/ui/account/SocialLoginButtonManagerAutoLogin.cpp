// The automatic sign-in, and what follows every sign-in.

#include "engine/system/Device.h"
#include "social/core/Logger.h"
#include "social/core/UserManager.h"
#include "social/save/PendingSwitch.h"
#include "social/save/SocialAccountData.h"
#include "social/save/SocialServicesConstant.h"
#include "social/signin/LoginManager.h"
#include "social/signin/LoginProviders.h"
#include "social/ui/NotificationDot.h"
#include "social/ui/SocialSetupProfileManager.h"
#include "social/ui/account/LoginButtons.h"
#include "social/ui/account/SocialLoginButtonManager.h"

namespace SocialServices::Demo::Advance {

using namespace Engine;

namespace {

constexpr float countryDetectionDelay = 1;

// Gives the token of the last sign-in if that was through Facebook. A record of another type, a
// record without a token and no record at all give an empty string, which sends AutoLogin on to
// the guest account.
std::string StoredProviderToken() {
    const std::optional<LoginRecord> record = LoginManager::LastLoginInfo();
    if (!record || record->signInType != SignInType::Facebook) return {};
    const auto token = record->items.find(FacebookLogin::ACCESS_TOKEN_KEY);
    return token == record->items.end() ? "" : token->second;
}

// It throws in a game that has no profile popup, which is no fault of that game.
void DetectCountry() {
    try {
        SocialSetupProfileManager::DetectAndSetCountryIfExist([](bool) {});
    } catch (const std::exception& error) {
        Logger::LogError(error.what());
    }
}

}  // namespace

bool SocialLoginButtonManager::HasInternet() {
    return Device::IsOnline();
}

// A refused sign-in comes back here from inside the call, so the step is always set first.
void SocialLoginButtonManager::AutoLogin() {
    InitIfNeed();
    // GuestTried ends the chain. A refused guest sign-in comes back through OnLoginFailed, and
    // without this stop it would be repeated endlessly.
    if (!SocialServicesConstant::IsEnabled() || AutoLoginStep == Step::GuestTried) return;
    // With a stored token the first call moves to TokenTried and signs in. If that is refused, the
    // second call reads no token and falls to LoginWithGuest, which moves to GuestTried; a third
    // call returns above.
    const std::string token = AutoLoginStep == Step::NothingTried ? StoredProviderToken() : "";
    if (token.empty()) return LoginWithGuest();
    Log("LoginManager signin with Facebook");
    AutoLoginStep = Step::TokenTried;
    LoginManager::I()->SignIn(SignInType::Facebook, AuthData{true, token});
}

void SocialLoginButtonManager::LoginWithGuest() {
    InitIfNeed();
    if (!SocialServicesConstant::IsEnabled()) return;
    // Also set when a caller comes here directly, as after a deletion, so a failure there does not
    // start the chain again.
    AutoLoginStep = Step::GuestTried;
    const std::optional<LoginRecord> record = LoginManager::LastLoginInfo();
    Log("LoginWithGuest read the last-login record");
    if (record) Logger::LogFormat("LoginWithGuest lastLoginInfo {}: {}", UserField::userId, record->userId);

    // The id is taken from a record of any sign-in type, so a refused Facebook token still leads
    // back to the same user instead of a different guest.
    const std::string guestId = record ? record->userId : "";
    Log("LoginWithGuest : " + (guestId.empty() ? "null" : guestId));
    LoginManager::I()->SignIn(SignInType::Guest, AuthData{.guestId = guestId});
}

void SocialLoginButtonManager::CheckInternetConnection() {
    InitIfNeed();
    // Signed in is not enough: when the document could not be read or set up, nothing syncs.
    const bool isComplete = LoginManager::IsLoggedIn() && UserManager::HasField(UserField::userId);
    // Being offline leaves the steps untouched, and a sign-in under way is left to finish.
    if (isComplete || LoginManager::IsLoggingIn() || !HasInternet()) return;
    // A chain that has run out stands at GuestTried, where AutoLogin would return without trying.
    AutoLoginResetStepCount();
    AutoLogin();
}

void SocialLoginButtonManager::ListenTo(LoginManager& login) {
    Listen(login._onLogInSuccess, [this] { OnLoginSuccess(); });
    Listen(login._onLogInFailed, [this] { OnLoginFailed(); });
    Listen(login._onLinkSuccess, [this] { OnLinkSuccess(); });
    Listen(login._onLinkFailed, [this] { OnLinkFailed(); });
    Listen(login._onLoggedOut, [this] { OnLogout(); });
}

void SocialLoginButtonManager::OnLoginSuccess() {
    // Null until a button has been tapped, so the automatic sign-in at the start skips this. It
    // precedes the refresh because the button clears its logout flag, which the labels depend on.
    if (RecentLoginButton) RecentLoginButton->OnLoginSuccess();
    Log("LoginManager OnLoginSuccess");
    UpdateAccountStatus();
    if (!SocialServicesConstant::IsEnabled()) {
        _onSwitchAccount = false;
        return;
    }
    if (!UserManager::HasField(UserField::country)) Tweens::After(*this, countryDetectionDelay, DetectCountry);
    SyncOrFinishSwitch();
    ClearLeaderboardCache();
    NotificationDot::RefreshAllNotificationDots();
}

// The end of the switch, the wipe and the pull fall into one frame, and so reach the disk together.
void SocialLoginButtonManager::SyncOrFinishSwitch() {
    // The member covers a switch made in this run; PendingSwitch covers one whose flag is no
    // longer in memory. The exchange clears the member in either case, so the next sign-in is
    // judged afresh.
    const bool hasSwitched = std::exchange(_onSwitchAccount, false) || PendingSwitch::IsDue();
    PendingSwitch::End();
    // With no switch, the device's progress belongs to this account and is synced with the
    // server's.
    if (!hasSwitched) return SocialAccountData::SyncDataWithServerData();
    SocialBasicLoginButton::ResetAllLogoutProviderStatus();
    // After a switch the device still holds the previous account's progress. It is wiped before
    // the pull, so that it cannot mix with what the server has for the new one.
    SocialAccountData::DeleteDeviceData();
    SocialAccountData::PullPlayerDataFromServer();
}

void SocialLoginButtonManager::OnLoginFailed() {
    // The fallback sign-in started below may succeed as a different user, and this flag must not
    // make it pass for the end of the switch.
    _onSwitchAccount = false;
    UpdateAccountStatus();
    if (!SocialServicesConstant::IsEnabled()) return;
    Log("LoginManager OnLoginFailed");
    // Takes the next step of the chain, or does nothing once the guest account has been tried.
    AutoLogin();
}

void SocialLoginButtonManager::OnLinkSuccess() {
    // A link keeps the player on the same account, so no wipe may follow from it.
    _onSwitchAccount = false;
    if (RecentLoginButton) RecentLoginButton->OnLinkSuccess();
    UpdateAccountStatus();
    Log("LoginManager OnLinkSuccess");
}

void SocialLoginButtonManager::OnLinkFailed() {
    _onSwitchAccount = false;
    UpdateAccountStatus();
    Log("LoginManager OnLinkFailed");
}

void SocialLoginButtonManager::OnLogout() {
    UpdateAccountStatus();
    Log("LoginManager OnLogout");
}

}  // namespace SocialServices::Demo::Advance
