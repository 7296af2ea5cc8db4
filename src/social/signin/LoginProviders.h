#pragma once

#include <vector>

#include "social/signin/ILogin.h"

namespace SocialServices {

/// What the providers share: the way from their result to LoginManager, and the keeping of their tokens.
class LoginProvider : public ILoginProvider {
public:
    void SignIn(const std::optional<AuthData>& authData, Engine::Action onFail) const final;
    void LinkProvider(const std::optional<AuthData>& authData, Engine::Action onFail) const final;

    /// A token that an earlier version left in the plain settings moves to the secret store.
    LoginItems LoadInfo() const final;
    void SaveInfo(const LoginItems& info) const final;
    void DeleteInfo() const final;

protected:
    LoginProvider(SignInType type, std::vector<std::string> itemNames) : type(type), itemNames(std::move(itemNames)) {}

private:
    void WithCredential(std::string_view operation, const std::optional<AuthData>& authData, Engine::Action onFail,
                        std::function<void(const ProviderCredential&)> proceed) const;

    SignInType type;
    std::vector<std::string> itemNames;
};

class FacebookLogin final : public LoginProvider {
public:
    static constexpr char ACCESS_TOKEN_KEY[] = "FacebookAccessToken";

    FacebookLogin() : LoginProvider(SignInType::Facebook, {ACCESS_TOKEN_KEY}) {}

    void AuthToProvider(AuthCallback callback) const override;
    /// From an access token or its text.
    ProviderCredential GetCredential(const ProviderResult& result) const override;
};

class AppleLogin final : public LoginProvider {
public:
    static constexpr char ID_TOKEN_KEY[] = "AppleIdToken";
    static constexpr char RAW_NONCE_KEY[] = "AppleRawNonce";

    AppleLogin() : LoginProvider(SignInType::Apple, {ID_TOKEN_KEY, RAW_NONCE_KEY}) {}

    void AuthToProvider(AuthCallback callback) const override;
    ProviderCredential GetCredential(const ProviderResult& result) const override;
};

}  // namespace SocialServices
