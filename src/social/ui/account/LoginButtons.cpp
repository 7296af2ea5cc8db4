/*
 * Supplies what differs between the two providers' buttons: how an id is read from the sign-in
 * data, and where a missing player name comes from. Facebook's name arrives later through a
 * profile callback, so that button registers itself with its manager while shown. Apple's name
 * travels with the credential, which GetProviderId keeps for OnSuccess to read.
 */
#include "social/ui/account/LoginButtons.h"

#include "common/JsonRead.h"
#include "social/core/Logger.h"

namespace SocialServices::Demo::Advance {

std::string SocialFacebookLoginButton::GetProviderId(const AuthData& ProviderToken) {
    const auto* token = std::get_if<Platform::AccessToken>(&ProviderToken.data);
    return token ? token->userId : "";
}

void SocialFacebookLoginButton::OnEnter() {
    UpdateSignInButton();
    if (const auto provider = FacebookManager::I()) provider->callback = *this;
}

void SocialFacebookLoginButton::OnExit() {
    const auto provider = FacebookManager::I();
    // Another delegate may have taken the slot since, and must keep it.
    if (provider && provider->callback.Get() == this) provider->callback = nullptr;
}

void SocialFacebookLoginButton::OnLoginSuccess() {
    ShowLoggedIn();
    if (FacebookManager::IsLoggedIn() && NeedsName()) FacebookManager::I()->FetchUserProfile();
}

// Logging out first lets the player choose another identity each time.
void SocialFacebookLoginButton::OnSignInButtonClicked() {
    LogoutProvider();
    SocialBasicLoginButton::OnSignInButtonClicked();
}

void SocialFacebookLoginButton::LogoutProvider() {
    if (const auto provider = FacebookManager::I()) provider->LogOut();
}

void SocialFacebookLoginButton::OnFBFetchUserProfile(bool /*success*/, const Json& profile) {
    // Asked again, because the account may have got a name while the profile was being fetched.
    if (NeedsName()) AdoptName(JsonRead::String(profile, "name"));
}

std::string SocialAppleLoginButton::GetProviderId(const AuthData& ProviderToken) {
    const auto* credential = std::get_if<AppleCredential>(&ProviderToken.data);
    // Data of another kind clears the stored credential, so no name is taken from an earlier
    // sign-in.
    _lastAppleSigninCredential = credential ? std::optional(*credential) : std::nullopt;
    Logger::Log("Apple GetProviderId");
    return credential ? credential->UserId : "";
}

void SocialAppleLoginButton::OnSuccess(std::string_view step) {
    ShowLoggedIn();
    Logger::Log(step);
    if (NeedsName() && _lastAppleSigninCredential) AdoptName(_lastAppleSigninCredential->GetFullName());
}

}  // namespace SocialServices::Demo::Advance
