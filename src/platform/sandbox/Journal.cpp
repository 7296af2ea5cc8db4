/*
 * Appends JSON entries, one to a line, to a file that is opened on the first write and renamed
 * with ".1" when the next line would take it past maxBytes.
 */
#include "platform/sandbox/Journal.h"

#include "common/JsonRead.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Storage.h"

namespace Platform {

namespace fs = std::filesystem;

Journal::Journal(std::string_view name, std::uintmax_t maxBytes)
    : file(Engine::Storage::Folder() / name), maxBytes(maxBytes) {}

void Journal::Append(Json entry) {
    // With no storage folder the path is a bare file name, and nothing is written.
    if (!file.has_parent_path()) return;
    entry["time"] = Engine::WallClock::UtcNow().IsoText();
    const std::string line = JsonRead::Dump(entry) + '\n';

    if (!stream.is_open()) Open();
    if (bytes + line.size() > maxBytes) TurnOver();
    stream << line << std::flush;
    bytes += line.size();
    // After a failed write, the next Append opens the file afresh.
    if (!stream) stream.close();
}

void Journal::Open() {
    stream.open(file, std::ios::app);
    std::error_code error;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, error);
    bytes = fs::file_size(file, error);
    if (error) bytes = 0;
}

void Journal::TurnOver() {
    stream.close();
    std::error_code error;
    fs::rename(file, fs::path(file) += ".1", error);
    // If the old file cannot be renamed it is deleted, so that the log can start again from
    // nothing.
    if (error) fs::remove(file, error);
    Open();
}

}  // namespace Platform
