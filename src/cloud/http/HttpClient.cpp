/*
 * Checks and splits server addresses, and sends blocking HTTP requests over a kept connection. A
 * Url's origin opens the client, and its target becomes the base path of HttpTransport, which
 * posts each backend request there as JSON. Get and Post both go through Exchange, which returns
 * whatever status arrives and throws only when no complete response does. Send then turns anything
 * but a 200 with a JSON object into a Failure.
 */
#include "cloud/http/HttpClient.h"

#include <fmt/format.h>
#include <httplib.h>

#include <csignal>
#include <regex>

namespace Cloud {
namespace {

constexpr std::chrono::seconds connectTimeout{3};
constexpr std::size_t maxResponseBytes = 8 << 20;
constexpr std::size_t maxUrlBytes = 2048;
constexpr int statusOk = 200;

Failure FailureOf(const HttpResponse& response, const Json& body) {
    // Anything else comes from something between us and the server, and must not pass for the server's refusal.
    if (!body.is_object() || !body.contains("error") || !body["error"].is_string())
        return {Status::Unavailable, fmt::format("Unexpected answer from the server (HTTP {}).", response.status)};
    return {static_cast<Status>(response.status), body["error"].get<std::string>()};
}

}  // namespace

Url::Url(const std::string& text) {
    // Group 1 is the origin, 2 the scheme, 3 the host and 4 the target: https, host:8443 and /base
    // give an origin that ends in 8443 and the target /base. A query is accepted only after a
    // slash.
    static const std::regex form(R"(((https?)://([A-Za-z0-9.-]+|\[[0-9A-Fa-f:]+\])(?::\d{1,5})?)(/[!-~]*)?)");
    static const std::regex loopback(R"(localhost|127(\.\d{1,3}){3}|\[::1\])");
    std::smatch parts;
    Require(text.size() <= maxUrlBytes && std::regex_match(text, parts, form), Status::Invalid,
            "The address must look like https://host[:port][/path].");
    Require(parts[2] == "https" || std::regex_match(parts[3].str(), loopback), Status::Invalid,
            "Plain http:// is accepted for this machine only; use https://.");
    origin = parts[1];
    target = parts[4];
}

HttpClient::HttpClient(const std::string& origin) : client(std::make_unique<httplib::Client>(origin)) {
    // Writing to a server that has just died must fail the request, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
    // The target goes out as given, so escapes it already holds are not encoded twice.
    client->set_url_encode(false);
    client->set_connection_timeout(connectTimeout);
    client->set_read_timeout(timeout);
    client->set_write_timeout(timeout);
}

HttpClient::~HttpClient() = default;

HttpResponse HttpClient::Get(const std::string& target) {
    return Exchange("GET", target, {}, {}, {});
}

HttpResponse HttpClient::Post(const std::string& target, const std::string& contentType, const std::string& body,
                              const std::string& bearerToken) {
    return Exchange("POST", target, contentType, body, bearerToken);
}

void HttpClient::Abort() {
    client->stop();
}

HttpResponse HttpClient::Exchange(const char* method, const std::string& target, const std::string& contentType,
                                  const std::string& body, const std::string& bearerToken) {
    httplib::Request request;
    request.method = method;
    request.path = target.empty() ? "/" : target;
    request.body = body;
    if (!contentType.empty()) request.set_header("Content-Type", contentType);
    if (!bearerToken.empty()) request.set_header("Authorization", "Bearer " + bearerToken);

    std::string received;
    // The read timeout starts anew with each read, so a trickling answer could outlast it. This
    // deadline covers the whole exchange: pieces after 9 and 18 seconds pass the read timeout, but
    // the second ends the request.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const auto isLate = [deadline] { return std::chrono::steady_clock::now() >= deadline; };
    // Returning false cancels the request, which then has no result and ends in the throw below.
    request.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
        received.append(data, size);
        return received.size() <= maxResponseBytes && !isLate();
    };

    const httplib::Result result = client->send(request);
    if (result) return {result->status, std::move(received)};
    throw Failure(isLate() ? Status::TimedOut : Status::Unavailable,
                  fmt::format("No answer from the server ({}).", httplib::to_string(result.error())));
}

// Trailing slashes are dropped: /base/ gives /base/v1/. For an empty target or a lone slash, npos
// + 1 wraps to 0, which leaves /v1/.
HttpTransport::HttpTransport(const Url& server)
    : client(server.origin), basePath(server.target.substr(0, server.target.find_last_not_of('/') + 1) + "/v1/") {}

Json HttpTransport::Send(const Request& request) {
    const HttpResponse response =
        client.Post(basePath + request.operation, "application/json", request.body, request.token);
    // A body that is not JSON becomes null, which FailureOf reports as Unavailable.
    Json body = JsonRead::Parse(response.body).value_or(nullptr);
    if (response.status != statusOk || !body.is_object()) throw FailureOf(response, body);
    return body;
}

}  // namespace Cloud
