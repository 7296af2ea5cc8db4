/*
 * Brings a database to the current layout, with SQLite's user_version recording how far it has
 * come. A new database reads 0 and gets all the tables, while one of version 1 gets only the
 * account history.
 */
#include "cloud/core/Schema.h"

#include "cloud/documents/Documents.h"

namespace Cloud {
namespace {

// Raising this takes a matching step in CreateSchema, or existing databases would get the new
// number without the new layout.
constexpr int version = 2;

// Runs only on a new database, so an edit here does not reach existing ones.
constexpr char tables[] = R"(
    CREATE TABLE accounts (uid TEXT PRIMARY KEY, displayName TEXT NOT NULL DEFAULT '') WITHOUT ROWID;

    -- The installs that may sign in to an account as its guest.
    CREATE TABLE installs (
        uid TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE, secretHash BLOB NOT NULL,
        PRIMARY KEY (uid, secretHash)) WITHOUT ROWID;

    CREATE TABLE identities (
        provider TEXT NOT NULL, providerId TEXT NOT NULL, uid TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        PRIMARY KEY (provider, providerId), UNIQUE (uid, provider)) WITHOUT ROWID;

    CREATE TABLE tokens (
        hash BLOB PRIMARY KEY, kind INTEGER NOT NULL, subject TEXT NOT NULL, session TEXT NOT NULL,
        expiry INTEGER NOT NULL) WITHOUT ROWID;
    CREATE INDEX tokensBySubject ON tokens (subject);
    CREATE INDEX tokensByExpiry ON tokens (expiry);

    CREATE TABLE sandboxIdentities (
        id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE, passwordHash TEXT NOT NULL) WITHOUT ROWID;

    -- Of two equal values, the one that arrived first ranks higher. Every index ends in `arrival` by itself.
    CREATE TABLE scores (
        arrival INTEGER PRIMARY KEY, board TEXT NOT NULL, uid TEXT NOT NULL, value INTEGER NOT NULL,
        filterValue TEXT NOT NULL, UNIQUE (uid, board));
    CREATE INDEX worldRanking ON scores (board, value DESC);
    CREATE INDEX filteredRanking ON scores (board, filterValue, value DESC);
)";

// Kept apart from the tables above because a database of version 1 already has those, and creating
// them again would fail.
constexpr char accountHistory[] = R"(
    -- The ids of deleted accounts, which are never given out again.
    CREATE TABLE retiredAccounts (uid TEXT PRIMARY KEY) WITHOUT ROWID;

    -- Where each account of the last day was made from.
    CREATE TABLE signUps (address TEXT NOT NULL, time INTEGER NOT NULL);
    CREATE INDEX signUpsByAddress ON signUps (address, time);
    CREATE INDEX signUpsByTime ON signUps (time);
)";

}  // namespace

void CreateSchema(Sql::Database& database) {
    const std::int64_t found = database.Integer("PRAGMA user_version").value_or(0);
    // The CREATE statements have no IF NOT EXISTS, so a database that is up to date must not reach
    // them.
    if (found == version) return;
    if (found > version) throw std::runtime_error("The database was written by a newer version.");

    if (found < 1) {
        database.Execute(tables);
        Documents::CreateTables(database);
    }
    // Added in version 2. A database of version 1 gets them on its first start.
    database.Execute(accountHistory);
    database.Execute("PRAGMA user_version = " + std::to_string(version));
}

}  // namespace Cloud
