#pragma once

#include "platform/cloud/Task.h"
#include "platform/identity/AccessToken.h"

namespace Platform {

class CloudLink;

/// The accounts behind the identity-provider sandbox. They live in the backend, so that every device on one server
/// finds the same ones.
class IdentityAccounts {
public:
    explicit IdentityAccounts(CloudLink& link) : link(link) {}

    /// Makes the account on the name's first use. A wrong password faults with Denied and a sentence for the player.
    Task<AccessToken> SignIn(const std::string& name, const std::string& password);
    /// A map with "id" and "name".
    Task<Json> Profile(const std::string& token);

private:
    CloudLink& link;
};

}  // namespace Platform
