/*
 * Makes plain web requests for the game and answers with a status and a body. A path that starts
 * with a slash is meant for the game's own backend, over HTTP when a server is set and through the
 * link otherwise; other addresses go out directly. HTTP exchanges run on this class's own worker,
 * so a slow site does not hold up the cloud requests in the link's queue.
 */
#include "platform/cloud/WebRequests.h"

#include "cloud/http/HttpClient.h"
#include "engine/core/TextForms.h"
#include "platform/cloud/CloudLink.h"

namespace Platform {
namespace {

constexpr char service[] = "web";
constexpr int statusOk = 200;

}  // namespace

WebRequests::WebRequests(CloudLink& link, const CloudOptions& options)
    : link(link), serverUrl(options.serverUrl.substr(0, options.serverUrl.find_last_not_of('/') + 1)) {}

Task<WebResponse> WebRequests::Get(const std::string& url) {
    if (!url.starts_with('/')) return Exchange(url, std::nullopt);
    // The query holds an outside service's key, which our own backend has no use for.
    const std::string path = url.substr(0, url.find('?'));
    if (!serverUrl.empty()) return Exchange(serverUrl + path, std::nullopt);
    // The backend inside the game knows "/json" as the operation "address"; other paths are
    // operation names as they stand.
    return link.Send(service, path == "/json" ? "address" : path).Then([](const Json& answer) {
        return WebResponse{statusOk, JsonRead::Dump(answer)};
    });
}

Task<WebResponse> WebRequests::PostForm(const std::string& url, const Form& fields) {
    using namespace Engine::TextForms;
    std::vector<std::string> pairs;
    // Escaped before joining, or an "&" inside a value would begin a new field.
    for (const auto& [name, value] : fields) pairs.push_back(EscapeUrl(name) + "=" + EscapeUrl(value));
    return Exchange(url, Join(pairs, "&"));
}

Task<WebResponse> WebRequests::Exchange(const std::string& url, std::optional<std::string> formBody) {
    const auto job = [this, url, formBody]() -> Json {
        // Parsed inside the job, so that a bad address comes back as a fault of the task and is
        // not thrown at the caller.
        const Cloud::Url address(url);
        const auto opened = std::make_shared<Cloud::HttpClient>(address.origin);
        {
            // Held only while the pointer is swapped. Held during the exchange, it would make
            // Abort wait for the very request it is to stop.
            const std::lock_guard lock(clientMutex);
            client = opened;
        }
        const Cloud::HttpResponse response =
            formBody ? opened->Post(address.target, "application/x-www-form-urlencoded", *formBody)
                     : opened->Get(address.target);
        return {{"status", response.status}, {"body", response.body}};
    };
    return link.Run(service, worker, job).Then([](const Json& response) {
        return WebResponse{response.at("status"), response.at("body")};
    });
}

void WebRequests::Abort() {
    const std::lock_guard lock(clientMutex);
    // There is no client before the first exchange has started.
    if (client) client->Abort();
}

}  // namespace Platform
