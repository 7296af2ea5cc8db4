#pragma once

#include <optional>

#include "engine/scene/Singleton.h"
#include "social/signin/AuthData.h"

namespace SocialServices {

/// This provider is switched off in this build: every sign-in ends at once, with no credential.
class AppleManager final : public Engine::Singleton<AppleManager> {
public:
    /// A nonce from the secure random source. Throws std::invalid_argument unless the length is positive.
    static std::string GenerateRandomString(int length);
    /// In lower-case hexadecimal.
    static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

    void SignIn(const std::function<void(const std::optional<AppleCredential>&)>& callback) { callback(std::nullopt); }

private:
    void Start() override;
};

}  // namespace SocialServices
