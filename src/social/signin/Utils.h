#pragma once

#include <cstdint>
#include <memory>

#include "social/signin/SignInConst.h"

namespace SocialServices {

class ILoginProvider;

/// A provider's tokens, by name.
using LoginItems = std::map<std::string, std::string>;

/// How the player signed in last. The type and the id are stored settings; the items live in the secret store.
struct LoginRecord {
    /// Always there in a record that was read. When writing, none means the stored type.
    std::optional<SignInType> signInType = {};
    /// When writing, the signed-in user's id comes first, and an empty one leaves the stored id alone.
    std::string userId = {};
    LoginItems items = {};
};

namespace Utils {

/// In seconds since 1970.
std::int64_t CurrentTime();

std::optional<LoginRecord> LastLoginInfo();
/// None deletes the record, with the tokens of every provider.
void SetLastLoginInfo(const std::optional<LoginRecord>& record);

/// Null for the two types that have no provider.
std::unique_ptr<ILoginProvider> GetLoginProvider(SignInType type);

}  // namespace Utils
}  // namespace SocialServices
