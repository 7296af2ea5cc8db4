/*
 * Opens and closes the settings and the secrets together under one folder lock, and queues
 * messages for the player. Report only logs and queues; Settings::Commit calls RaiseProblems,
 * which delivers the queue to the subscribers of Problems.
 */
#include "engine/storage/Storage.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/storage/Stores.h"
#include "engine/system/Files.h"

namespace Engine::Storage {
namespace {

std::filesystem::path openFolder;
std::optional<Files::FolderLock> lock;
std::vector<std::string> untoldProblems;
const bool kept = RunStatics::Keep(untoldProblems);

}  // namespace

const std::filesystem::path& Folder() {
    return openFolder;
}

void Report(std::string message) {
    Log::Write(Log::Level::Fault, message);
    untoldProblems.push_back(std::move(message));
}

Event<std::string>& Problems() {
    static Event<std::string> problems;
    return problems;
}

void RaiseProblems() {
    // The queue is swapped out first, so a subscriber that calls Report adds to the next round and
    // does not disturb this loop.
    for (const std::string& message : std::exchange(untoldProblems, {})) Guarded([&] { Problems().Raise(message); });
}

void Open(const std::filesystem::path& folder) {
    // The copy is made before Close, which clears openFolder: the argument may be the reference
    // that Folder returns.
    const std::filesystem::path absolute = std::filesystem::absolute(folder);
    Close();
    Files::MakePrivateFolder(absolute);
    lock.emplace(absolute);
    try {
        Settings::Open(absolute);
        SecretStore::Open(absolute);
    } catch (const std::exception& error) {
        // Either store may already be open, so both are closed and the lock is released before the
        // error goes on.
        Close();
        throw std::runtime_error(fmt::format("Cannot use the saved data in {}: {}", absolute.string(), error.what()));
    }
    openFolder = absolute;
}

void Close() {
    // Both stores may still write while closing, so the lock is released after them.
    Settings::Close();
    SecretStore::Close();
    lock.reset();
    openFolder.clear();
}

}  // namespace Engine::Storage
