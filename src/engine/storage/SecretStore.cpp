/*
 * Keeps named secrets in a map in memory and rewrites the whole map, encrypted, whenever one
 * changes. Open fills the map; Set and Delete alter it and call Save. A save that fails leaves the
 * change in memory and queues itself with Settings::AfterCommit for another try.
 */
#include "engine/storage/SecretStore.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "common/Crypto.h"
#include "common/Json.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Storage.h"
#include "engine/storage/Stores.h"
#include "engine/system/Files.h"

namespace Engine::SecretStore {
namespace {

constexpr const char* keyFile = "secrets.key";
constexpr const char* secretsFile = "secrets.bin";

using Secrets = std::map<std::string, std::string>;

struct State {
    Secrets secrets;
    std::filesystem::path folder;
    /// Empty until there is a first secret to keep.
    std::string key;
    // True from a failed save until the next one that succeeds.
    bool isFailing = false;
} state;

void WriteFiles() {
    // The key reaches the disk before anything is sealed with it, so the secrets file never
    // depends on a key that was not stored. If that write throws, state.key stays empty and the
    // next try makes another key.
    if (state.key.empty()) {
        const std::string key = Crypto::RandomBytes(Crypto::keySize);
        Files::WriteAtomically(state.folder / keyFile, key);
        state.key = key;
    }
    // Unlike JSON text, CBOR carries any bytes.
    std::string plain;
    Json::to_cbor(state.secrets, plain);
    Files::WriteAtomically(state.folder / secretsFile, Crypto::Seal(state.key, plain));
}

bool TrySave() {
    try {
        // With no folder open there is nothing to write, and the save counts as done.
        if (!state.folder.empty()) WriteFiles();
        state.isFailing = false;
    } catch (const std::exception& error) {
        // Only the first failure in a row is reported; a success in between arms the report again.
        if (!std::exchange(state.isFailing, true)) {
            Storage::Report(fmt::format("Your sign-in cannot be saved ({}). The game will keep trying.", error.what()));
        }
    }
    return !state.isFailing;
}

void Save() {
    if (!TrySave()) Settings::AfterCommit(Save);
}

}  // namespace

std::optional<std::string> Get(std::string_view name) {
    const auto found = state.secrets.find(std::string(name));
    return found == state.secrets.end() ? std::nullopt : std::optional(found->second);
}

void Set(std::string_view name, std::string_view value) {
    // A missing name equals no value, so even an empty value is stored under a new name.
    if (Get(name) == value) return;
    state.secrets[std::string(name)] = value;
    Save();
}

bool Has(std::string_view name) {
    return Get(name).has_value();
}

void Delete(std::string_view name) {
    if (state.secrets.erase(std::string(name)) > 0) Save();
}

void Open(const std::filesystem::path& folder) {
    state.folder = folder;
    const auto sealed = Files::Read(folder / secretsFile);
    // With no secrets file the key stays empty, and the first save makes a new one.
    if (!sealed) return;

    const auto key = Files::Read(folder / keyFile);
    // A key that is missing or of the wrong length is treated like a failed decryption: all three
    // lead to the files being set aside.
    const auto plain = key && key->size() == Crypto::keySize ? Crypto::Open(*key, *sealed) : std::nullopt;
    if (plain) {
        state.key = *key;
        state.secrets = Json::from_cbor(*plain).get<Secrets>();
        return;
    }
    const std::filesystem::path aside = Files::SetAside(folder / secretsFile);
    // The next save writes a new key, which would replace the one that the kept file was sealed
    // with.
    if (key) Files::SetAside(folder / keyFile);
    Storage::Report(fmt::format("The saved sign-in was damaged and has been kept as {}. Please sign in again.",
                                aside.filename().string()));
}

void Close() {
    // Storage closes the settings first, which drops any queued retry, so this is the last try.
    // The memory is cleared whether or not it succeeds.
    if (state.isFailing) TrySave();
    state = {};
}

}  // namespace Engine::SecretStore
