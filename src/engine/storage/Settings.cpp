/*
 * Answers reads from a map in memory and records the key of each change, so that Commit writes
 * only those keys through SettingsFile. After a successful write Commit runs the actions that were
 * waiting for it; after a failed one it keeps both the keys and the actions. In either case it
 * then has Storage raise its problems.
 */
#include "engine/storage/Settings.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/storage/SettingsFile.h"
#include "engine/storage/Storage.h"
#include "engine/storage/Stores.h"

namespace Engine::Settings {
namespace {

struct State {
    SettingsFile::Values values;
    // Keys set or deleted since the last successful write. One that is listed here but absent from
    // `values` is deleted from the file.
    SettingsFile::Keys changed;
    std::vector<Action> awaitingCommit;
    // Empty while no folder is open; WriteChanges then clears the changed keys as if they had been
    // written.
    std::optional<SettingsFile> file;
    bool isFailing = false;
} state;

template <class Type>
const Type* Find(std::string_view key) {
    // The map's transparent comparison finds a string_view without building a string. The type
    // must match exactly: an int 3 read through GetFloat gives the fallback, not 3.0.
    const auto found = state.values.find(key);
    return found == state.values.end() ? nullptr : std::get_if<Type>(&found->second);
}

bool WriteChanges() {
    // Having nothing to write counts as success, so waiting actions still run.
    if (state.changed.empty()) return true;
    // Waiting for the disk would cost frames, so it is done only when somebody is about to be told "done".
    const bool waitForDisk = !state.awaitingCommit.empty();
    try {
        if (state.file) state.file->Write(state.values, state.changed, waitForDisk);
    } catch (const std::exception& error) {
        if (!std::exchange(state.isFailing, true)) {
            Storage::Report(
                fmt::format("Your progress cannot be saved ({}). The game will keep trying.", error.what()));
        }
        // Leaving before the clear keeps the changed keys for the next Commit.
        return false;
    }
    state.changed.clear();
    state.isFailing = false;
    return true;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* const value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* const value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* const value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<Value> Get(std::string_view key) {
    const auto found = state.values.find(key);
    return found == state.values.end() ? std::nullopt : std::optional(found->second);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Set(std::string_view key, Value value) {
    const auto found = state.values.find(key);
    // Setting an equal value costs no write. The type is part of the comparison, so a float 1
    // replaces an int 1, and a NaN differs even from itself and is written each time.
    if (found != state.values.end() && found->second == value) return;
    state.values.insert_or_assign(std::string(key), std::move(value));
    state.changed.emplace(key);
}

int AddInt(std::string_view key, int amount, int fallback) {
    // A missing key with fallback 10 and amount 5 stores 15. A value of another type also counts
    // as the fallback and is replaced by the int.
    const int sum = SaturatingAdd(GetInt(key, fallback), amount);
    SetInt(key, sum);
    return sum;
}

bool Has(std::string_view key) {
    return state.values.contains(key);
}

void Delete(std::string_view key) {
    if (state.values.erase(std::string(key)) > 0) state.changed.emplace(key);
}

void DeleteAll() {
    // Keys returns a copy, so Delete can erase from the map during the loop.
    for (const std::string& key : Keys()) Delete(key);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : state.values) keys.push_back(key);
    return keys;
}

void AfterCommit(Action action) {
    state.awaitingCommit.push_back(std::move(action));
}

void Commit() {
    if (WriteChanges()) {
        // An action may call AfterCommit again. That goes into the fresh list and waits for a
        // later Commit, which lets SecretStore retry its save without looping here.
        for (const Action& action : std::exchange(state.awaitingCommit, {})) Guarded(action);
    }
    // Coming after the write, this also raises a failure that the write has just reported.
    Storage::RaiseProblems();
}

void Open(const std::filesystem::path& folder) {
    // Only `values` is replaced, so changes and actions from before would carry over;
    // Storage::Open closes the settings first to prevent that.
    state.values = state.file.emplace(folder / "settings.db").Read();
}

void Close() {
    // Whoever still waits may be gone by now. An outside service that was not told "done" asks again on the next run.
    WriteChanges();
    // This also destroys the SettingsFile and its database connection, before Storage releases the
    // folder lock.
    state = {};
}

}  // namespace Engine::Settings
