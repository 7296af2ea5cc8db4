/*
 * Decides which requests are let in, runs them on the backend and turns every outcome into a
 * status with a JSON body. A connection calls Screen once the headers are read, so a refused
 * request costs no body, and Respond once the body is there. Respond relies on that order, because
 * Run cuts the operation's name out of a path that Screen has checked.
 */
#include "cloud/http/Routes.h"

#include <zlib.h>

namespace Cloud::Routes {
namespace {

constexpr std::size_t maxPathBytes = 128;
constexpr std::string_view operationPrefix = "/v1/";

// The Status doubles as the HTTP code, and HttpTransport reads both it and the error text back
// into a Failure.
Answer Refusal(Status status, const std::string& message) {
    return {static_cast<int>(status), JsonRead::Dump({{"error", message}})};
}

std::string PathOf(const Head& head) {
    return head.target.substr(0, head.target.find('?'));
}

/// A compressed body is measured once it is inflated, so that a small one cannot unpack into a huge one.
std::string Inflate(const std::string& body) {
    z_stream stream{};
    // 32 more window bits read a gzip or a zlib header, whichever it is.
    Require(inflateInit2(&stream, 15 + 32) == Z_OK, Status::Internal, "Cannot inflate.");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
    stream.avail_in = static_cast<uInt>(body.size());
    // The spare byte tells a body of exactly the limit, which still fits, from a larger one, which
    // fills it.
    std::string inflated(maxRequestBytes + 1, '\0');
    stream.next_out = reinterpret_cast<Bytef*>(inflated.data());
    stream.avail_out = static_cast<uInt>(inflated.size());
    const int result = inflate(&stream, Z_FINISH);
    inflated.resize(stream.total_out);
    // Released before the checks below, since they may throw.
    inflateEnd(&stream);
    // Size is judged first: output cut off at the limit has not reached Z_STREAM_END either, and
    // would otherwise be reported as Invalid.
    Require(inflated.size() <= maxRequestBytes, Status::TooLarge, "The data is too large.");
    Require(result == Z_STREAM_END, Status::Invalid, "The request could not be read.");
    return inflated;
}

std::string Decoded(const Head& head, const std::string& body) {
    if (head.contentEncoding.empty() || head.contentEncoding == "identity") return body;
    Require(head.contentEncoding == "gzip" || head.contentEncoding == "deflate", Status::Invalid,
            "The request could not be read.");
    return Inflate(body);
}

// A missing or different scheme gives an empty token, not a refusal; the backend gets the request
// either way.
std::string BearerToken(const Head& head) {
    constexpr std::string_view scheme = "Bearer ";
    return head.authorization.starts_with(scheme) ? head.authorization.substr(scheme.size()) : std::string();
}

Json Run(Transport& backend, const Head& head, const std::string& body) {
    const std::string path = PathOf(head);
    if (head.method == "GET" && path == "/health") return {{"status", "ok"}};
    if (head.method == "GET" && path == "/json") return backend.Send({.operation = "address", .address = head.address});
    Require(head.method == "POST", Status::NotFound, "There is no such operation.");
    // For /v1/push the operation is push.
    return backend.Send({path.substr(operationPrefix.size()), Decoded(head, body), BearerToken(head), head.address});
}

}  // namespace

std::optional<Answer> Screen(const Head& head) {
    const std::string path = PathOf(head);
    const bool isOperation = head.method == "POST" && path.starts_with(operationPrefix);
    // A GET passes with any path of allowed length; Run refuses the unknown ones.
    if (path.size() > maxPathBytes || !(isOperation || head.method == "GET"))
        return Refusal(Status::NotFound, "There is no such operation.");
    if (head.contentType.starts_with("multipart/form-data")) return Refusal(Status::Invalid, "The data is not JSON.");
    return std::nullopt;
}

// A Failure's text reaches the client, while other exceptions are answered with a fixed sentence
// that reveals no details.
Answer Respond(Transport& backend, const Head& head, const std::string& body) {
    try {
        return {200, JsonRead::Dump(Run(backend, head, body))};
    } catch (const Failure& failure) {
        return Refusal(failure.status, failure.what());
    } catch (const std::exception&) {
        return Refusal(Status::Internal, "The server could not do that.");
    }
}

}  // namespace Cloud::Routes
