#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Sql {

/// What every failing call here throws.
class Error : public std::runtime_error {
public:
    enum class Kind {
        Corrupt,  ///< The file is damaged or is no database. Trying again will not help.
        Full,     ///< No room on the disk. The transaction was rolled back and can be tried again.
        Busy,     ///< Another connection holds the lock.
        Other,
    };

    Error(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}

    Kind kind;
};

/// Binds as bytes; a plain string binds as text.
struct Blob {
    std::string_view bytes;
};

enum class Type { Null, Integer, Real, Text, Blob };

/// One run of a statement. It must not outlive its database. Columns count from 0.
class [[nodiscard]] Statement {
public:
    /// Binds the next `?`.
    void Bind(std::integral auto value) { BindInteger(static_cast<std::int64_t>(value)); }
    void Bind(double value);
    void Bind(std::string_view text);
    void Bind(Blob blob);
    void Bind(std::nullopt_t);

    /// Moves to the next row; false after the last.
    bool Next();

    Type TypeOf(int column) const;
    std::int64_t Integer(int column) const;
    double Real(int column) const;
    /// The bytes of a text or a blob.
    std::string Text(int column) const;

private:
    friend class Database;
    struct Release {
        bool isCached;
        void operator()(sqlite3_stmt* statement) const;
    };

    Statement(sqlite3_stmt* statement, bool isCached) : statement(statement, Release{isCached}) {}
    void BindInteger(std::int64_t value);
    void Check(int status) const;

    std::unique_ptr<sqlite3_stmt, Release> statement;
    int boundCount = 0;
};

/// One connection, for one thread at a time. Statements are compiled once and kept by their text, so values always
/// go in as `?` arguments.
class Database {
public:
    enum class Durability {
        SurvivesKill,  ///< A commit never waits for the disk. A power cut may lose the last ones, never half of one.
        SurvivesPowerLoss,  ///< A commit returns once it is on the disk.
    };

    /// Opens the file, or creates it readable by its owner only.
    explicit Database(const std::filesystem::path& file, Durability durability = Durability::SurvivesKill);

    /// Runs any number of statements without arguments, such as a schema.
    void Execute(const std::string& script);

    template <class... Args>
    Statement Query(std::string_view sql, const Args&... args) {
        Statement statement = Prepare(sql);
        (statement.Bind(args), ...);
        return statement;
    }

    /// Runs a statement to its end. After an INSERT, UPDATE or DELETE the result is the number of rows changed.
    template <class... Args>
    std::int64_t Run(std::string_view sql, const Args&... args) {
        for (Statement statement = Query(sql, args...); statement.Next();) {
        }
        return ChangedRows();
    }

    /// The first column of the first row, if there is one.
    template <class... Args>
    std::optional<std::int64_t> Integer(std::string_view sql, const Args&... args) {
        Statement row = Query(sql, args...);
        return row.Next() ? std::optional(row.Integer(0)) : std::nullopt;
    }

    template <class... Args>
    std::optional<std::string> Text(std::string_view sql, const Args&... args) {
        Statement row = Query(sql, args...);
        return row.Next() ? std::optional(row.Text(0)) : std::nullopt;
    }

    /// Reads the whole file, and throws a Corrupt error when any of it is damaged.
    void CheckIntegrity();

    /// False again after an error that made the database roll everything back, such as a full disk.
    bool IsInTransaction() const;

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    Statement Prepare(std::string_view sql);
    std::int64_t ChangedRows() const;

    std::unique_ptr<sqlite3, Close> connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>, std::less<>> statements;
};

/// While one lives, every allocation that SQLite makes on this thread fails, as when memory runs out. For tests.
class MemoryShortage {
public:
    MemoryShortage();
    ~MemoryShortage();
    MemoryShortage(const MemoryShortage&) = delete;
    MemoryShortage& operator=(const MemoryShortage&) = delete;
};

/// Rolls back unless it is committed. One that is opened inside another can roll back alone.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& database;
    const bool isNested;
    bool isCommitted = false;
};

}  // namespace Sql
