#pragma once

#include "engine/core/Event.h"
#include "platform/cloud/Authentication.h"
#include "social/signin/AuthData.h"
#include "social/signin/Utils.h"

namespace SocialServices {

using AuthCallback = std::function<void(const AuthData&)>;

/// A way of signing in. An object serves one request, and may be gone before that request's callbacks run.
/// Success is for LoginManager to report, so there is a callback for failure only.
class ILogin {
public:
    virtual ~ILogin() = default;

    virtual void SignIn(const std::optional<AuthData>& authData, Engine::Action onFail) const = 0;

    // Its own items of the last-login record.
    virtual LoginItems LoadInfo() const = 0;
    virtual void SaveInfo(const LoginItems& info) const = 0;
    virtual void DeleteInfo() const = 0;
};

struct ProviderCredential {
    Platform::Credential credential;
    /// The player's id at the provider; empty when only a stored token is at hand.
    std::string userId;
    /// What the last-login record keeps of it.
    LoginItems items;
};

/// A way of signing in through an outside identity provider. Without `authData`, it asks the player.
class ILoginProvider : public ILogin {
public:
    virtual void LinkProvider(const std::optional<AuthData>& authData, Engine::Action onFail) const = 0;
    /// The provider's own sign-in, with nothing sent to our cloud.
    virtual void AuthToProvider(AuthCallback callback) const = 0;
    virtual ProviderCredential GetCredential(const ProviderResult& result) const = 0;
};

/// A way of signing in that has no provider, and only notes a success in the last-login record.
template <SignInType type>
class PlainLogin final : public ILogin {
public:
    void SignIn(const std::optional<AuthData>& authData, Engine::Action /*onFail*/) const override {
        if (authData && authData->success) Utils::SetLastLoginInfo(LoginRecord{type});
    }
    LoginItems LoadInfo() const override { return {}; }
    void SaveInfo(const LoginItems&) const override {}
    void DeleteInfo() const override {}
};

using AnonymousLogin = PlainLogin<SignInType::Anonymous>;
using GuestLogin = PlainLogin<SignInType::Guest>;

}  // namespace SocialServices
