#pragma once

#include "cloud/accounts/IdentityVerifier.h"
#include "cloud/core/Arguments.h"
#include "cloud/core/RateLimiter.h"
#include "cloud/core/Store.h"

namespace Cloud {

/// A small identity provider of our own: a name and a password, and the account is made on first use. Its accounts
/// are not the game's, and outlive them as a real provider's would.
class SandboxIdentities : public IdentityVerifier {
public:
    /// A new name counts towards the daily number of accounts that its address may make.
    SandboxIdentities(Store& store, std::function<std::int64_t()> clock, Rate guessesPerName, int newAccountsPerAddress)
        : store(store),
          clock(std::move(clock)),
          guesses(guessesPerName),
          newAccountsPerAddress(newAccountsPerAddress) {}

    Json SignIn(const Arguments& arguments, const std::string& address);
    Json Profile(const Arguments& arguments);
    std::string Verify(const std::string& token, const std::string& nonce) override;

private:
    struct Account {
        std::string id;
        std::string passwordHash;
    };

    std::optional<Account> Find(const std::string& name);

    Store& store;
    std::function<std::int64_t()> clock;
    RateLimiter guesses;
    const int newAccountsPerAddress;
};

}  // namespace Cloud
