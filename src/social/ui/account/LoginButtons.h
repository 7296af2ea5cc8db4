/*
 * Declares the Facebook and Apple variants of the login button, which the panel drives through the
 * base class's virtual calls. Both treat a finished link like a finished login: the logout flag is
 * cleared, and an account without a name is offered the provider's.
 */
#pragma once

#include "social/signin/FacebookManager.h"
#include "social/ui/account/SocialBasicLoginButton.h"

namespace SocialServices::Demo::Advance {

/// Also gives an account without a name the one from the provider, as long as the panel is in sight.
class SocialFacebookLoginButton final : public SocialBasicLoginButton, public IFacebookDelegate {
public:
    SignInType Type() const override { return SignInType::Facebook; }
    std::string GetProviderId(const AuthData& ProviderToken) override;
    void OnEnter() override;
    void OnExit() override;
    void OnLoginSuccess() override;
    void OnLinkSuccess() override { OnLoginSuccess(); }
    void OnSignInButtonClicked() override;
    void LogoutProvider() override;

    void OnFBFetchUserProfile(bool success, const Json& profile) override;
};

// Needs no callback registration when it enters or leaves, since its name source is the stored
// credential.
class SocialAppleLoginButton final : public SocialBasicLoginButton {
public:
    SignInType Type() const override { return SignInType::Apple; }
    std::string GetProviderId(const AuthData& ProviderToken) override;
    void OnEnter() override { UpdateSignInButton(); }
    void OnExit() override {}
    void OnLoginSuccess() override { OnSuccess("Apple OnLoginSuccess"); }
    void OnLinkSuccess() override { OnSuccess("Apple OnLinkSuccess"); }

private:
    void OnSuccess(std::string_view step);

    // Empty until GetProviderId has run with Apple data, so a success without that step adopts no
    // name.
    std::optional<AppleCredential> _lastAppleSigninCredential;
};

}  // namespace SocialServices::Demo::Advance
