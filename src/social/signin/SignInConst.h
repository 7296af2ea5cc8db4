#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace SocialServices {

enum class SignInType { Anonymous, Guest, Facebook, Apple };

/// As the enumerator is spelled, which is also its stored form.
std::string NameOf(SignInType type);

namespace SignInConst {

inline constexpr char PLAYER_PREFS_PREFIX[] = "SocialServices_";
inline constexpr char PLAYER_PREFS_LAST_SIGN_IN_KEY[] = "LastSignInType";
inline constexpr char PLAYER_PREFS_LAST_CLOUD_USER_ID[] = "LastFirebaseUserId";

/// The field of the user document that holds each type's id.
extern const std::map<SignInType, std::string> SignInUserKeys;

/// The key under which an item of the sign-in state is stored.
std::string StoredKey(std::string_view item);
/// From a type's exact name or its number.
std::optional<SignInType> ConvertToSignInType(std::string_view text);

}  // namespace SignInConst
}  // namespace SocialServices
