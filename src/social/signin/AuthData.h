#pragma once

#include <string>
#include <variant>

#include "platform/identity/AccessToken.h"

namespace SocialServices {

struct AppleCredential {
    std::string GetFullName() const { return {}; }

    std::string UserId;
    std::string IdToken;
    std::string RawNonce;
};

/// What a provider's own sign-in gave, or the text of a token that was stored.
using ProviderResult = std::variant<std::monostate, std::string, Platform::AccessToken, AppleCredential>;

/// What one step of a sign-in hands to the next.
struct AuthData {
    bool success = false;
    ProviderResult data = {};
    /// For a guest: the account to sign in to, in place of the device's own.
    std::string guestId = {};
};

}  // namespace SocialServices
