#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "cloud/Protocol.h"

namespace Cloud {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;  ///< 0 takes any free one.
    /// PEM files. With both, the server speaks TLS only.
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
    /// From a request's first byte to its last. A client that takes longer is cut off, so a slow one holds nothing for
    /// long; the game itself gives up on a request after ten seconds.
    std::chrono::seconds requestTimeout{10};
};

/// Serves a backend over HTTP for as long as it lives. Its threads wait on every connection at once, so slow and idle
/// clients hold no thread and cost only memory, which is bounded per connection.
class HttpServer {
public:
    /// Throws when the port or the certificate cannot be used.
    HttpServer(Transport& backend, const ServerOptions& options);
    /// Answers the requests that the backend is working on, then stops.
    ~HttpServer();

    /// What a game passes to `--cloud`.
    const std::string& Address() const { return address; }

    class Network;

private:
    std::unique_ptr<Network> network;
    std::string address;
};

}  // namespace Cloud
