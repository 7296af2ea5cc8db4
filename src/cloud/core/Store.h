#pragma once

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "common/Database.h"

namespace Cloud {

/// The backend's database, behind a thread of its own. Transactions run one after the other, but those that queued up
/// together share one write to the disk, so a crowd is not limited by how often the disk can sync.
class Store {
public:
    using Work = std::function<void(Sql::Database&)>;

    explicit Store(const std::filesystem::path& file);

    /// From any thread. Runs `work` all or nothing, and returns only when it, and everything it saw, is on the disk.
    void Transact(const Work& work);

private:
    struct Job {
        const Work* work = nullptr;
        std::promise<void> done;
        std::exception_ptr failure;
    };

    void Serve(std::stop_token stop);
    void RunTogether(std::vector<Job>& jobs);
    void RunAlone(Job& job);

    Sql::Database database;
    std::mutex mutex;
    std::condition_variable_any hasJobs;
    std::vector<Job> queue;
    std::jthread thread{[this](std::stop_token stop) { Serve(stop); }};
};

}  // namespace Cloud
