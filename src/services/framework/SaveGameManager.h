#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/framework/ISaveData.h"
#include "services/framework/Singleton.h"

namespace AFramework {

/// Keeps named records in two files, each with a backup of its previous version. The files are scrambled with the
/// device's id, so on another device they read as empty. Failures go to the log. Main thread only.
class SaveGameManager final : public Singleton<SaveGameManager> {
public:
    static constexpr char MANDATORY_SAVE_NAME[] = "mwovjtpamcjaytifnhyqlbprths";
    static constexpr char OPTIONAL_SAVE_NAME[] = "nalgowuthvnapqyewngoapwvz";

    /// Replaces a record of the same name. The record must live as long as Save and Load are called.
    void RegisterMandatoryData(const std::string& name, ISaveData& data);
    void RegisterOptionalData(const std::string& name, ISaveData& data);

    /// Writes each chosen file in which a record has changed. After a failure the records still count as changed.
    void Save(bool mandatory = true, bool optional = true, bool hasBackup = true);
    /// Hands every record its text: from the file, from the backup when the file is missing or damaged, or else "".
    void Load(bool mandatory = true, bool optional = true);
    /// Deletes both files and forgets every record.
    void DeleteAll();

    /// The old file stays as it is until the new one is whole on the disk.
    static bool SaveToFile(const std::string& fileName, std::string data, bool hasBackup);
    /// The unscrambled bytes of the file, or of its backup when it is missing.
    static std::optional<std::string> LoadFromFile(const std::string& fileName);
    static bool DeleteSave(const std::string& fileName);

    /// Scrambles, and unscrambles again. Throws when the device has no id.
    static void SimpleEncrypt(std::string& data);
    /// These two give "" when they fail.
    static std::string StringToEncryptBase64(std::string text);
    static std::string EncryptBase64ToString(const std::string& text);

private:
    /// In the order of registration.
    using Registry = std::vector<std::pair<std::string, ISaveData*>>;

    static void Register(Registry& registry, const std::string& name, ISaveData& data);
    static void SaveRegistry(const Registry& registry, const std::string& fileName, bool hasBackup);
    static void LoadRegistry(const Registry& registry, const std::string& fileName);

    Registry mMandatory;
    Registry mOptional;

    // The records are objects of a run's scenes, which end with it.
    static const bool forgotten;
};

}  // namespace AFramework
