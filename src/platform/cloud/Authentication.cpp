/*
 * Keeps at most one signed-in session and sends cloud requests on its behalf. Every way of signing
 * in ends in SignIn, which swaps the session through Become, as SignOut does. Send adds the
 * session's token and, when that is refused, refreshes it and tries once more. Answers arrive
 * later, so callbacks hold the session they were asked under and compare it with the current one
 * before touching shared state.
 */
#include "platform/cloud/Authentication.h"

#include "common/Crypto.h"
#include "engine/storage/SecretStore.h"
#include "platform/cloud/CloudLink.h"

namespace Platform {
namespace {

constexpr char authService[] = "auth";
constexpr char installSecretName[] = "CloudInstallSecret";

template <class T>
bool IsUnauthenticated(const Task<T>& task) {
    return task.IsFaulted() && task.Error().status == Cloud::Status::Unauthenticated;
}

Json ArgumentsOf(const Credential& credential) {
    return {{"provider", credential.provider}, {"token", credential.token}, {"nonce", credential.rawNonce}};
}

}  // namespace

std::optional<CloudUser> Authentication::CurrentUser() const {
    return session ? std::optional(session->user) : std::nullopt;
}

Task<CloudUser> Authentication::SignInAnonymously() {
    return SignIn("auth/anonymous", {{"installSecret", InstallSecret()}});
}

Task<CloudUser> Authentication::SignInWithCustomToken(const std::string& token) {
    return SignIn("auth/custom", {{"token", token}});
}

Task<CloudUser> Authentication::SignInWithCredential(const Credential& credential) {
    Json arguments = ArgumentsOf(credential);
    arguments["installSecret"] = InstallSecret();
    return SignIn("auth/provider", arguments);
}

Task<CloudUser> Authentication::SignIn(const std::string& operation, const Json& arguments) {
    const Promise<CloudUser> promise;
    link.Send(authService, operation, arguments).ContinueWith([this, promise, turn = ++latestTurn](const auto& done) {
        // The latest sign-in or sign-out wins. If A takes turn 1 and B turn 2, A's answer is
        // cancelled even when it arrives last.
        if (turn != latestTurn) return promise.Cancel();
        promise.Settle([&] {
            const Json& answer = done.Result();
            const CloudUser user{answer.at("uid"), answer.at("displayName")};
            // The whole answer is read before Become runs, so one that lacks a field leaves the
            // old session in place.
            Become(std::make_shared<Session>(Session{user, answer.at("idToken"), answer.at("refreshToken")}));
            return user;
        });
    });
    return promise.GetTask();
}

void Authentication::SignOut() {
    // This also cancels a sign-in that is still under way, even when no session exists yet.
    ++latestTurn;
    if (session) Become(nullptr);
}

void Authentication::Become(SessionPtr next) {
    // Should this never arrive, the old session's tokens still expire.
    if (session) Send(authService, "auth/sign-out", Json::object());
    session = std::move(next);
    Engine::Guarded([this] { StateChanged.Raise(); });
}

Task<CloudUser> Authentication::LinkWithCredential(const Credential& credential) {
    // The session is captured at the time of the call. If another has taken its place when the
    // answer comes, the task fails instead of returning a different user.
    return Send(authService, "auth/link", ArgumentsOf(credential)).Then([this, asked = session](const Json&) {
        return RequireCurrent(asked).user;
    });
}

Task<> Authentication::UpdateDisplayName(const std::string& name) {
    return Send(authService, "auth/rename", {{"displayName", name}}).Then([this, asked = session, name](const Json&) {
        RequireCurrent(asked).user.displayName = name;
        return Nothing();
    });
}

Task<std::string> Authentication::GetIdToken() {
    // Without a session the failure still arrives through the task, a frame later, because
    // RequireCurrent refuses null.
    if (!session) return link.NextFrame().Then([this](Nothing) { return RequireCurrent(nullptr).idToken; });
    return Refresh(session).Then([this, asked = session](Nothing) { return RequireCurrent(asked).idToken; });
}

Authentication::Session& Authentication::RequireCurrent(const SessionPtr& asked) const {
    // Null is tested separately: when signed out, a null `asked` would equal the null session,
    // which is then dereferenced.
    Cloud::Require(asked && asked == session, Cloud::Status::Unauthenticated, "Not signed in.");
    return *session;
}

Task<> Authentication::Refresh(const SessionPtr& asked) {
    // Goes straight to the link, since Send would answer a refused refresh with another refresh.
    const Task<Json> request = link.Send(authService, "auth/refresh", {{"refreshToken", asked->refreshToken}});
    request.ContinueWith([this, asked](const Task<Json>& done) {
        // A refused refresh token ends the session, but a late refusal for an old session must not
        // sign out its successor.
        if (IsUnauthenticated(done) && asked == session) Become(nullptr);
    });
    return request.Then([asked](const Json& answer) {
        // Written into the shared session, so that a waiting retry in Send finds the new token
        // there.
        asked->idToken = answer.at("idToken");
        return Nothing();
    });
}

Task<Json> Authentication::Send(std::string_view service, const std::string& operation, const Json& arguments) {
    if (!session) return link.Send(service, operation, arguments);

    const Promise<Json> promise;
    // The token is read at each attempt, not when the lambda is made, so the second attempt
    // carries the refreshed one.
    const auto attempt = [=, this, asked = session] {
        return link.Send(service, operation, arguments, asked->idToken);
    };
    const auto finish = [promise](const Task<Json>& done) { promise.Settle([&] { return done.Result(); }); };
    attempt().ContinueWith([=, this, asked = session](const Task<Json>& first) {
        // Other failures go to the caller as they are. The second attempt ends in `finish`
        // whatever its result, so there is never a third.
        if (!IsUnauthenticated(first)) return finish(first);
        Refresh(asked).ContinueWith([=](const Task<>& refreshed) {
            if (!refreshed.Succeeded()) return promise.Reject(refreshed.Error());
            attempt().ContinueWith(finish);
        });
    });
    return promise.GetTask();
}

std::string Authentication::InstallSecret() {
    // The stored secret is reused, so later sign-ins from this install send the same value; a new
    // one is made only when none is found.
    if (const auto secret = Engine::SecretStore::Get(installSecretName)) return *secret;
    const std::string secret = Crypto::Hex(Crypto::RandomBytes(Crypto::keySize));
    Engine::SecretStore::Set(installSecretName, secret);
    return secret;
}

}  // namespace Platform
