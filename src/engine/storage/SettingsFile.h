#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "common/Database.h"
#include "engine/storage/Settings.h"

namespace Engine {

/// The database behind the stored settings. When it turns out damaged it is set aside and a new one is begun;
/// every other failure throws.
class SettingsFile {
public:
    using Values = std::map<std::string, Settings::Value, std::less<>>;
    using Keys = std::set<std::string>;

    explicit SettingsFile(std::filesystem::path path) : path(std::move(path)) {}

    /// All of the values or, from a damaged file, none: a part of them could be half of a trade.
    Values Read();
    /// Makes the file agree with `values` on the `changed` keys, in one transaction.
    void Write(const Values& values, const Keys& changed, bool waitForDisk);

private:
    Sql::Database& Connection();
    Values ReadRows();
    void WriteRows(const Values& values, const Keys& changed, bool waitForDisk);
    void SetAside();

    std::filesystem::path path;
    std::optional<Sql::Database> database;
    /// The file was begun anew and has yet to get the values that did not change.
    bool isIncomplete = false;
};

}  // namespace Engine
