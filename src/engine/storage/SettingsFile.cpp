#include "engine/storage/SettingsFile.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <limits>

#include "engine/core/Numbers.h"
#include "engine/storage/Storage.h"
#include "engine/system/Files.h"

namespace Engine {
namespace {

Settings::Value ValueIn(const Sql::Statement& row, int column) {
    switch (row.TypeOf(column)) {
        case Sql::Type::Integer: return Narrow(row.Integer(column));
        case Sql::Type::Real: return float(row.Real(column));
        // This is how the database keeps a float that is not a number.
        case Sql::Type::Null: return std::numeric_limits<float>::quiet_NaN();
        default: return row.Text(column);
    }
}

/// SQLite opens a file whose header asks for a later writer than itself as read-only, and says so only at the first
/// write. Every file that this game writes has 1 or 2 there, so a larger number is damage.
bool HasWritableHeader(const std::filesystem::path& path) {
    constexpr std::string_view magic{"SQLite format 3\0", 16};
    std::array<char, 19> header{};
    std::ifstream(path, std::ios::binary).read(header.data(), header.size());
    return std::string_view(header.data(), magic.size()) != magic || static_cast<unsigned char>(header[18]) <= 2;
}

void Put(Sql::Database& database, const std::string& key, const Settings::Value& value) {
    std::visit([&](const auto& typed) { database.Run("REPLACE INTO settings VALUES (?, ?)", key, typed); }, value);
}

}  // namespace

SettingsFile::Values SettingsFile::Read() {
    try {
        return ReadRows();
    } catch (const Sql::Error& error) {
        if (error.kind != Sql::Error::Kind::Corrupt) throw;
    }
    SetAside();
    return ReadRows();
}

void SettingsFile::Write(const Values& values, const Keys& changed, bool waitForDisk) {
    try {
        return WriteRows(values, changed, waitForDisk);
    } catch (const Sql::Error& error) {
        if (error.kind != Sql::Error::Kind::Corrupt) throw;
    }
    SetAside();
    WriteRows(values, changed, waitForDisk);
}

Sql::Database& SettingsFile::Connection() {
    if (!database) {
        if (!HasWritableHeader(path))
            throw Sql::Error(Sql::Error::Kind::Corrupt, "The settings file cannot be written.");
        Sql::Database opened(path);
        opened.Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        // Only the file can be at fault when its table has other columns than those made here.
        if (opened.Text("SELECT group_concat(name) FROM pragma_table_info('settings')") != "key,value")
            throw Sql::Error(Sql::Error::Kind::Corrupt, "The settings table has other columns.");
        database = std::move(opened);
    }
    return *database;
}

SettingsFile::Values SettingsFile::ReadRows() {
    Connection().CheckIntegrity();
    Values values;
    for (auto row = Connection().Query("SELECT key, value FROM settings"); row.Next();) {
        values.emplace(row.Text(0), ValueIn(row, 1));
    }
    return values;
}

void SettingsFile::WriteRows(const Values& values, const Keys& changed, bool waitForDisk) {
    Sql::Database& connection = Connection();
    connection.Execute(waitForDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    Sql::Transaction transaction(connection);
    if (isIncomplete) {
        for (const auto& [key, value] : values) Put(connection, key, value);
    }
    for (const std::string& key : changed) {
        if (const auto found = values.find(key); found != values.end()) {
            Put(connection, key, found->second);
        } else {
            connection.Run("DELETE FROM settings WHERE key = ?", key);
        }
    }
    transaction.Commit();
    isIncomplete = false;
}

void SettingsFile::SetAside() {
    database.reset();
    const std::filesystem::path aside = Files::SetAside(path);
    isIncomplete = true;
    // The journal belongs to the old file, and would damage the new one.
    std::error_code ignored;
    for (const char* const suffix : {"-wal", "-shm"}) {
        std::filesystem::rename(path.string() + suffix, aside.string() + suffix, ignored);
    }
    Storage::Report(fmt::format("The saved game was damaged. It has been kept as {}, and a new one begun.",
                                aside.filename().string()));
}

}  // namespace Engine
