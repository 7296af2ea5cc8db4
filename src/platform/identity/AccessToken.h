#pragma once

#include <string>

namespace Platform {

/// An identity provider's proof of who the player is.
struct AccessToken {
    std::string token;   ///< Goes into a Credential.
    std::string userId;  ///< The player's id at the provider.
};

}  // namespace Platform
