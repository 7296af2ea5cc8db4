/*
 * Fills the settings from the shipped JSON and works out how long an access token still lasts.
 * Shipped sets three fields and leaves the rest at their defaults, so its result has no access
 * token.
 */
#include "social/core/SocialServicesScriptable.h"

#include <fmt/core.h>

#include "common/JsonRead.h"
#include "engine/resources/Assets.h"
#include "social/signin/Utils.h"

namespace SocialServices {

SocialServicesScriptable SocialServicesScriptable::Shipped() {
    const Json& shipped = Engine::Assets::Setting("social");
    SocialServicesScriptable settings;
    settings.ProjectId = JsonRead::String(shipped, "projectId");
    settings.EnableInfoLog = JsonRead::Bool(shipped, "enableInfoLog");
    settings.EnableErrorLog = JsonRead::Bool(shipped, "enableErrorLog");
    return settings;
}

bool SocialServicesScriptable::AcessTokenHasExpired() const {
    return Utils::CurrentTime() >= AccessTokenExpiredTime;
}

std::string SocialServicesScriptable::AccessTokenExpiredIn() const {
    const std::int64_t seconds = AccessTokenExpiredTime - Utils::CurrentTime();
    // With 245 seconds left, 245 / 60 gives 4 and 245 % 60 gives 5. Hours are not split off: 3600
    // seconds read "60m 0s".
    return seconds > 0 ? fmt::format("{}m {}s", seconds / 60, seconds % 60) : "...";
}

}  // namespace SocialServices
