/*
 * Answers share requests without making a link, and finds a caller's source file on disk. The two
 * parts share no state.
 */
#include "social/share/ShareManager.h"

#include <fmt/format.h>

#include <filesystem>

#include "social/core/Logger.h"
#include "social/signin/LoginManager.h"

namespace SocialServices::Share {

std::optional<std::string> ShareConfig::ResolvePluginFile(std::source_location caller) {
    try {
        // The path is the one recorded at compile time, so it may not exist on this machine.
        // exists() can throw on a file system error, which is logged and then answered like a
        // missing file.
        if (std::filesystem::exists(caller.file_name())) return caller.file_name();
    } catch (const std::exception& error) {
        Logger::LogError(fmt::format("ResolvePluginFile: {}", error.what()));
    }
    return std::nullopt;
}

void ShareManager::GenerateLink(const std::string&, const std::string&,
                                std::function<void(std::optional<std::string>)> callback) {
    if (!LoginManager::IsLoggedIn()) Logger::LogError("GenerateLink: sign in to the cloud first.");
    if (callback) callback(std::nullopt);
}

}  // namespace SocialServices::Share
