/*
 * Passes logins and profile requests to the device's identity provider and reports what they come
 * to. Every login path ends in AcceptToken or in the failure branches of OnLoginResult, which tell
 * the listener first, then raise an event, then answer the caller. Both fetches go through Fetch,
 * which reduces errors to a plain failure. A device without a provider takes the same paths, with
 * an error made here.
 */
#include "social/signin/FacebookManager.h"

#include "engine/core/TextForms.h"
#include "social/core/Answer.h"
#include "social/core/Logger.h"

namespace SocialServices {

using namespace Engine;
using namespace Platform;

namespace {

constexpr char noProvider[] = "This device has no identity provider.";

IdentityProvider* Provider() {
    return IdentityProvider::Installed();
}

}  // namespace

void FacebookManager::Awake() {
    // InitCallback serves all cases: with no provider it logs the failure, and with one that is
    // already initialised it only activates the app.
    if (!Provider() || Provider()->IsInitialized()) return InitCallback();
    Provider()->Initialize(InitCallback, OnHideGame);
}

void FacebookManager::InitCallback() {
    if (Provider() && Provider()->IsInitialized()) return Provider()->ActivateApp();
    Logger::Log("Failed to initialise the identity provider");
}

void FacebookManager::OnHideGame(bool isGameShown) {
    Time::SetScale(isGameShown ? 1 : 0);
}

bool FacebookManager::IsLoggedIn() {
    return Provider() && Provider()->CurrentAccessToken();
}

IFacebookDelegate& FacebookManager::Listener() const {
    // Stands in when no listener is set or the component is not an IFacebookDelegate. Its
    // inherited methods do nothing, so callers need no null check.
    static struct Nobody final : IFacebookDelegate {
    } nobody;
    auto* listener = dynamic_cast<IFacebookDelegate*>(callback.Get());
    return listener ? *listener : nobody;
}

void FacebookManager::LogIn(LoginCallback onDone) {
    if (!Provider()) return OnLoginResult({.error = noProvider}, onDone);
    if (IsLoggedIn()) return AcceptToken(Provider()->CurrentAccessToken(), onDone);
    // WhileAlive ties the callback to this component, which the lambda uses through its raw
    // pointer.
    Provider()->LogIn({"public_profile", "email"},
                      WhileAlive([this, onDone](const LoginResult& result) { OnLoginResult(result, onDone); }));
}

void FacebookManager::OnLoginResult(const LoginResult& result, const LoginCallback& onDone) {
    // A token held by the provider counts as a login even if the result reports an error or a
    // cancel. With no provider, IsLoggedIn is false and the error is set, so this branch, which
    // uses Provider(), is not entered.
    if (IsLoggedIn() || (result.error.empty() && !result.isCanceled)) {
        Logger::Log("FB: Logged In");
        return AcceptToken(result.accessToken ? result.accessToken : Provider()->CurrentAccessToken(), onDone);
    }
    // An error outranks a cancel: a result that carries both is reported as an error.
    if (!result.error.empty()) {
        Logger::Log("FB: error");
        Listener().OnFBLoggedInError(result.error);
        _onLoginError.Raise();
    } else {
        Logger::Log("FB: User cancel");
        Listener().OnFBLoggedInCancel();
        _onLoginCancel.Raise();
    }
    Answer(onDone, std::nullopt);
}

void FacebookManager::AcceptToken(const std::optional<AccessToken>& token, const LoginCallback& onDone) {
    // The token is stored before anyone is told, so listeners and event handlers can already read
    // it from the field.
    accessToken = token;
    Listener().OnFBLoggedIn(token);
    _onLoggedIn.Raise();
    Answer(onDone, token);
}

void FacebookManager::LogOut() {
    if (Provider()) Provider()->LogOut();
    // The local token is cleared and the listener told even when there is no provider to log out
    // from.
    accessToken.reset();
    Listener().OnFBLoggedOut();
}

void FacebookManager::FetchAvatar(const std::string& facebookUserId) {
    if (facebookUserId.empty()) return Listener().OnFBFetchAvatar(false, {});
    Fetch(fmt::format("/{}/picture?type=large", TextForms::EscapeUrl(facebookUserId)),
          [this](bool success, const ProfileResult& result) { Listener().OnFBFetchAvatar(success, result.picture); });
}

void FacebookManager::FetchUserProfile(std::vector<std::string> fields) {
    if (!IsLoggedIn()) return Listener().OnFBFetchUserProfile(false, nullptr);
    // Each field is escaped before the join, so the commas between them stay separators: the
    // default fields give "/me?fields=id,name".
    std::ranges::transform(fields, fields.begin(), TextForms::EscapeUrl);
    Fetch("/me?fields=" + TextForms::Join(fields, ","), [this](bool success, const ProfileResult& result) {
        Listener().OnFBFetchUserProfile(success, result.fields);
    });
}

void FacebookManager::Fetch(const std::string& path, std::function<void(bool, const ProfileResult&)> onAnswer) {
    // A failure is logged here and passed on as an empty result, so the listener gets no error
    // text.
    const auto onResult = [onAnswer](const ProfileResult& result) {
        if (result.error.empty()) return onAnswer(true, result);
        Logger::Log(result.error);
        onAnswer(false, {});
    };
    // With no provider, the failure is answered inside the call.
    Provider() ? Provider()->Get(path, WhileAlive(onResult)) : onResult({.error = noProvider});
}

}  // namespace SocialServices
