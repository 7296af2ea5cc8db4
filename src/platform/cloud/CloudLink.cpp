/*
 * Carries blocking requests to a worker and brings their answers back as tasks on the main thread.
 * A request passes the online check and the sandbox outcome, is posted to a worker, and waits in
 * `pending` as a future with a due time. Deliver later settles its promise. Failures decided up
 * front take the same path, so the caller has its task in hand before the fault arrives.
 */
#include "platform/cloud/CloudLink.h"

#include "cloud/http/HttpClient.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/system/Device.h"
#include "platform/cloud/LocalBackend.h"
#include "platform/sandbox/Outcomes.h"

namespace Platform {
namespace {

using Cloud::Status;
using Outcomes::Outcome;

constexpr auto timeout = Cloud::HttpClient::timeout;
constexpr char timedOut[] = "The request timed out.";

double Now() {
    return Engine::Time::Elapsed(Engine::Clock::Real);
}

}  // namespace

CloudLink::CloudLink(const CloudOptions& options) {
    if (options.serverUrl.empty()) {
        transport = local = std::make_shared<LocalBackend>(options.dataFolder);
    } else {
        transport = std::make_shared<Cloud::HttpTransport>(Cloud::Url(options.serverUrl));
    }
}

Task<> CloudLink::NextFrame() {
    std::promise<Json> answer;
    answer.set_value(nullptr);
    return Expect(answer.get_future(), 0).WithoutResult();
}

Task<Json> CloudLink::Prepare(std::string_view service) {
    // Goes to Start and not through Run, which would refuse it while the device is offline.
    return Start(service, worker, [this] {
        if (local) local->Open();
        return Json();
    });
}

Task<Json> CloudLink::Send(std::string_view service, const std::string& operation, const Json& arguments,
                           const std::string& token) {
    const Cloud::Request request{operation, JsonRead::Dump(arguments), token};
    // The clock is read here, when the request is made, and travels with the job. A request that
    // waits in the queue is thus still carried out at its own time.
    return Run(service, worker, [this, request, time = Engine::WallClock::UtcNow().UnixSeconds()] {
        if (local) local->SetTime(time);
        return transport->Send(request);
    });
}

Task<Json> CloudLink::Run(std::string_view service, Worker& on, std::function<Json()> job) {
    if (!Engine::Device::IsOnline()) return Fail({Status::Unavailable, "The device is offline."}, 0);
    return Start(service, on, std::move(job));
}

Task<Json> CloudLink::Start(std::string_view service, Worker& on, std::function<Json()> job) {
    const Outcome outcome = Outcomes::Of(service);
    if (outcome == Outcome::Fail) return Fail({Status::Unavailable, "The service is not available."}, 0);
    // No job is posted: the fault is ready now, and only its due time holds it back.
    if (outcome == Outcome::Silent) return Fail({Status::TimedOut, timedOut}, timeout.count());

    // Behind a server that hangs, the requests in the queue must not each wait out a time-out of their own.
    auto answer = on.Post([job = std::move(job), deadline = std::chrono::steady_clock::now() + timeout] {
        // The deadline counts from the posting and is checked only as the job starts. A job that
        // starts just before it still runs to its own end.
        Cloud::Require(std::chrono::steady_clock::now() < deadline, Status::TimedOut, timedOut);
        return job();
    });
    // A slow service does its work without delay; only the delivery is late.
    return Expect(std::move(answer), outcome == Outcome::Slow ? Outcomes::slowSeconds : 0);
}

Task<Json> CloudLink::Expect(std::future<Json> answer, double delay) {
    pending.push_back({std::move(answer), Now() + delay});
    return pending.back().promise.GetTask();
}

Task<Json> CloudLink::Fail(const TaskError& error, double delay) {
    std::promise<Json> answer;
    answer.set_exception(std::make_exception_ptr(error));
    return Expect(answer.get_future(), delay);
}

void CloudLink::WaitForAnswers() const {
    // Waits for the futures, not for the due times, so a delayed answer may stay pending after
    // this returns.
    for (const Pending& request : pending) request.answer.wait();
}

void CloudLink::Deliver() {
    // Taken out first: a continuation may make new requests, and those belong to a later frame.
    std::list<Pending> due;
    for (auto request = pending.begin(); request != pending.end();) {
        const auto current = request++;
        // Both conditions must hold. With a delay of 2, a request made at 10.0 is handed over from
        // 12.0 on, even if its answer came at 10.1, and later requests may overtake it. The
        // iterator has already moved on, because splice takes the current node out of this list.
        if (current->dueTime <= Now() && current->answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            due.splice(due.end(), pending, current);
    }
    // A job's exception is rethrown by get() inside Settle, which turns it into the task's fault.
    for (Pending& request : due) request.promise.Settle([&] { return request.answer.get(); });
}

}  // namespace Platform
