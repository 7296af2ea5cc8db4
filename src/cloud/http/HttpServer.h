#pragma once

#include <filesystem>
#include <future>
#include <memory>

#include "cloud/Protocol.h"

namespace httplib {
class Server;
}

namespace Cloud {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;  ///< 0 takes any free one.
    /// PEM files. With both, the server speaks TLS only.
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
};

/// Serves a backend over HTTP from its own threads, for as long as it lives.
class HttpServer {
public:
    /// Throws when the port or the certificate cannot be used.
    HttpServer(Transport& backend, const ServerOptions& options);
    /// Answers the requests that are under way, then stops.
    ~HttpServer();

    /// What a game passes to `--cloud`.
    const std::string& Address() const { return address; }

private:
    void Route(Transport& backend);
    int Bind(const ServerOptions& options);

    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::future<void> listening;
};

}  // namespace Cloud
