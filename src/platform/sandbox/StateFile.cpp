/*
 * Holds the state in memory, reads it from the file once at construction and writes the whole of
 * it back at every change.
 */
#include "platform/sandbox/StateFile.h"

#include "common/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "engine/system/Files.h"

namespace Platform {

using namespace Engine;

StateFile::StateFile(std::string_view service) : file(Storage::Folder() / fmt::format("sandbox-{}.json", service)) {
    // Without a storage folder the path is a bare file name; the state then lives in memory only.
    if (!file.has_parent_path()) return;
    try {
        const auto stored = JsonRead::Parse(Files::Read(file).value_or(""));
        if (stored && stored->is_object()) state = *stored;
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
}

const Json& StateFile::Get(std::string_view key) const {
    return JsonRead::Member(state, key);
}

void StateFile::Set(const std::string& key, Json value) {
    SetAll(Json::object({{key, std::move(value)}}));
}

void StateFile::SetAll(const Json& values) {
    // Only the keys in `values` are replaced. This must come before the write, which dumps the
    // whole state.
    state.update(values);
    try {
        if (file.has_parent_path()) Files::WriteAtomically(file, JsonRead::Dump(state));
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace Platform
