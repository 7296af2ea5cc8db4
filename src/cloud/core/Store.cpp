#include "cloud/core/Store.h"

namespace Cloud {

Store::Store(const std::filesystem::path& file) : database(file, Sql::Database::Durability::SurvivesPowerLoss) {
    // Up to 64 MiB of pages stay in memory, and so does what a single request needs in order to roll back.
    database.Execute("PRAGMA cache_size = -65536; PRAGMA temp_store = MEMORY");
}

void Store::Transact(const std::function<void(Sql::Database&)>& work) {
    ++queued;
    std::unique_lock lock(mutex);
    --queued;

    if (!batch) batch.emplace(database);
    const std::shared_future<void> committed = batch->committed;
    const std::exception_ptr failure = RunAlone(work);
    // The last in the queue commits for all. Nobody can queue again before that, so a batch always ends.
    if (queued == 0 || !database.IsInTransaction()) CommitBatch();
    lock.unlock();

    committed.wait();
    if (failure) std::rethrow_exception(failure);
    committed.get();
}

std::exception_ptr Store::RunAlone(const std::function<void(Sql::Database&)>& work) {
    try {
        Sql::Transaction own(database);
        work(database);
        own.Commit();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

void Store::CommitBatch() {
    try {
        batch->transaction.Commit();
        batch->outcome.set_value();
    } catch (...) {
        batch->outcome.set_exception(std::current_exception());
    }
    batch.reset();
}

}  // namespace Cloud
