#pragma once

#include "engine/Engine.h"
#include "social/signin/AuthData.h"

namespace SocialServices {
class LoginManager;
struct UserInfo;
}  // namespace SocialServices

namespace SocialServices::Demo::Advance {

class SocialBasicLoginButton;

/// The account panel. It signs the player in without asking, and lets them link a provider, switch to the account that
/// owns it, or delete their account. It works for the whole run; OnShow and OnDismiss only bracket its time in sight.
class SocialLoginButtonManager final : public Engine::Component {
public:
    static bool HasInternet();
    static void Log(std::string_view logString);

    /// Binds the five handlers below to the controller's events.
    void ListenTo(LoginManager& login);
    void OnLoginSuccess();
    void OnLoginFailed();
    void OnLinkSuccess();
    void OnLinkFailed();
    void OnLogout();

    void OnShow();
    void OnDismiss();
    void UpdateAccountStatus();
    void UpdatePlayerProfileButton();
    void UpdateDeleteAccountButton();

    /// Takes the next step: the stored provider token, then the guest account, then nothing until a reset.
    void AutoLogin();
    void AutoLoginResetStepCount() { AutoLoginStep = Step::NothingTried; }
    /// As the user who was signed in last, however they got there; without one, as this device.
    void LoginWithGuest();
    /// Starts over while the device is online and no account is in use.
    void CheckInternetConnection();

    void OnSignInClicked(SocialBasicLoginButton& loginButton);
    void OnDeleteAccountClicked();
    void DeleteAccount();

    // For building a panel: each gives the object, by default the panel's own, that kind of login button.
    void OnAddFacebookLoginButton(Engine::Handle<Engine::Object> targetObject = nullptr);
    void OnAddAppleLoginButton(Engine::Handle<Engine::Object> targetObject = nullptr);

    /// Told true and false around the provider's sign-in.
    std::function<void(bool)> LoadingPanelShow;
    Engine::Handle<Engine::Text> SetProfileText;
    Engine::Handle<Engine::Button> SetProfileButton;
    Engine::Handle<Engine::Button> _deleteAccountButton;
    /// An empty one of these two is skipped.
    Engine::Template _deleteAccountConfirmNode;
    Engine::Template _deleteAccountDoubleConfirmNode;
    Engine::Template SwitchAccountConfirmNode;
    std::vector<Engine::Handle<SocialBasicLoginButton>> AllLoginButtons;

private:
    enum class Step { NothingTried, TokenTried, GuestTried };
    /// A provider's sign-in, on its way to an account.
    struct Attempt {
        Engine::Handle<SocialBasicLoginButton> button;
        AuthData signIn;
        std::string providerId;
    };

    void Awake() override { InitIfNeed(); }
    void Start() override { InitIfNeed(); }
    void InitIfNeed();
    template <class Button>
    void AdoptOwnButtons();
    template <class Button>
    void AddLoginButton(std::string_view provider, Engine::Object& target);

    void SyncOrFinishSwitch();
    void AfterDialog(Engine::Action action);
    static void ClearLeaderboardCache();

    void OnProviderAnswered(Engine::Handle<SocialBasicLoginButton> button, const AuthData& signIn);
    void OnOwnerLookedUp(const Attempt& attempt, const UserInfo& owner);
    void OfferSwitch(const Attempt& attempt, const UserInfo& owner);
    void UseUnownedIdentity(const Attempt& attempt);
    void OfferNewAccount(const Attempt& attempt);
    static void SignInAnew(const Attempt& attempt);
    void ShowFailureLater(Engine::Handle<SocialBasicLoginButton> button);

    void ConfirmDeletionAgain();
    void OnAccountDeleted();

    bool _needToInit = true;
    Engine::Handle<SocialBasicLoginButton> RecentLoginButton;
    bool _onSwitchAccount = false;
    Step AutoLoginStep = Step::NothingTried;
};

/// The social layer is on and a user document is loaded: the panel and its buttons have an account to work on.
bool HasAccount();

}  // namespace SocialServices::Demo::Advance
