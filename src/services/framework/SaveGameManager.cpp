/*
 * Keeps two registries of named records and moves each to and from its own JSON file. Saving
 * gathers the records' texts into the parallel arrays "_keys" and "_values", scrambles the dump
 * and renames it into place; loading undoes these steps and hands each record its text by name.
 * Load therefore reaches just the records registered before it. File and scrambling steps run
 * inside Attempt, which turns their exceptions into a log line and false.
 */
#include "services/framework/SaveGameManager.h"

#include "common/Crypto.h"
#include "common/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/system/Files.h"
#include "services/framework/Utility.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace AFramework {
namespace {

using Texts = std::map<std::string, std::string>;

std::string BackupOf(const std::string& fileName) {
    return "_" + fileName;
}

fs::path PathOf(const std::string& fileName) {
    return Utility::GetSavePath() + fileName;
}

bool Attempt(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Error("SaveGameManager: {}", error.what());
        return false;
    }
}

/// Empty unless the file or its backup is there and holds records.
std::optional<Texts> ReadRecords(const std::string& fileName) {
    const auto bytes = SaveGameManager::LoadFromFile(fileName);
    if (!bytes) return std::nullopt;
    const Json file = JsonRead::Parse(*bytes).value_or(nullptr);
    const Json& names = JsonRead::Member(file, "_keys");
    if (!names.is_array()) {
        Log::Error("SaveGameManager: {} is damaged, or comes from another device.", fileName);
        return std::nullopt;
    }

    const Json& values = JsonRead::Array(file, "_values");
    Texts texts;
    // Pairs names with values by index, up to the shorter array: three names and two values give
    // at most two records. A name that occurs twice keeps its later text.
    for (std::size_t i = 0; i < std::min(names.size(), values.size()); ++i) {
        if (names[i].is_string() && values[i].is_string()) texts[names[i]] = values[i];
    }
    return texts;
}

}  // namespace

const bool SaveGameManager::forgotten = Engine::RunStatics::Register([] {
    I().mMandatory.clear();
    I().mOptional.clear();
});

void SaveGameManager::RegisterMandatoryData(const std::string& name, ISaveData& data) {
    Register(mMandatory, name, data);
}

void SaveGameManager::RegisterOptionalData(const std::string& name, ISaveData& data) {
    Register(mOptional, name, data);
}

void SaveGameManager::Register(Registry& registry, const std::string& name, ISaveData& data) {
    const auto known = std::ranges::find(registry, name, &Registry::value_type::first);
    if (known == registry.end()) {
        registry.emplace_back(name, &data);
    } else {
        // The entry keeps its place, so the order in the file and in loading does not change.
        known->second = &data;
    }
}

void SaveGameManager::Save(bool mandatory, bool optional, bool hasBackup) {
    // Each file has its own Attempt, so a GetData that throws for one does not keep the other from
    // being saved.
    if (mandatory) Attempt([&] { SaveRegistry(mMandatory, MANDATORY_SAVE_NAME, hasBackup); });
    if (optional) Attempt([&] { SaveRegistry(mOptional, OPTIONAL_SAVE_NAME, hasBackup); });
}

void SaveGameManager::Load(bool mandatory, bool optional) {
    if (mandatory) LoadRegistry(mMandatory, MANDATORY_SAVE_NAME);
    if (optional) LoadRegistry(mOptional, OPTIONAL_SAVE_NAME);
}

void SaveGameManager::SaveRegistry(const Registry& registry, const std::string& fileName, bool hasBackup) {
    // One changed record is enough to rewrite the whole file, since a registry shares it. An empty
    // registry writes nothing.
    if (std::ranges::none_of(registry, [](const auto& entry) { return entry.second->DataChanged; })) return;

    Json file;
    for (const auto& [name, record] : registry) {
        file["_keys"].push_back(name);
        file["_values"].push_back(JsonRead::Dump(record->GetData()));
    }
    // A damaged file must not take the place of a good backup.
    if (!SaveToFile(fileName, JsonRead::Dump(file), hasBackup && ReadRecords(fileName))) return;
    for (const auto& [name, record] : registry) record->DataChanged = false;
}

void SaveGameManager::LoadRegistry(const Registry& registry, const std::string& fileName) {
    std::optional<Texts> texts = ReadRecords(fileName);
    // LoadFromFile already covers a missing file; this second read is for one that is there but
    // damaged.
    if (!texts) texts = ReadRecords(BackupOf(fileName)).value_or(Texts());
    // Walks a copy, because a SetData that registers a record could otherwise move the vector
    // under the loop. A name that the file lacks gets "" from operator[].
    for (const auto& [name, record] : Registry(registry)) record->SetData((*texts)[name]);
}

bool SaveGameManager::SaveToFile(const std::string& fileName, std::string data, bool hasBackup) {
    return Attempt([&] {
        // Comes first, so that a device without an id fails before the disk is touched.
        SimpleEncrypt(data);
        const fs::path file = PathOf(fileName);
        const fs::path fresh = PathOf(fileName + ".next");
        Files::WriteAtomically(fresh, data);
        // If the program stops between these two renames, "x" is missing but "_x" is there, and
        // LoadFromFile falls back to it.
        if (hasBackup && fs::exists(file)) fs::rename(file, PathOf(BackupOf(fileName)));
        fs::rename(fresh, file);
    });
}

std::optional<std::string> SaveGameManager::LoadFromFile(const std::string& fileName) {
    std::optional<std::string> data;
    const bool succeeded = Attempt([&] {
        data = Files::Read(PathOf(fileName));
        if (!data) data = Files::Read(PathOf(BackupOf(fileName)));
        if (data) SimpleEncrypt(*data);
    });
    // If unscrambling failed, data still holds the scrambled bytes, which must not be returned.
    return succeeded ? data : std::nullopt;
}

bool SaveGameManager::DeleteSave(const std::string& fileName) {
    return Attempt([&] {
        fs::remove(PathOf(fileName));
        fs::remove(PathOf(BackupOf(fileName)));
    });
}

void SaveGameManager::DeleteAll() {
    DeleteSave(MANDATORY_SAVE_NAME);
    DeleteSave(OPTIONAL_SAVE_NAME);
    mMandatory.clear();
    mOptional.clear();
}

void SaveGameManager::SimpleEncrypt(std::string& data) {
    const std::string& key = Utility::GetUDID();
    // An empty key would make the index below a remainder by zero.
    if (key.empty()) throw std::runtime_error("The device has no id to scramble with.");
    // XOR with the repeating key undoes itself: 0x41 with key byte 0x61 gives 0x20, and 0x20 with
    // 0x61 gives 0x41 again.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] ^= key[i % key.size()];
}

std::string SaveGameManager::StringToEncryptBase64(std::string text) {
    return Attempt([&] { SimpleEncrypt(text); }) ? Crypto::Base64(text) : "";
}

std::string SaveGameManager::EncryptBase64ToString(const std::string& text) {
    std::optional<std::string> data = Crypto::FromBase64(text);
    if (!data) Log::Error("SaveGameManager: the text is not Base64.");
    return data && Attempt([&] { SimpleEncrypt(*data); }) ? *data : "";
}

}  // namespace AFramework
