#pragma once

#include <string>

#include "cloud/Protocol.h"

/// What the server answers to one request, apart from the network. docs/cloud.md lists the routes.
namespace Cloud::Routes {

/// A request line and the headers that the routes read. Names of headers are matched without regard to case by the
/// caller, so these are whatever it found.
struct Head {
    std::string method;
    std::string target;  ///< Path and query.
    std::string contentType;
    std::string contentEncoding;
    std::string authorization;
    std::string address;  ///< The client's.
};

struct Answer {
    int status = 200;
    std::string body;  ///< A JSON object.
};

/// Refuses, before a body is read, whatever no route would read.
std::optional<Answer> Screen(const Head& head);

/// Runs the request on the backend. Blocks until it is done, so it belongs on a worker thread.
Answer Respond(Transport& backend, const Head& head, const std::string& body);

}  // namespace Cloud::Routes
