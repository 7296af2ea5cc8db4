#include "cloud/core/Store.h"

#include <utility>

namespace Cloud {

Store::Store(const std::filesystem::path& file) : database(file, Sql::Database::Durability::SurvivesPowerLoss) {
    // Up to 64 MiB of pages stay in memory, and so does what a single request needs in order to roll back.
    database.Execute("PRAGMA cache_size = -65536; PRAGMA temp_store = MEMORY");
}

void Store::Transact(const Work& work) {
    std::unique_lock lock(mutex);
    std::future<void> done = queue.emplace_back(Job{&work}).done.get_future();
    lock.unlock();
    hasJobs.notify_one();
    done.get();
}

void Store::Serve(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (hasJobs.wait(lock, stop, [this] { return !queue.empty(); })) {
        std::vector<Job> jobs = std::exchange(queue, {});
        lock.unlock();
        RunTogether(jobs);
        for (Job& job : jobs) job.failure ? job.done.set_exception(job.failure) : job.done.set_value();
        lock.lock();
    }
}

void Store::RunTogether(std::vector<Job>& jobs) {
    try {
        Sql::Transaction all(database);
        for (Job& job : jobs) RunAlone(job);
        all.Commit();
    } catch (...) {
        for (Job& job : jobs) job.failure = std::current_exception();
    }
}

void Store::RunAlone(Job& job) {
    try {
        Sql::Transaction own(database);
        (*job.work)(database);
        own.Commit();
    } catch (...) {
        // A full disk takes the others' work down with it.
        if (!database.IsInTransaction()) throw;
        job.failure = std::current_exception();
    }
}

}  // namespace Cloud
