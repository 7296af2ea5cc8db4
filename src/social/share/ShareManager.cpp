#include "social/share/ShareManager.h"

#include "social/core/Logger.h"
#include "social/signin/LoginManager.h"

namespace SocialServices::Share {

void ShareManager::GenerateLink(const std::string&, const std::string&,
                                std::function<void(std::optional<std::string>)> callback) {
    if (!LoginManager::IsLoggedIn()) Logger::LogError("GenerateLink: sign in to the cloud first.");
    if (callback) callback(std::nullopt);
}

}  // namespace SocialServices::Share
