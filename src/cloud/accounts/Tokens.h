#pragma once

#include <cstdint>
#include <string>

#include "common/Database.h"

/// Random bearer tokens. Only their hashes are stored, so a copy of the database signs nobody in.
namespace Cloud::Tokens {

/// The numbers are stored.
enum class Kind {
    Custom = 0,   ///< Traded once for a session.
    Id = 1,       ///< Goes with every request.
    Refresh = 2,  ///< Traded for new id tokens.
    SandboxIdentity = 3,
};

struct Holder {
    std::string subject;
    std::string session;
};

std::string Issue(Sql::Database& database, Kind kind, const Holder& holder, std::int64_t now);
/// Throws an Unauthenticated failure unless the token is of this kind and still valid.
Holder Verify(Sql::Database& database, Kind kind, const std::string& token, std::int64_t now);

void EndSession(Sql::Database& database, const Holder& holder);
void EndAll(Sql::Database& database, const std::string& subject);
void RemoveExpired(Sql::Database& database, std::int64_t now);

}  // namespace Cloud::Tokens
