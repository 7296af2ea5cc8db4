#pragma once

#include <array>
#include <filesystem>

#include "platform/cloud/Task.h"

namespace SocialServices::GUI {

// The fields of these three are named as in RFC 7519 and RFC 6749.

struct JwtHeader {
    std::string typ = "JWT";
    std::string alg = "RS256";
};

struct JwtClaimSet {
    std::string iss;
    std::string scope;
    std::string aud;
    int iat = 0;
    int exp = 0;
};

struct JwtAuthResult {
    std::string access_token;
    int expires_in = 0;
};

/// Gets the developers' tooling a bearer token for a service account (RFC 7523). The game does not use it, and its
/// two settings belong to the developer's machine.
struct JwtTokenMaker {
    /// Throws when the file cannot be read.
    static std::string LoadJsonFile(const std::filesystem::path& path);
    /// Now and an hour on, in seconds since 1970.
    static std::array<int, 2> GetExpiryAndIssueDate();

    /// `scope` is a list separated by blanks. Throws when the PKCS#12 key file does not open; an answer without a token
    /// is a fault.
    Platform::Task<JwtAuthResult> GetAccessToken(const std::string& clientIdEmail,
                                                 const std::filesystem::path& keyFilePath,
                                                 const std::string& scope) const;

    std::string tokenEndpoint;
    std::string keyFilePassword;
};

}  // namespace SocialServices::GUI
