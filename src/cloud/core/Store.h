#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <mutex>

#include "common/Database.h"

namespace Cloud {

/// The backend's database, shared by all threads. Transactions run one after the other, but those that queue up
/// meanwhile share one write to the disk, so a crowd is not limited by how often the disk can sync.
class Store {
public:
    explicit Store(const std::filesystem::path& file);

    /// Runs `work` all or nothing, and returns only when it, and everything it saw, is on the disk.
    void Transact(const std::function<void(Sql::Database&)>& work);

private:
    struct Batch {
        explicit Batch(Sql::Database& database) : transaction(database) {}

        Sql::Transaction transaction;
        std::promise<void> outcome;
        std::shared_future<void> committed = outcome.get_future().share();
    };

    std::exception_ptr RunAlone(const std::function<void(Sql::Database&)>& work);
    void CommitBatch();

    std::mutex mutex;
    std::atomic<int> queued = 0;
    Sql::Database database;
    std::optional<Batch> batch;
};

}  // namespace Cloud
