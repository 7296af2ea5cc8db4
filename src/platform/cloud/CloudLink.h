#pragma once

#include <list>

#include "platform/cloud/CloudOptions.h"
#include "platform/cloud/Task.h"
#include "platform/cloud/Worker.h"

namespace Platform {

class LocalBackend;

/// What the cloud services share: it carries their requests off the main thread, in order, and their answers back.
/// Here they meet the device's reachability and the sandbox switchboard, on which `service` is their name.
class CloudLink {
public:
    explicit CloudLink(const CloudOptions& options);

    /// Cannot fail.
    Task<> NextFrame();
    /// Gets the backend ready, which needs no network.
    Task<Json> Prepare(std::string_view service);
    Task<Json> Send(std::string_view service, const std::string& operation, const Json& arguments = Json::object(),
                    const std::string& token = {});
    /// Runs any other blocking request. The job must own all that it uses.
    Task<Json> Run(std::string_view service, Worker& on, std::function<Json()> job);

    void WaitForAnswers() const;
    /// Completes the tasks whose answers are in, in the order of their requests.
    void Deliver();

private:
    struct Pending {
        std::future<Json> answer;
        double dueTime = 0;
        Promise<Json> promise;
    };

    Task<Json> Start(std::string_view service, Worker& on, std::function<Json()> job);
    Task<Json> Expect(std::future<Json> answer, double delay);
    Task<Json> Fail(const TaskError& error, double delay);

    std::shared_ptr<LocalBackend> local;
    std::shared_ptr<Cloud::Transport> transport;
    std::list<Pending> pending;
    Worker worker{[this] { transport->Abort(); }};
};

}  // namespace Platform
