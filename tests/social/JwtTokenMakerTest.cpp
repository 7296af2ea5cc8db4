/*
 * Checks how a signed JWT grant is exchanged for an access token, against a small HTTP server on
 * the loopback address. The fixture makes a fresh key pair with the openssl command, the token
 * maker signs with the private half, and openssl checks the signature with the public half. The
 * server runs on its own thread, takes one connection and keeps the raw request, which the test
 * takes apart after the answer has arrived.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "common/Crypto.h"
#include "engine/core/TextForms.h"
#include "social/tooling/JwtTokenMaker.h"
#include "support/ServicesPlay.h"

using namespace Engine;
using SocialServices::GUI::JwtTokenMaker;
using testing::StartsWith;

namespace {

/// A token endpoint on this machine that answers one request with a fixed reply, and keeps what it was sent.
class OneShotEndpoint {
public:
    OneShotEndpoint(int status, std::string reply) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        // Port 0 lets the system choose a free port, so parallel runs do not collide. The number
        // is known only after bind, which is why getsockname reads it back before the url is
        // built.
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener, 1);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        url = fmt::format("http://127.0.0.1:{}/token", ntohs(address.sin_port));
        // Started last, when the socket already listens, so a client may connect before the thread
        // reaches accept. The thread holds this, so the object must stay where it is.
        serving = std::thread([this, status, reply = std::move(reply)] { Serve(status, reply); });
    }

    ~OneShotEndpoint() {
        // Wakes a thread still blocked in accept when no request ever came; accept then fails and
        // Serve returns. The descriptor is closed after the join, so the thread cannot use a
        // number that has been given out again.
        shutdown(listener, SHUT_RDWR);
        serving.join();
        close(listener);
    }

    /// The form fields of the request, once it has been answered.
    std::map<std::string, std::string> Fields() {
        // Joining makes the request complete before it is read, and blocks if none was sent. The
        // empty thread put in its place gives the destructor something to join, as joining a
        // finished std::thread object twice throws.
        serving.join();
        serving = std::thread([] {});
        std::map<std::string, std::string> fields;
        const std::string body = request.substr(request.find("\r\n\r\n") + 4);
        for (const std::string& pair : TextForms::Split(body, '&')) {
            const auto equals = pair.find('=');
            // Cuts at the first equals sign, so "a=b=c" gives "b=c" for "a". Values stay
            // URL-escaped.
            fields[pair.substr(0, equals)] = pair.substr(equals + 1);
        }
        return fields;
    }

    std::string url;
    std::string request;

private:
    void Serve(int status, const std::string& reply) {
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0) return;
        char buffer[4096];
        // TCP may deliver the request in pieces. The length test counts only once the blank line
        // is there: with headers ending at byte 120 and a Content-Length of 300, reading goes on
        // to byte 420.
        while (request.find("\r\n\r\n") == std::string::npos || request.size() < HeaderEnd() + BodyLength()) {
            const ssize_t read = recv(connection, buffer, sizeof buffer, 0);
            if (read <= 0) break;
            request.append(buffer, std::size_t(read));
        }
        const std::string answer = fmt::format(
            "HTTP/1.1 {} X\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
            status, reply.size(), reply);
        send(connection, answer.data(), answer.size(), 0);
        close(connection);
    }

    std::size_t HeaderEnd() const { return request.find("\r\n\r\n") + 4; }
    std::size_t BodyLength() const {
        const auto at = request.find("Content-Length: ");
        // Skips the 16 characters of the header's name, colon and blank; stoul stops at the line's
        // end. The search minds case, so the client must spell the header this way.
        return at == std::string::npos ? 0 : std::stoul(request.substr(at + 16));
    }

    int listener = -1;
    std::thread serving;
};

class TokenMaker : public ServicesPlay {
protected:
    TokenMaker() {
        const std::string script = fmt::format(
            "cd '{}' && openssl genrsa -out key.pem 2048 2>/dev/null && openssl rsa -in key.pem -pubout -out "
            "public.pem "
            "2>/dev/null && openssl pkcs12 -export -nocerts -inkey key.pem -passout pass:notasecret -out key.p12",
            folder.Path().string());
        // The commands are chained, so a failure in any of them shows here. EXPECT is used because
        // ASSERT macros cannot return from a constructor.
        EXPECT_EQ(std::system(script.c_str()), 0);
    }

    Platform::Task<SocialServices::GUI::JwtAuthResult> Ask(const OneShotEndpoint& endpoint) {
        const JwtTokenMaker maker{.tokenEndpoint = endpoint.url, .keyFilePassword = "notasecret"};
        auto task = maker.GetAccessToken("tool@project.example", folder.Path() / "key.p12", "read write");
        // Waits before returning, so the local maker outlives the work. The task comes back
        // finished, whether it succeeded or faulted.
        WaitUntil([&] { return task.IsCompleted(); });
        return task;
    }

    /// Whether OpenSSL finds `signature` to be the key's over `content`.
    bool Verifies(const std::string& content, const std::string& signature) {
        // Each temporary stream is closed at the end of its statement, so both files are complete
        // before openssl reads them.
        std::ofstream(folder.Path() / "content", std::ios::binary) << content;
        std::ofstream(folder.Path() / "signature", std::ios::binary) << signature;
        const std::string script = fmt::format(
            "cd '{}' && openssl dgst -sha256 -verify public.pem -signature signature content >/dev/null 2>&1",
            folder.Path().string());
        return std::system(script.c_str()) == 0;
    }
};

TEST_F(TokenMaker, SendsASignedGrantAndReadsTheTokenFromTheAnswer) {
    OneShotEndpoint endpoint(200, R"({"access_token":"ya29.granted","expires_in":3599,"token_type":"Bearer"})");
    const auto answer = Ask(endpoint);
    ASSERT_TRUE(answer.Succeeded());
    EXPECT_EQ(answer.Result().access_token, "ya29.granted");
    EXPECT_EQ(answer.Result().expires_in, 3599);

    EXPECT_THAT(endpoint.request, StartsWith("POST /token "));
    const auto fields = endpoint.Fields();
    EXPECT_EQ(fields.at("grant_type"), TextForms::EscapeUrl("urn:ietf:params:oauth:grant-type:jwt-bearer"));
    const std::vector<std::string> parts = TextForms::Split(fields.at("assertion"), '.');
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(Json::parse(*Crypto::FromBase64(parts[0])), Json::parse(R"({"typ":"JWT","alg":"RS256"})"));
    const Json claims = Json::parse(*Crypto::FromBase64(parts[1]));
    EXPECT_EQ(claims["iss"], "tool@project.example");
    EXPECT_EQ(claims["scope"], "read write");
    EXPECT_EQ(claims["aud"], endpoint.url);
    EXPECT_EQ(claims["exp"].get<int>() - claims["iat"].get<int>(), 3600);
    // The signature covers the encoded header and claims joined by a dot, not their decoded text.
    // One added blank must break it, which also proves that the check can fail.
    EXPECT_TRUE(Verifies(parts[0] + "." + parts[1], *Crypto::FromBase64(parts[2])));
    EXPECT_FALSE(Verifies(parts[0] + "." + parts[1] + " ", *Crypto::FromBase64(parts[2])));
}

TEST_F(TokenMaker, ARefusalOrAnAnswerWithoutATokenIsAFault) {
    for (const auto& [status, reply] :
         {std::pair{400, R"({"error":"invalid_grant"})"}, {200, R"({"expires_in":60})"}, {200, "not json"}}) {
        // Each endpoint serves a single request, so every case needs its own.
        OneShotEndpoint endpoint(status, reply);
        EXPECT_TRUE(Ask(endpoint).IsFaulted()) << reply;
    }
}

TEST_F(TokenMaker, AKeyFileThatDoesNotOpenIsRefusedBeforeAnythingIsSent) {
    OneShotEndpoint endpoint(200, R"({"access_token":"never"})");
    const JwtTokenMaker wrongPassword{.tokenEndpoint = endpoint.url, .keyFilePassword = "guess"};
    // A key that cannot be opened throws from the call itself and not through the task, so callers
    // must handle both ways of failing.
    EXPECT_THROW(wrongPassword.GetAccessToken("tool@project.example", folder.Path() / "key.p12", "read"),
                 std::runtime_error);
    EXPECT_THROW(JwtTokenMaker::LoadJsonFile(folder.Path() / "missing.json"), std::runtime_error);
    const auto [issued, expiry] = JwtTokenMaker::GetExpiryAndIssueDate();
    EXPECT_EQ(expiry - issued, 3600);
}

}  // namespace
