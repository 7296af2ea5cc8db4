#pragma once

#include "engine/scene/Singleton.h"
#include "platform/identity/IdentityProvider.h"

namespace SocialServices {

/// Hears what FacebookManager's requests come to.
class IFacebookDelegate {
public:
    virtual void OnFBLoggedIn(const std::optional<Platform::AccessToken>& /*token*/) {}
    virtual void OnFBLoggedInError(const std::string& /*error*/) {}
    virtual void OnFBLoggedInCancel() {}
    virtual void OnFBLoggedOut() {}
    virtual void OnFBFetchAvatar(bool /*success*/, const Engine::Sprite& /*avatar*/) {}
    virtual void OnFBFetchUserProfile(bool /*success*/, const Json& /*profile*/) {}

protected:
    ~IFacebookDelegate() = default;
};

/// The social layer's side of the device's identity provider. It never touches the sign-in at our own cloud.
class FacebookManager final : public Engine::Singleton<FacebookManager> {
public:
    /// Gets no token when the login failed or was canceled.
    using LoginCallback = std::function<void(const std::optional<Platform::AccessToken>&)>;

    /// At the provider.
    static bool IsLoggedIn();
    /// The game stands still while the provider's own screens hide it.
    static void OnHideGame(bool isGameShown);

    /// Shows nothing when the player is logged in already.
    void LogIn(LoginCallback onDone = {});
    void LogOut();
    // These two answer the listener.
    void FetchAvatar(const std::string& facebookUserId);
    void FetchUserProfile(std::vector<std::string> fields = {"id", "name"});

    std::optional<Platform::AccessToken> accessToken;
    /// The listener: a component that is an IFacebookDelegate, or none.
    Engine::Handle<Engine::Component> callback;
    Engine::Event<> _onLoggedIn;
    Engine::Event<> _onLoginError;
    Engine::Event<> _onLoginCancel;

private:
    void Awake() override;
    static void InitCallback();

    IFacebookDelegate& Listener() const;
    void OnLoginResult(const Platform::LoginResult& result, const LoginCallback& onDone);
    void AcceptToken(const std::optional<Platform::AccessToken>& token, const LoginCallback& onDone);
    void Fetch(const std::string& path, std::function<void(bool success, const Platform::ProfileResult&)> onAnswer);
};

}  // namespace SocialServices
