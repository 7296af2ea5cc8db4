#pragma once

#include "engine/Engine.h"
#include "social/core/Answer.h"
#include "social/signin/AuthData.h"
#include "social/signin/SignInConst.h"

namespace SocialServices::Demo::Advance {

class SocialLoginButtonManager;

/// One provider's button on the account panel. To log out is a flag on this device: the provider stays linked.
class SocialBasicLoginButton : public Engine::Component {
public:
    static bool GetDidLogoutProvider(SignInType type);
    static void SetDidLogoutProvider(SignInType type, bool didLogout);
    static void ResetAllLogoutProviderStatus();
    /// The loaded document has that provider, and the player has not logged out of it here.
    static bool IsProviderInUse(SignInType type);
    /// Cuts the name to the game's limit.
    static void UpdatePlayerNameFromProviderToken(const std::string& displayName, Done callBack);

    virtual SignInType Type() const = 0;
    virtual std::string GetProviderId(const AuthData& ProviderToken) = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void OnLoginSuccess() = 0;
    virtual void OnLinkSuccess() = 0;
    virtual void UpdateSignInButton();
    virtual void OnSignInButtonClicked();
    virtual void LogoutProvider() {}

    /// The user document's field for this provider's id.
    const std::string& ProviderKey() const { return SignInConst::SignInUserKeys.at(Type()); }
    bool DidLogoutProvider() const { return GetDidLogoutProvider(Type()); }
    void SetDidLogoutProvider(bool didLogout) { SetDidLogoutProvider(Type(), didLogout); }
    /// Takes the button and its label from its own object.
    void SetupButton();

    Engine::Handle<SocialLoginButtonManager> LoginButtonManager;
    Engine::Handle<Engine::Button> LoginButton;
    Engine::Handle<Engine::Text> LoginButton_Text;
    std::string LoginButton_SignInString = "Sign in";
    std::string LoginButton_SignOutString = "Log out";
    Engine::Template LoginFailedConfirmNode;
    Engine::Template CreateNewAccountWithNewProviderConfirmNode;

protected:
    static bool NeedsName();
    void ShowLoggedIn();
    /// Makes it the account's name, and has the panel show it.
    void AdoptName(const std::string& name);
};

}  // namespace SocialServices::Demo::Advance
