#include "social/signin/SignInConst.h"

#include <array>

#include "engine/core/TextForms.h"

namespace SocialServices {

std::string NameOf(SignInType type) {
    constexpr std::array names = {"Anonymous", "Guest", "Facebook", "Apple"};
    return names.at(std::size_t(type));
}

namespace SignInConst {

const std::map<SignInType, std::string> SignInUserKeys = {
    {SignInType::Anonymous, "anonymousUserId"},
    {SignInType::Guest, "guestUserId"},
    {SignInType::Facebook, "facebookUserId"},
    {SignInType::Apple, "appleUserId"},
};

std::string StoredKey(std::string_view item) {
    return PLAYER_PREFS_PREFIX + std::string(item);
}

std::optional<SignInType> ConvertToSignInType(std::string_view text) {
    for (const auto& [type, field] : SignInUserKeys) {
        if (text == NameOf(type) || Engine::TextForms::ParseInt(text) == int(type)) return type;
    }
    return std::nullopt;
}

}  // namespace SignInConst
}  // namespace SocialServices
