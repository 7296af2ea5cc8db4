#pragma once

#include "platform/cloud/Authentication.h"
#include "platform/cloud/CloudLink.h"
#include "platform/cloud/DocumentStore.h"
#include "platform/cloud/IdentityAccounts.h"
#include "platform/cloud/RemoteValues.h"
#include "platform/cloud/WebRequests.h"

namespace Platform {

/// The game's one door to the cloud. Main thread only, and nothing here ever makes that thread wait, but for Drain.
/// Every request ends: by an answer, a refusal or a time-out.
class CloudConnection {
public:
    /// Throws, with a message for the player, when the server's address is not acceptable.
    explicit CloudConnection(const CloudOptions& options);
    ~CloudConnection();

    /// The one that the app made. Throws when there is none.
    static CloudConnection& Instance();
    static bool Exists();

    /// Succeeds when the services can be used, which needs no network. A fault's text says why they cannot.
    Task<> CheckReadiness();

    RemoteValues& Remote() { return remote; }
    Authentication& Auth() { return authentication; }
    DocumentStore& Documents() { return documents; }
    IdentityAccounts& Identities() { return identities; }
    WebRequests& Web() { return web; }

    /// Calls a cloud function as the signed-in player; the result is a map. "generateAccessToken" gets the install's
    /// secret added here. When that call faults with an error that is not temporary, the guest id is not ours to use.
    Task<Json> CallFunction(const std::string& name, Json parameters = Json::object());

    // For the main loop.

    /// Between every two frames: completes tasks and serves listeners.
    void Pump();
    /// Blocks until every request in flight has its answer; the next Pump hands those over.
    void Drain();

private:
    bool isDeterministic;
    CloudLink link;
    RemoteValues remote;
    Authentication authentication{link};
    DocumentStore documents{authentication};
    IdentityAccounts identities{link};
    WebRequests web;
};

}  // namespace Platform
