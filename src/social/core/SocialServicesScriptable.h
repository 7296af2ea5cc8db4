#pragma once

#include <string>
#include <vector>

namespace SocialServices {

/// The social layer's settings. The game reads the two log switches; the rest serves the developers' tooling.
struct SocialServicesScriptable {
    /// From "social" in settings.json, which never holds the tooling's credentials.
    static SocialServicesScriptable Shipped();

    bool HasAccessToken() const { return !AccessToken.empty(); }
    bool AcessTokenHasExpired() const;
    /// "4m 5s", or "..." once it has expired.
    std::string AccessTokenExpiredIn() const;
    bool HasProject() const { return !ProjectId.empty(); }

    std::string ClientEmail;
    std::string CredentialFilePath;
    std::string AccessToken;
    /// In seconds since 1970.
    int AccessTokenExpiredTime = 0;
    std::string ProjectId;
    std::vector<std::string> AllProjects;
    bool EnableInfoLog = false;
    bool EnableErrorLog = false;
};

}  // namespace SocialServices
