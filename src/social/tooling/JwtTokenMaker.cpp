#include "social/tooling/JwtTokenMaker.h"

#include "common/Crypto.h"
#include "engine/core/Numbers.h"
#include "engine/system/Files.h"
#include "platform/cloud/CloudConnection.h"
#include "social/signin/Utils.h"

namespace SocialServices::GUI {

namespace {

constexpr int tokenLifeSeconds = 60 * 60;
constexpr char grantType[] = "urn:ietf:params:oauth:grant-type:jwt-bearer";

// Members in the order of the fields.
std::string Segment(const JwtHeader& header) {
    return Crypto::Base64Url(Json{{"typ", header.typ}, {"alg", header.alg}}.dump());
}

std::string Segment(const JwtClaimSet& claims) {
    const Json record = {
        {"iss", claims.iss}, {"scope", claims.scope}, {"aud", claims.aud}, {"iat", claims.iat}, {"exp", claims.exp}};
    return Crypto::Base64Url(record.dump());
}

JwtAuthResult ReadAnswer(const Platform::WebResponse& response) {
    const Json answer = JsonRead::Parse(response.body).value_or(nullptr);
    const JwtAuthResult result{JsonRead::String(answer, "access_token"), JsonRead::Int(answer, "expires_in")};
    Cloud::Require(!response.IsHttpError() && !result.access_token.empty(), Cloud::Status::Denied,
                   fmt::format("The token endpoint gave no token (status {}).", response.status));
    return result;
}

}  // namespace

std::string JwtTokenMaker::LoadJsonFile(const std::filesystem::path& path) {
    if (auto bytes = Engine::Files::Read(path)) return std::move(*bytes);
    throw std::runtime_error("There is no file " + path.string());
}

std::array<int, 2> JwtTokenMaker::GetExpiryAndIssueDate() {
    const std::int64_t now = Utils::CurrentTime();
    return {Engine::Narrow(now), Engine::Narrow(now + tokenLifeSeconds)};
}

Platform::Task<JwtAuthResult> JwtTokenMaker::GetAccessToken(const std::string& clientIdEmail,
                                                            const std::filesystem::path& keyFilePath,
                                                            const std::string& scope) const {
    const auto [issued, expiry] = GetExpiryAndIssueDate();
    const std::string content =
        Segment(JwtHeader()) + "." + Segment(JwtClaimSet{clientIdEmail, scope, tokenEndpoint, issued, expiry});
    const std::string signature = Crypto::SignRs256(LoadJsonFile(keyFilePath), keyFilePassword, content);
    const Platform::WebRequests::Form grant = {{"grant_type", grantType},
                                               {"assertion", content + "." + Crypto::Base64Url(signature)}};
    return Platform::CloudConnection::Instance().Web().PostForm(tokenEndpoint, grant).Then(ReadAnswer);
}

}  // namespace SocialServices::GUI
