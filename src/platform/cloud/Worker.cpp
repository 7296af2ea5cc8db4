/*
 * Runs posted jobs one at a time on a single thread; a job's result or exception reaches the
 * poster through the future that Post returns.
 */
#include "platform/cloud/Worker.h"

namespace Platform {

Worker::~Worker() {
    constexpr std::chrono::seconds grace{2};
    std::unique_lock lock(mutex);
    isStopping = true;
    lock.unlock();
    changed.notify_one();
    if (thread.wait_for(grace) == std::future_status::ready) return;

    // Emptying the queue first makes the job that abort ends the last one, since Run then finds
    // nothing and returns. The futures of dropped jobs report a broken promise.
    lock.lock();
    jobs.clear();
    lock.unlock();
    abort();
    thread.wait();
}

std::future<Json> Worker::Post(std::function<Json()> job) {
    const std::lock_guard lock(mutex);
    changed.notify_one();
    return jobs.emplace_back(std::move(job)).get_future();
}

void Worker::Run() {
    for (;;) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return isStopping || !jobs.empty(); });
        if (jobs.empty()) return;
        auto job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
    }
}

}  // namespace Platform
