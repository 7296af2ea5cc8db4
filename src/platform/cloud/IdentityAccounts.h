#pragma once

#include "platform/cloud/Task.h"

namespace Platform {

class CloudLink;

struct IdentityToken {
    std::string token;   ///< Goes into a Credential.
    std::string userId;  ///< The player's id at the provider.
};

/// The accounts behind the identity-provider sandbox. They live in the backend, so that every device on one server
/// finds the same ones.
class IdentityAccounts {
public:
    explicit IdentityAccounts(CloudLink& link) : link(link) {}

    /// Makes the account on the name's first use. A wrong password faults with Denied and a sentence for the player.
    Task<IdentityToken> SignIn(const std::string& name, const std::string& password);
    /// A map with "id" and "name".
    Task<Json> Profile(const std::string& token);

private:
    CloudLink& link;
};

}  // namespace Platform
