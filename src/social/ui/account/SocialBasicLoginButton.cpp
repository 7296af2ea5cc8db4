/*
 * Holds what the provider buttons share: the per-device logout flags, the label and tap behaviour
 * that follow from them, and the path that gives a nameless account the provider's name. A
 * provider counts as in use when the loaded document has its id and its flag is clear; that one
 * test decides both the label and what a tap does. Subclasses call ShowLoggedIn after a success,
 * then AdoptName if NeedsName agrees.
 */
#include "social/ui/account/SocialBasicLoginButton.h"

#include "engine/core/TextForms.h"
#include "social/core/Logger.h"
#include "social/core/UserManager.h"
#include "social/save/SocialAccountData.h"
#include "social/save/SocialServicesConstant.h"
#include "social/ui/NotificationDot.h"
#include "social/ui/SocialLeaderboardLayer.h"
#include "social/ui/account/SocialLoginButtonManager.h"

namespace SocialServices::Demo::Advance {

using namespace Engine;

namespace {

std::string LogoutKey(SignInType type) {
    // The flags live in the settings under these keys, so a changed prefix would make devices
    // forget which providers were logged out.
    return "SocialDidLogout" + NameOf(type);
}

}  // namespace

bool SocialBasicLoginButton::GetDidLogoutProvider(SignInType type) {
    return Settings::GetInt(LogoutKey(type)) != 0;
}

void SocialBasicLoginButton::SetDidLogoutProvider(SignInType type, bool didLogout) {
    Settings::SetInt(LogoutKey(type), didLogout ? 1 : 0);
}

void SocialBasicLoginButton::ResetAllLogoutProviderStatus() {
    for (const auto& [type, field] : SignInConst::SignInUserKeys) SetDidLogoutProvider(type, false);
}

bool SocialBasicLoginButton::IsProviderInUse(SignInType type) {
    // The map lookup throws for a type without an entry in SignInUserKeys.
    return UserManager::HasField(SignInConst::SignInUserKeys.at(type)) && !GetDidLogoutProvider(type);
}

void SocialBasicLoginButton::SetupButton() {
    // Without a Button on the object both handles stay as they were, and UpdateSignInButton copes
    // with either being null.
    if (!Owner().Get<Button>()) return;
    LoginButton = Owner().Get<Button>();
    LoginButton_Text = Owner().GetInChildren<Text>();
}

void SocialBasicLoginButton::UpdateSignInButton() {
    if (LoginButton) LoginButton->interactable = HasAccount();
    if (!LoginButton_Text) return;
    LoginButton_Text->text =
        HasAccount() && IsProviderInUse(Type()) ? LoginButton_SignOutString : LoginButton_SignInString;
}

void SocialBasicLoginButton::OnSignInButtonClicked() {
    if (!HasAccount()) return;
    // A provider that was merely logged out here also takes this path, since its flag makes it
    // count as not in use.
    if (!IsProviderInUse(Type())) return LoginButtonManager->OnSignInClicked(*this);
    // A device logged out of the provider writes nothing more to the account: what it bought or spent since its last
    // arrival at Home is stored first, or a switch to another account would wipe it.
    SocialAccountData::StoreBeforeLeaving(WhileAlive([this] {
        // Runs when the store calls back, so until then the button still reads as signed in.
        SetDidLogoutProvider(true);
        UpdateSignInButton();
    }));
}

void SocialBasicLoginButton::ShowLoggedIn() {
    // The flag goes first, because the label is worked out from it.
    SetDidLogoutProvider(false);
    UpdateSignInButton();
}

bool SocialBasicLoginButton::NeedsName() {
    // Without a document the field would be missing too, but that says nothing about the account's
    // name.
    return UserManager::HasDocument() && !UserManager::HasField(UserField::displayName);
}

void SocialBasicLoginButton::AdoptName(const std::string& name) {
    if (name.empty()) return;
    UpdatePlayerNameFromProviderToken(name,
                                      WhileAlive([this](bool) { LoginButtonManager->UpdatePlayerProfileButton(); }));
}

// An empty name answers false at once and leaves the account alone; otherwise the answer waits for
// the profile update.
void SocialBasicLoginButton::UpdatePlayerNameFromProviderToken(const std::string& displayName, Done callBack) {
    Logger::Log("UpdatePlayerNameFromProviderToken " + displayName);
    if (displayName.empty()) return Answer(callBack, false);
    Logger::Log("UpdatePlayerNameFromProviderToken 2");

    const auto& settings = SocialServicesConstant::Delegate;
    const std::string name = TextForms::CutToCodePoints(displayName, settings->DisplayNameLimit());
    UserManager::I()->UpdateProfile({{UserField::displayName, name}}, [callBack](bool success) {
        Logger::LogFormat("UpdatePlayerNameFromProviderToken 3 {0}", TextForms::BoolText(success));
        success ? NotificationDot::RefreshNotificationDots(NotificationDot::NotificationType::SocialSetupProfile)
                : Logger::Log("Update info fail");
        // The score sent is one above the delegate's, so 41 goes out as 42, and the largest int
        // stays put instead of overflowing.
        const int score = SaturatingAdd(SocialServicesConstant::Delegate->LeaderboardScore(), 1);
        SocialLeaderboardLayer::PushScoreToLeaderboard(score, {});
        Answer(callBack, success);
    });
}

}  // namespace SocialServices::Demo::Advance
