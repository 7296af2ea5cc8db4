#include "social/signin/LoginManager.h"

#include "common/Crypto.h"
#include "engine/core/TextForms.h"
#include "engine/system/Device.h"
#include "platform/cloud/CloudConnection.h"
#include "social/core/CloudAppManager.h"
#include "social/core/Logger.h"
#include "social/core/UserManager.h"

namespace SocialServices {

using namespace Engine;
using Platform::CloudConnection;
using Platform::Task;
using SignInConst::SignInUserKeys;

namespace {

constexpr std::size_t randomGuestIdBytes = 16;

Platform::Authentication& Auth() {
    return CloudConnection::Instance().Auth();
}

std::string GuestIdOf(const std::optional<AuthData>& authData) {
    if (authData && !authData->guestId.empty()) return authData->guestId;
    return TextForms::ToLower(TextForms::ReplaceAll(Device::UniqueId(), "-", ""));
}

Task<Json> RequestGuestToken(const std::string& guestId) {
    return CloudConnection::Instance().CallFunction("generateAccessToken", {{"uid", guestId}});
}

/// The id is another install's, or none that the server accepts. No other failure may cost a player their account.
bool IsGuestIdRefused(const Task<Json>& request) {
    if (!request.IsFaulted()) return false;
    return request.Error().status == Cloud::Status::Denied || request.Error().status == Cloud::Status::Invalid;
}

void Refuse(std::string_view reason, const Event<>& failure) {
    Logger::LogError(reason);
    failure.Raise();
}

void DropDocument() {
    if (UserManager::I()) UserManager::I()->SignOut();
}

Routine ReportIdToken(std::function<void(const std::optional<std::string>&)> callback) {
    const Task<std::string> token = Auth().GetIdToken();
    co_await Finished(token);
    if (!token.Succeeded()) Logger::LogFailure("GetIdToken", token);
    Answer(callback, token.Succeeded() ? std::optional(token.Result()) : std::nullopt);
}

}  // namespace

void LoginManager::Awake() {
    isLoggingIn = false;
    if (CloudConnection::Exists()) Listen(Auth().StateChanged, [this] { OnAuthStateChanged(); });
}

void LoginManager::SignIn(SignInType type, const std::optional<AuthData>& authData) {
    if (!CloudAppManager::IsInitialized())
        return Refuse("SignIn: Wait until the cloud app is initialised", _onLogInFailed);
    if (!SignInUserKeys.contains(type))
        return Refuse("SignIn: SignInConst.SignInUserKeys type not found", _onLogInFailed);
    if (isLoggingIn) return Refuse("SignIn: Is logging in", _onLogInFailed);

    isLoggingIn = true;
    if (const auto provider = Utils::GetLoginProvider(type))
        return provider->SignIn(authData, WhileAlive([this] { ReportSignIn(false); }));
    runningSignIn =
        StartRoutine(type == SignInType::Guest ? CoSignInWithGuest(GuestIdOf(authData)) : CoSignInWithAnonymous());
}

Routine LoginManager::CoSignInWithGuest(std::string guestId) {
    Logger::Log("Signing in to guest");
    Task<Json> request = RequestGuestToken(guestId);
    co_await Finished(request);
    if (IsGuestIdRefused(request)) {
        request = RequestGuestToken(Crypto::Hex(Crypto::RandomBytes(randomGuestIdBytes)));
        co_await Finished(request);
    }
    const std::string token = request.Succeeded() ? JsonRead::String(request.Result(), "accessToken") : "";
    if (token.empty()) {
        Logger::LogError("SignInWithGuest: get accesstoken failed.");
        co_return ReportSignIn(false);
    }

    const UserTask signIn = Auth().SignInWithCustomToken(token);
    co_await Finished(signIn);
    if (!Authenticate("SignInWithGuest", signIn)) co_return;
    GuestLogin().SignIn(AuthData{.success = true}, {});
    OnSignedIn(SignInType::Guest, UserId());
}

Routine LoginManager::CoSignInWithAnonymous() {
    Logger::Log("Signing in to anonymous");
    const UserTask signIn = Auth().SignInAnonymously();
    co_await Finished(signIn);
    if (!Authenticate("SignInWithAnonymous", signIn)) co_return;
    AnonymousLogin().SignIn(AuthData{.success = true}, {});
    OnSignedIn(SignInType::Anonymous, UserId());
}

void LoginManager::SignInWithOtherProvider(SignInType type, const Platform::Credential& credential,
                                           const std::string& userProviderId, Action onAuthenticated) {
    runningSignIn =
        StartRoutine(CoSignInWithOtherProvider(type, credential, userProviderId, std::move(onAuthenticated)));
}

Routine LoginManager::CoSignInWithOtherProvider(SignInType type, Platform::Credential credential,
                                                std::string userProviderId, Action onAuthenticated) {
    const UserTask signIn = Auth().SignInWithCredential(credential);
    co_await Finished(signIn);
    if (!Authenticate("SignInWithOtherProvider", signIn)) co_return;
    Answer(onAuthenticated);
    OnSignedIn(type, userProviderId);
}

bool LoginManager::Authenticate(std::string_view operation, const UserTask& task) {
    if (!task.Succeeded()) {
        Logger::LogFailure(operation, task);
        ReportSignIn(false);
        return false;
    }
    if (task.Result().userId != UserId()) {
        ++session;
        DropDocument();
    }
    currentUser = task.Result();
    return true;
}

void LoginManager::OnSignedIn(SignInType type, const std::string& providerId) {
    const auto onLoaded = [this, type, providerId](bool success, bool exists) {
        if (!success) {
            Logger::Log("OnSignedIn LoadUser failed.");
            return ReportSignIn(false);
        }
        Logger::LogFormat("User signed in successfully: {0}. HasUser: {1}", UserId(), TextForms::BoolText(exists));
        if (!UserManager::HasField(UserField::userId)) return SetUpDocument(type, providerId);
        Logger::Log("OnSignedIn LoadUser success.");
        ReportSignIn(true);
    };
    UserManager::I()->LoadUser(WhileAlive(InThisSession(onLoaded)));
}

void LoginManager::SetUpDocument(SignInType type, const std::string& providerId) {
    Json ids = {{UserField::userId, UserId()}};
    if (!providerId.empty()) ids[SignInUserKeys.at(type)] = providerId;
    const auto onWritten = [this](bool success) {
        Logger::Log(success ? "OnSignedIn UpdateProfile success." : "OnSignedIn UpdateProfile failed.");
        ReportSignIn(success);
    };
    UserManager::I()->UpdateProfile(ids, WhileAlive(InThisSession(onWritten)));
}

void LoginManager::ReportSignIn(bool success) {
    isLoggingIn = false;
    (success ? _onLogInSuccess : _onLogInFailed).Raise();
}

void LoginManager::LinkToProvider(SignInType type, const std::optional<AuthData>& authData) {
    if (!SignInUserKeys.contains(type))
        return Refuse("LinkToProvider: SignInConst.SignInUserKeys type not found", _onLinkFailed);
    const auto provider = Utils::GetLoginProvider(type);
    if (!provider) return Refuse("LinkToProvider: wrong type", _onLinkFailed);
    provider->LinkProvider(authData, WhileAlive([this] { _onLinkFailed.Raise(); }));
}

void LoginManager::StartLinkToProvider(SignInType type, const Platform::Credential& credential,
                                       const std::string& userProviderId) {
    StartRoutine(CoLinkToProvider(type, credential, userProviderId));
}

Routine LoginManager::CoLinkToProvider(SignInType type, Platform::Credential credential, std::string userProviderId) {
    const int asked = session;
    const UserTask link = Auth().LinkWithCredential(credential);
    co_await Finished(link);
    if (asked != session) co_return;
    if (!link.Succeeded()) {
        Logger::LogFailure("CoLinkToProvider", link);
        co_return _onLinkFailed.Raise();
    }
    currentUser = link.Result();
    OnLinked(type, userProviderId);
}

void LoginManager::OnLinked(SignInType type, const std::string& providerId) {
    if (providerId.empty()) return _onLinkSuccess.Raise();
    const auto onWritten = [this](bool success) {
        success ? _onLinkSuccess.Raise() : Refuse("OnLinked UpdateProfile failed.", _onLinkFailed);
    };
    UserManager::I()->UpdateProfile({{SignInUserKeys.at(type), providerId}}, WhileAlive(InThisSession(onWritten)));
}

void LoginManager::AuthToProvider(SignInType type, const AuthCallback& callback) {
    if (const auto provider = Utils::GetLoginProvider(type)) return provider->AuthToProvider(callback);
    Logger::LogError("AuthToProvider: wrong type");
    callback({});
}

void LoginManager::GetIdToken(std::function<void(const std::optional<std::string>&)> callback) {
    if (!currentUser) return Answer(callback, std::nullopt);
    StartRoutine(ReportIdToken(std::move(callback)));
}

void LoginManager::SignOut() {
    EndSession();
    Auth().SignOut();
    SetLastLoginInfo(std::nullopt);
    _onLoggedOut.Raise();
    Logger::Log("User signed out successfully.");
}

void LoginManager::EndSession() {
    runningSignIn.Stop();
    ++session;
    currentUser.reset();
    DropDocument();
    isLoggingIn = false;
}

// The last-login record stays, so that the automatic sign-in can find its way back.
void LoginManager::OnAuthStateChanged() {
    if (!currentUser || Auth().CurrentUser()) return;
    EndSession();
    _onLoggedOut.Raise();
}

}  // namespace SocialServices
