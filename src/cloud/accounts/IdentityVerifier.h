#pragma once

#include <string>

namespace Cloud {

/// Finds out whom an identity provider's token stands for. It is called outside any transaction and from several
/// threads at once, so a real provider's verifier may take its time on the network.
class IdentityVerifier {
public:
    virtual ~IdentityVerifier() = default;

    /// The player's id at the provider. Throws an Unauthenticated failure for a token that the provider does not
    /// vouch for. `nonce` is empty for providers that use none.
    virtual std::string Verify(const std::string& token, const std::string& nonce) = 0;
};

/// A player at a provider, as a verifier confirmed it.
struct Identity {
    std::string provider;
    std::string providerId;
};

}  // namespace Cloud
