#pragma once

#include "platform/cloud/CloudOptions.h"
#include "platform/cloud/Task.h"
#include "platform/cloud/Worker.h"

namespace Cloud {
class HttpClient;
}

namespace Platform {

class CloudLink;

struct WebResponse {
    bool IsHttpError() const { return status >= 400; }

    int status = 0;
    std::string body;
};

/// Plain web requests: https://, or http:// to this machine. Any response is a success, whatever its status. A fault
/// is a network error or a bad address, and its text never holds the address, which may carry a key.
class WebRequests {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    WebRequests(CloudLink& link, const CloudOptions& options);

    /// An address that is only a path goes to our own backend, which answers "/json" with the caller's address in
    /// "query" and an empty "countryCode". Outside text in `url` must be escaped already.
    Task<WebResponse> Get(const std::string& url);
    /// Escapes the fields itself.
    Task<WebResponse> PostForm(const std::string& url, const Form& fields);

private:
    Task<WebResponse> Exchange(const std::string& url, std::optional<std::string> formBody);
    void Abort();

    CloudLink& link;
    std::string serverUrl;
    std::mutex clientMutex;
    std::shared_ptr<Cloud::HttpClient> client;
    /// Its own, so that a slow outside host cannot hold up a cloud save.
    Worker worker{[this] { Abort(); }};
};

}  // namespace Platform
