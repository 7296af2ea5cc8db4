/*
 * Sends the sandbox accounts' requests over the link directly, not through Authentication, so they
 * do not depend on who is signed in to the cloud.
 */
#include "platform/cloud/IdentityAccounts.h"

#include "platform/cloud/CloudLink.h"

namespace Platform {
namespace {

constexpr char service[] = "identity";

}  // namespace

Task<AccessToken> IdentityAccounts::SignIn(const std::string& name, const std::string& password) {
    return link.Send(service, "identity/sign-in", {{"name", name}, {"password", password}})
        .Then([](const Json& answer) {
            // A missing "token" or "userId" throws here and becomes the task's fault.
            return AccessToken{answer.at("token"), answer.at("userId")};
        });
}

Task<Json> IdentityAccounts::Profile(const std::string& token) {
    return link.Send(service, "identity/profile", {{"token", token}});
}

}  // namespace Platform
