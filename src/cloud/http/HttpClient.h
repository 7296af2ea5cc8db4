#pragma once

#include <chrono>
#include <memory>

#include "cloud/Protocol.h"

namespace httplib {
class Client;
}

namespace Cloud {

struct Url {
    /// Throws an Invalid failure unless `text` is an https:// address, or an http:// address of this machine.
    explicit Url(const std::string& text);

    std::string origin;  ///< Scheme, host and port.
    std::string target;  ///< Path and query; may be empty.
};

struct HttpResponse {
    int status = 0;
    std::string body;
};

/// A kept connection to one origin, for one thread. Certificates are checked against the system's store, and
/// redirects are not followed. A request without a response throws Failure, whose text never holds the target.
class HttpClient {
public:
    static constexpr std::chrono::seconds timeout{10};

    explicit HttpClient(const std::string& origin);
    ~HttpClient();

    HttpResponse Get(const std::string& target);
    HttpResponse Post(const std::string& target, const std::string& contentType, const std::string& body,
                      const std::string& bearerToken = {});
    /// From any thread: ends the request that is under way.
    void Abort();

private:
    HttpResponse Exchange(const char* method, const std::string& target, const std::string& contentType,
                          const std::string& body, const std::string& bearerToken);

    std::unique_ptr<httplib::Client> client;
};

/// The backend behind an `oaken-cloud` server.
class HttpTransport : public Transport {
public:
    explicit HttpTransport(const Url& server);

    Json Send(const Request& request) override;
    void Abort() override { client.Abort(); }

private:
    HttpClient client;
    std::string basePath;
};

}  // namespace Cloud
