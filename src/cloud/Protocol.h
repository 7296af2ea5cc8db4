#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/JsonRead.h"

/// What the backend and its clients agree on. docs/cloud.md lists the operations.
namespace Cloud {

/// Why a request failed. The numbers are the HTTP statuses that carry them.
enum class Status {
    Invalid = 400,
    Unauthenticated = 401,  ///< The token is missing, unknown or expired.
    Denied = 403,
    NotFound = 404,
    Conflict = 409,
    TooLarge = 413,
    TooFast = 429,
    Internal = 500,
    Unavailable = 503,  ///< Offline, or no server answered.
    TimedOut = 504,
};

class Failure : public std::runtime_error {
public:
    Failure(Status status, const std::string& message) : std::runtime_error(message), status(status) {}

    /// The same request may well succeed later; the other failures are refusals.
    bool IsTemporary() const { return status >= Status::TooFast; }

    Status status;
};

inline void Require(bool condition, Status otherwise, std::string_view message) {
    if (!condition) throw Failure(otherwise, std::string(message));
}

inline constexpr std::size_t maxRequestBytes = 128 * 1024;

struct Request {
    std::string operation;
    std::string body = "{}";  ///< The arguments, as a JSON object.
    std::string token;        ///< The id token of the signed-in player, if any.
    std::string address = "127.0.0.1";
};

/// A way to the backend.
class Transport {
public:
    virtual ~Transport() = default;

    /// Blocks until the answer, which is a JSON object. Throws Failure.
    virtual Json Send(const Request& request) = 0;
    /// From any thread: makes a Send that is waiting for the network give up.
    virtual void Abort() {}
};

/// The identity providers. A user document keeps a provider's id for the player in the field `<provider>UserId`.
namespace Provider {
inline constexpr char facebook[] = "facebook";
inline constexpr char apple[] = "apple";
}  // namespace Provider

}  // namespace Cloud
