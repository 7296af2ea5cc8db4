#pragma once

#include "engine/core/Event.h"
#include "platform/cloud/Task.h"

namespace Platform {

class CloudLink;

struct CloudUser {
    std::string userId;
    std::string displayName;
};

/// What an identity provider handed out, for the backend to verify.
struct Credential {
    std::string provider;  ///< One of Cloud::Provider.
    std::string token;
    std::string rawNonce = {};
};

/// Who is signed in. A sign-in lasts for this run; its tokens stay in memory and are renewed unnoticed.
class Authentication {
public:
    explicit Authentication(CloudLink& link) : link(link) {}

    std::optional<CloudUser> CurrentUser() const;

    /// A sign-in replaces the current user when it succeeds. One that a sign-out or a later sign-in overtakes is
    /// canceled and changes nothing.
    Task<CloudUser> SignInAnonymously();
    /// With the "accessToken" from the function "generateAccessToken".
    Task<CloudUser> SignInWithCustomToken(const std::string& token);
    /// Makes an account for an identity that has none.
    Task<CloudUser> SignInWithCredential(const Credential& credential);
    /// Takes effect at once, even offline.
    void SignOut();

    /// These act on the current user, and fault when there is none or it has changed by the time of the answer.
    /// Linking faults with Conflict when the identity is another account's.
    Task<CloudUser> LinkWithCredential(const Credential& credential);
    Task<> UpdateDisplayName(const std::string& name);
    /// Always a new one.
    Task<std::string> GetIdToken();

    /// After a sign-in or a sign-out, and when the server has ended the session, as for a deleted account.
    Engine::Event<> StateChanged;

    // For the other cloud services.

    /// Sends a request in the name of whoever is signed in now. `service` must be a constant.
    Task<Json> Send(std::string_view service, const std::string& operation, const Json& arguments);
    /// This install's proof that a guest account is its own. Made on first use and kept in the secret store.
    static std::string InstallSecret();

private:
    struct Session {
        CloudUser user;
        std::string idToken;
        std::string refreshToken;
    };
    using SessionPtr = std::shared_ptr<Session>;

    Task<CloudUser> SignIn(const std::string& operation, const Json& arguments);
    void Become(SessionPtr next);
    Session& RequireCurrent(const SessionPtr& asked) const;
    Task<> Refresh(const SessionPtr& asked);

    CloudLink& link;
    SessionPtr session;
    /// Counts sign-ins and sign-outs; only the latest may set the user.
    int latestTurn = 0;
};

}  // namespace Platform
