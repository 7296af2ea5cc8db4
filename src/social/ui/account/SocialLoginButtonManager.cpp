/*
 * Sets up the account panel, keeps its controls in step with the account, and carries out account
 * deletion. Initialisation runs once, from whichever entry point comes first, and gives each login
 * button a handle back to the panel. From then on UpdateAccountStatus is the common refresh, and
 * HasAccount is the shared test that gates the controls. Deletion passes through up to two
 * dialogs, then clears local traces and signs in again as a guest.
 */
#include "social/ui/account/SocialLoginButtonManager.h"

#include "social/core/Logger.h"
#include "social/core/UserManager.h"
#include "social/leaderboard/LeaderboardManager.h"
#include "social/save/SocialAccountData.h"
#include "social/save/SocialServicesConstant.h"
#include "social/signin/LoginManager.h"
#include "social/ui/NotificationDot.h"
#include "social/ui/SocialConfirmManager.h"
#include "social/ui/SocialSetupProfileManager.h"
#include "social/ui/account/LoginButtons.h"

namespace SocialServices::Demo::Advance {

using namespace Engine;

namespace {

/// Long enough for the dialog that was just answered to have left.
constexpr float dialogGap = 0.5f;

void EnableWithAccount(Button& button, std::string_view operation) {
    button.interactable = HasAccount();
    // The number in the log tells the reason: 1 means the social layer is off, 2 means it is on
    // but no document is loaded.
    if (!button.interactable) Logger::LogFormat("{} {}", operation, SocialServicesConstant::IsEnabled() ? 2 : 1);
}

}  // namespace

bool HasAccount() {
    return SocialServicesConstant::IsEnabled() && UserManager::HasDocument();
}

void SocialLoginButtonManager::Log(std::string_view logString) {
    Logger::Log(logString);
}

// ---- Setting up

template <class Button>
void SocialLoginButtonManager::AdoptOwnButtons() {
    for (const auto& component : Owner().Components()) {
        // The cast gives null for components of other kinds, and the count keeps out buttons that
        // are already listed.
        const Handle<SocialBasicLoginButton> button = dynamic_cast<Button*>(component.get());
        if (button && std::ranges::count(AllLoginButtons, button) == 0) AllLoginButtons.push_back(button);
    }
}

void SocialLoginButtonManager::InitIfNeed() {
    // Awake, Start and the sign-in entry points all call this in whatever order they come; the
    // exchange lets the first call through and turns the later ones away.
    if (!std::exchange(_needToInit, false)) return;
    Log("SocialLoginButtonManager started");
    if (auto* dot = SetProfileButton ? SetProfileButton->Owner().GetInChildren<NotificationDot>() : nullptr)
        dot->SetAdditiveTriggerFunc(SocialSetupProfileManager::NeedToSetProfile);
    AdoptOwnButtons<SocialFacebookLoginButton>();
    AdoptOwnButtons<SocialAppleLoginButton>();
    // Covers the whole list, so buttons listed before initialisation are bound as well.
    for (const auto& button : AllLoginButtons) button->LoginButtonManager = *this;
}

template <class Button>
void SocialLoginButtonManager::AddLoginButton(std::string_view provider, Object& target) {
    // The loop below dereferences each entry, so null handles have to go first.
    std::erase(AllLoginButtons, nullptr);
    for (const auto& listed : AllLoginButtons) {
        // The panel takes one button of each kind. If an object behind a listed button already
        // carries this kind, the call logs and leaves the list as it was.
        if (!listed->Owner().Get<Button>()) continue;
        return Logger::LogError(
            fmt::format("Social{}LoginButton({}) has already added on list. Let remove on list before create one new",
                        provider, listed->Owner().name));
    }
    Button* button = target.Get<Button>();
    // A button that sits on the target without being listed is reused: it keeps its own labels,
    // and is still bound and listed below.
    if (button) {
        Logger::LogError(fmt::format("Social{}LoginButton has already added on {}", provider, target.name));
    } else {
        button = &target.Add<Button>();
        // For a provider "Apple" the labels become "Sign in with Apple" and "Log out Apple".
        button->LoginButton_SignInString = fmt::format("Sign in with {}", provider);
        button->LoginButton_SignOutString = fmt::format("Log out {}", provider);
        button->SetupButton();
    }
    button->LoginButtonManager = *this;
    AllLoginButtons.emplace_back(button);
}

void SocialLoginButtonManager::OnAddFacebookLoginButton(Handle<Object> targetObject) {
    AddLoginButton<SocialFacebookLoginButton>(NameOf(SignInType::Facebook), targetObject ? *targetObject : Owner());
}

void SocialLoginButtonManager::OnAddAppleLoginButton(Handle<Object> targetObject) {
    Object& target = targetObject ? *targetObject : Owner();
    Logger::LogError(fmt::format("OnAddAppleLoginButton ({}) ", target.name));
    AddLoginButton<SocialAppleLoginButton>(NameOf(SignInType::Apple), target);
}

// ---- What the panel shows

void SocialLoginButtonManager::OnShow() {
    UpdateAccountStatus();
    // Entering is what lets a button register for provider callbacks, so each OnShow needs its
    // OnDismiss to release them.
    for (const auto& button : AllLoginButtons) button->OnEnter();
}

void SocialLoginButtonManager::OnDismiss() {
    for (const auto& button : AllLoginButtons) button->OnExit();
}

void SocialLoginButtonManager::UpdateAccountStatus() {
    UpdatePlayerProfileButton();
    UpdateDeleteAccountButton();
    for (const auto& button : AllLoginButtons) button->UpdateSignInButton();
}

void SocialLoginButtonManager::UpdatePlayerProfileButton() {
    Log("UpdatePlayerProfileButton");
    if (SetProfileButton) EnableWithAccount(SetProfileButton, "UpdatePlayerProfileButton");
    // Without an account the text keeps whatever it showed last.
    if (!SetProfileText || !HasAccount()) return;
    const std::string name = JsonRead::AsString(UserManager::Field(UserField::displayName)).value_or("");
    // A missing name and an empty one look the same to the player: both turn the label into a
    // prompt.
    SetProfileText->text = name.empty() ? "Setup Profile" : name;
}

void SocialLoginButtonManager::UpdateDeleteAccountButton() {
    Log("UpdateDeleteAccountButton");
    if (!_deleteAccountButton) return Log("UpdateDeleteAccountButton 0");
    EnableWithAccount(_deleteAccountButton, "UpdateDeleteAccountButton");
}

void SocialLoginButtonManager::AfterDialog(Action action) {
    Tweens::After(*this, dialogGap, std::move(action));
}

void SocialLoginButtonManager::ClearLeaderboardCache() {
    // The cached entries belong to the account being left, and there may be no leaderboard manager
    // at all.
    if (const auto leaderboards = LeaderboardManager::I()) leaderboards->Caching->Clear();
}

// ---- Deleting the account

void SocialLoginButtonManager::OnDeleteAccountClicked() {
    if (!HasAccount()) return;
    if (!_deleteAccountConfirmNode) return DeleteAccount();
    SocialConfirmManager::Show(_deleteAccountConfirmNode);
    SocialConfirmManager::YesAction = WhileAlive([this] { ConfirmDeletionAgain(); });
}

void SocialLoginButtonManager::ConfirmDeletionAgain() {
    if (!_deleteAccountDoubleConfirmNode) return DeleteAccount();
    // The first dialog is still leaving when its Yes arrives, so the second one waits for the gap.
    AfterDialog([this] {
        SocialConfirmManager::Show(_deleteAccountDoubleConfirmNode);
        SocialConfirmManager::YesAction = WhileAlive([this] { DeleteAccount(); });
    });
}

void SocialLoginButtonManager::DeleteAccount() {
    // Checked again because the dialogs take time, and the document may be gone by the time they
    // are answered.
    if (!HasAccount()) return;
    // A failed deletion is just logged: the player stays signed in and the device data is
    // untouched.
    UserManager::I()->DeleteAccount(
        WhileAlive([this](bool deleted) { deleted ? OnAccountDeleted() : Log("Delete account failed"); }));
}

void SocialLoginButtonManager::OnAccountDeleted() {
    // The order matters. The sign-out and the wipe come before the guest sign-in, because the sync
    // that follows a sign-in would otherwise carry the deleted account's progress into the new
    // one. Unlike SignInAnew, this does not put the last-login record back, so the guest sign-in
    // is not pointed at the deleted user by this method.
    ClearLeaderboardCache();
    LoginManager::I()->SignOut();
    SocialBasicLoginButton::ResetAllLogoutProviderStatus();
    SocialAccountData::DeleteDeviceDataForAccountDeletion();
    LoginWithGuest();
}

}  // namespace SocialServices::Demo::Advance
