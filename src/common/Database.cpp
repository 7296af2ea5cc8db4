#include "common/Database.h"

#include <sqlite3.h>

#include <cerrno>
#include <fstream>
#include <utility>

namespace Sql {
namespace {

constexpr int lockWaitMilliseconds = 2000;
constexpr std::size_t maxCachedStatements = 256;

// SQLite says "out of memory" both when an allocation fails and when a damaged file asks it for an impossible one,
// which it refuses without asking the allocator. So it allocates through these, which count the real failures.
sqlite3_mem_methods systemAllocator{};
thread_local int failedAllocations = 0;
thread_local bool isShortOfMemory = false;

void* CountedMalloc(int bytes) {
    void* memory = isShortOfMemory ? nullptr : systemAllocator.xMalloc(bytes);
    if (!memory) ++failedAllocations;
    return memory;
}

void* CountedRealloc(void* memory, int bytes) {
    void* moved = isShortOfMemory ? nullptr : systemAllocator.xRealloc(memory, bytes);
    if (!moved) ++failedAllocations;
    return moved;
}

// SQLite takes an allocator only before its first use, and only this file uses SQLite.
bool CountsAllocations() {
    static const bool installed = [] {
        if (sqlite3_config(SQLITE_CONFIG_GETMALLOC, &systemAllocator) != SQLITE_OK) return false;
        sqlite3_mem_methods counted = systemAllocator;
        counted.xMalloc = CountedMalloc;
        counted.xRealloc = CountedRealloc;
        return sqlite3_config(SQLITE_CONFIG_MALLOC, &counted) == SQLITE_OK;
    }();
    return installed;
}

Error::Kind KindOf(sqlite3* connection) {
    switch (sqlite3_errcode(connection)) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Error::Kind::Corrupt;
        // With no allocation failed, the file made the demand. Uncounted, it is taken for a shortage.
        case SQLITE_NOMEM:
            return CountsAllocations() && std::exchange(failedAllocations, 0) == 0 ? Error::Kind::Corrupt
                                                                                   : Error::Kind::Other;
        // SQLite has no code of its own for a header that names a schema format it cannot read.
        case SQLITE_ERROR:
            return std::string_view(sqlite3_errmsg(connection)) == "unsupported file format" ? Error::Kind::Corrupt
                                                                                             : Error::Kind::Other;
        case SQLITE_FULL: return Error::Kind::Full;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Error::Kind::Busy;
        case SQLITE_IOERR: {
            const int cause = sqlite3_system_errno(connection);
            return cause == ENOSPC || cause == EDQUOT || cause == EFBIG ? Error::Kind::Full : Error::Kind::Other;
        }
        default: return Error::Kind::Other;
    }
}

[[noreturn]] void Fail(sqlite3* connection) {
    throw Error(KindOf(connection), sqlite3_errmsg(connection));
}

// SQLite gives its journal files the permissions of the main file.
void CreatePrivateFile(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code reportedByOpen;
    if (fs::exists(file, reportedByOpen)) return;
    std::ofstream(file, std::ios::app).close();
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, reportedByOpen);
}

// SQLite would bind the null pointer of an empty view as NULL.
const char* DataOf(std::string_view bytes) {
    return bytes.empty() ? "" : bytes.data();
}

}  // namespace

void Statement::Release::operator()(sqlite3_stmt* statement) const {
    if (isCached) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    } else {
        sqlite3_finalize(statement);
    }
}

void Statement::Check(int status) const {
    if (status != SQLITE_OK) Fail(sqlite3_db_handle(statement.get()));
}

void Statement::BindInteger(std::int64_t value) {
    Check(sqlite3_bind_int64(statement.get(), ++boundCount, value));
}

void Statement::Bind(double value) {
    Check(sqlite3_bind_double(statement.get(), ++boundCount, value));
}

void Statement::Bind(std::string_view text) {
    Check(sqlite3_bind_text64(statement.get(), ++boundCount, DataOf(text), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::Bind(Blob blob) {
    Check(sqlite3_bind_blob64(statement.get(), ++boundCount, DataOf(blob.bytes), blob.bytes.size(), SQLITE_TRANSIENT));
}

void Statement::Bind(std::nullopt_t) {
    Check(sqlite3_bind_null(statement.get(), ++boundCount));
}

bool Statement::Next() {
    const int status = sqlite3_step(statement.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) Check(status);
    return status == SQLITE_ROW;
}

Type Statement::TypeOf(int column) const {
    switch (sqlite3_column_type(statement.get(), column)) {
        case SQLITE_INTEGER: return Type::Integer;
        case SQLITE_FLOAT: return Type::Real;
        case SQLITE_TEXT: return Type::Text;
        case SQLITE_BLOB: return Type::Blob;
        default: return Type::Null;
    }
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

double Statement::Real(int column) const {
    return sqlite3_column_double(statement.get(), column);
}

std::string Statement::Text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

MemoryShortage::MemoryShortage() {
    isShortOfMemory = true;
}

MemoryShortage::~MemoryShortage() {
    isShortOfMemory = false;
    failedAllocations = 0;
}

Database::Database(const std::filesystem::path& file, Durability durability) {
    CountsAllocations();
    CreatePrivateFile(file);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    connection.reset(opened);
    if (status != SQLITE_OK) Fail(opened);
    sqlite3_busy_timeout(opened, lockWaitMilliseconds);
    Execute(durability == Durability::SurvivesKill ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL");
    Execute("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
}

void Database::Execute(const std::string& script) {
    if (sqlite3_exec(connection.get(), script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail(connection.get());
}

void Database::CheckIntegrity() {
    // The quick check misses rows out of key order, which make a changed value read back as the old one.
    const std::string verdict = Text("PRAGMA integrity_check(1)").value_or("");
    if (verdict != "ok") throw Error(Error::Kind::Corrupt, verdict);
}

bool Database::IsInTransaction() const {
    return sqlite3_get_autocommit(connection.get()) == 0;
}

Statement Database::Prepare(std::string_view sql) {
    const auto cached = statements.find(sql);
    // A statement that is being walked cannot serve a second, inner loop.
    if (cached != statements.end() && !sqlite3_stmt_busy(cached->second.get())) return {cached->second.get(), true};

    sqlite3_stmt* compiled = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &compiled, nullptr) != SQLITE_OK)
        Fail(connection.get());
    const bool keep = cached == statements.end() && statements.size() < maxCachedStatements;
    if (keep) statements.emplace(sql, compiled);
    return {compiled, keep};
}

std::int64_t Database::ChangedRows() const {
    return sqlite3_changes64(connection.get());
}

Transaction::Transaction(Database& database) : database(database), isNested(database.IsInTransaction()) {
    database.Run(isNested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (isCommitted || !database.IsInTransaction()) return;
    try {
        database.Execute(isNested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK");
    } catch (const Error&) {
        // The error that brought us here is the one worth reporting.
    }
}

void Transaction::Commit() {
    database.Run(isNested ? "RELEASE nested" : "COMMIT");
    isCommitted = true;
}

}  // namespace Sql
