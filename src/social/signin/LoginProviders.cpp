#include "social/signin/LoginProviders.h"

#include "engine/storage/SecretStore.h"
#include "engine/storage/Settings.h"
#include "social/core/Logger.h"
#include "social/signin/AppleManager.h"
#include "social/signin/FacebookManager.h"
#include "social/signin/LoginManager.h"

namespace SocialServices {

using namespace Engine;
using SignInConst::StoredKey;

namespace {

/// A result of another kind reads as an empty one, which the cloud then refuses.
template <class T>
T As(const ProviderResult& result) {
    return std::holds_alternative<T>(result) ? std::get<T>(result) : T();
}

template <class Result>
auto Reporting(AuthCallback callback) {
    return [callback](const std::optional<Result>& result) { callback(result ? AuthData{true, *result} : AuthData()); };
}

void ReportMissing(std::string_view manager, const AuthCallback& callback) {
    Logger::LogError(fmt::format("Please add {}", manager));
    callback({});
}

}  // namespace

void LoginProvider::SignIn(const std::optional<AuthData>& authData, Action onFail) const {
    WithCredential("SignInWith", authData, std::move(onFail), [type = type](const ProviderCredential& proof) {
        const auto record = [type, items = proof.items] { Utils::SetLastLoginInfo(LoginRecord{type, {}, items}); };
        LoginManager::I()->SignInWithOtherProvider(type, proof.credential, proof.userId, record);
    });
}

void LoginProvider::LinkProvider(const std::optional<AuthData>& authData, Action onFail) const {
    WithCredential("LinkTo", authData, std::move(onFail), [type = type](const ProviderCredential& proof) {
        LoginManager::I()->StartLinkToProvider(type, proof.credential, proof.userId);
    });
}

void LoginProvider::WithCredential(std::string_view operation, const std::optional<AuthData>& authData, Action onFail,
                                   std::function<void(const ProviderCredential&)> proceed) const {
    const std::string errorLine = fmt::format("{}{} encountered an error", operation, NameOf(type));
    // This object is gone by the time the player has answered, so the callback makes one of its own.
    const auto onResult = [errorLine, onFail, proceed, type = type](const AuthData& result) {
        if (result.success) return proceed(Utils::GetLoginProvider(type)->GetCredential(result.data));
        Logger::LogError(errorLine);
        Answer(onFail);
    };
    authData ? onResult(*authData) : AuthToProvider(LoginManager::InThisSession(onResult));
}

LoginItems LoginProvider::LoadInfo() const {
    LoginItems items;
    for (const std::string& name : itemNames) {
        const std::string key = StoredKey(name);
        if (Settings::Has(key) && !SecretStore::Has(key)) SecretStore::Set(key, Settings::GetString(key));
        Settings::Delete(key);
        if (const auto token = SecretStore::Get(key)) items[name] = *token;
    }
    return items;
}

void LoginProvider::SaveInfo(const LoginItems& info) const {
    for (const std::string& name : itemNames) {
        if (info.contains(name)) SecretStore::Set(StoredKey(name), info.at(name));
    }
}

void LoginProvider::DeleteInfo() const {
    for (const std::string& name : itemNames) {
        SecretStore::Delete(StoredKey(name));
        Settings::Delete(StoredKey(name));
    }
}

void FacebookLogin::AuthToProvider(AuthCallback callback) const {
    if (!FacebookManager::I()) return ReportMissing("FacebookManager", callback);
    FacebookManager::I()->LogIn(Reporting<Platform::AccessToken>(std::move(callback)));
}

ProviderCredential FacebookLogin::GetCredential(const ProviderResult& result) const {
    const auto* fresh = std::get_if<Platform::AccessToken>(&result);
    const std::string token = fresh ? fresh->token : As<std::string>(result);
    return {{Cloud::Provider::facebook, token}, fresh ? fresh->userId : "", {{ACCESS_TOKEN_KEY, token}}};
}

void AppleLogin::AuthToProvider(AuthCallback callback) const {
    if (!AppleManager::I()) return ReportMissing("AppleManager", callback);
    AppleManager::I()->SignIn(Reporting<AppleCredential>(std::move(callback)));
}

ProviderCredential AppleLogin::GetCredential(const ProviderResult& result) const {
    const auto given = As<AppleCredential>(result);
    return {{Cloud::Provider::apple, given.IdToken, given.RawNonce},
            given.UserId,
            {{ID_TOKEN_KEY, given.IdToken}, {RAW_NONCE_KEY, given.RawNonce}}};
}

}  // namespace SocialServices
