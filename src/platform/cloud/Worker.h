#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "common/Json.h"

namespace Platform {

/// A thread that runs jobs in the order in which they were posted.
class Worker {
public:
    /// `abort` is called, from the main thread, to end a job that still runs when the game will wait no longer.
    explicit Worker(std::function<void()> abort) : abort(std::move(abort)) {}
    /// Gives what is queued a moment to finish, since a last save may be among it.
    ~Worker();

    std::future<Json> Post(std::function<Json()> job);

private:
    void Run();

    std::function<void()> abort;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::packaged_task<Json()>> jobs;
    bool isStopping = false;
    std::future<void> thread = std::async(std::launch::async, [this] { Run(); });
};

}  // namespace Platform
