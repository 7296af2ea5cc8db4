#pragma once

#include "engine/core/RunStatics.h"
#include "engine/scene/Singleton.h"
#include "social/core/Answer.h"
#include "social/signin/ILogin.h"

namespace SocialServices {

/// Signs the player in to the cloud, links providers and signs out. A sign-in succeeds once the user's document is
/// loaded and set up; when only that fails, the user stays signed in although the failure is raised.
class LoginManager final : public Engine::Singleton<LoginManager> {
public:
    static const std::optional<Platform::CloudUser>& CurrentUser() { return currentUser; }
    /// Empty while nobody is signed in.
    static std::string UserId() { return currentUser ? currentUser->userId : ""; }
    static bool IsLoggedIn() { return currentUser.has_value(); }
    static bool IsLoggingIn() { return isLoggingIn; }
    static std::optional<LoginRecord> LastLoginInfo() { return Utils::LastLoginInfo(); }
    static void SetLastLoginInfo(const std::optional<LoginRecord>& record) { Utils::SetLastLoginInfo(record); }

    /// Changes with every sign-out and every change of user.
    static int Session() { return session; }
    /// Wraps a callback so that it does nothing once the session is another.
    template <class Callback>
    static auto InThisSession(Callback callback) {
        return [asked = session, callback = std::move(callback)](auto&&... args) {
            if (asked == session) callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// A refusal, as while another sign-in runs, raises the failure inside the call.
    void SignIn(SignInType type, const std::optional<AuthData>& authData = {});
    /// Leaves the last-login record alone.
    void LinkToProvider(SignInType type, const std::optional<AuthData>& authData = {});
    /// The provider's own sign-in, with nothing sent to our cloud.
    void AuthToProvider(SignInType type, const AuthCallback& callback);
    /// A new token each time, or none.
    void GetIdToken(std::function<void(const std::optional<std::string>&)> callback);
    /// Deletes the last-login record. A sign-in or a link that is under way ends without a report.
    void SignOut();

    // For the providers.
    void SignInWithOtherProvider(SignInType type, const Platform::Credential& credential,
                                 const std::string& userProviderId, Engine::Action onAuthenticated);
    void StartLinkToProvider(SignInType type, const Platform::Credential& credential,
                             const std::string& userProviderId);

    Engine::Event<> _onLogInSuccess;
    Engine::Event<> _onLogInFailed;
    Engine::Event<> _onLinkSuccess;
    Engine::Event<> _onLinkFailed;
    /// Also when the server has ended the session, as for an account that another device deleted.
    Engine::Event<> _onLoggedOut;

private:
    using UserTask = Platform::Task<Platform::CloudUser>;

    void Awake() override;

    Engine::Routine CoSignInWithGuest(std::string guestId);
    Engine::Routine CoSignInWithAnonymous();
    Engine::Routine CoSignInWithOtherProvider(SignInType type, Platform::Credential credential,
                                              std::string userProviderId, Engine::Action onAuthenticated);
    Engine::Routine CoLinkToProvider(SignInType type, Platform::Credential credential, std::string userProviderId);

    /// Takes the user of a finished task, or reports the failed sign-in.
    bool Authenticate(std::string_view operation, const UserTask& task);
    void OnSignedIn(SignInType type, const std::string& providerId);
    void SetUpDocument(SignInType type, const std::string& providerId);
    void ReportSignIn(bool success);
    void OnLinked(SignInType type, const std::string& providerId);
    void EndSession();
    void OnAuthStateChanged();

    static inline std::optional<Platform::CloudUser> currentUser;
    static inline bool isLoggingIn = false;
    static inline int session = 0;
    static inline const bool kept = Engine::RunStatics::Keep(currentUser, isLoggingIn, session);

    Engine::RoutineHandle runningSignIn;
};

}  // namespace SocialServices
