/*
 * Issues random tokens and finds them again by hash in the tokens table. Each row ties a hash to a
 * kind, an expiry and a holder, and deleting rows by session or subject ends a sign-in early.
 */
#include "cloud/accounts/Tokens.h"

#include <chrono>

#include "cloud/Protocol.h"
#include "common/Crypto.h"

namespace Cloud::Tokens {
namespace {

constexpr std::size_t tokenBytes = 32;

// The array is indexed by the stored number of the kind, so its order must follow the enum:
// Refresh is 2 and gets 30 days.
std::chrono::seconds Lifetime(Kind kind) {
    using namespace std::chrono;
    constexpr seconds lifetimes[] = {minutes(5), hours(1), days(30), days(60)};
    return lifetimes[static_cast<int>(kind)];
}

}  // namespace

std::string Issue(Sql::Database& database, Kind kind, const Holder& holder, std::int64_t now) {
    // The encoded text is what gets hashed, because that is what Verify receives.
    const std::string token = Crypto::Base64Url(Crypto::RandomBytes(tokenBytes));
    database.Run("INSERT INTO tokens VALUES (?, ?, ?, ?, ?)", Sql::Blob{Crypto::Sha256(token)}, static_cast<int>(kind),
                 holder.subject, holder.session, now + Lifetime(kind).count());
    return token;
}

// The row stays, so a token that may be used only once has to be ended by the caller.
Holder Verify(Sql::Database& database, Kind kind, const std::string& token, std::int64_t now) {
    auto row = database.Query("SELECT subject, session FROM tokens WHERE hash = ? AND kind = ? AND expiry > ?",
                              Sql::Blob{Crypto::Sha256(token)}, static_cast<int>(kind), now);
    Require(row.Next(), Status::Unauthenticated, "Not signed in, or the sign-in has expired.");
    return {row.Text(0), row.Text(1)};
}

void EndSession(Sql::Database& database, const Holder& holder) {
    database.Run("DELETE FROM tokens WHERE subject = ? AND session = ?", holder.subject, holder.session);
}

void EndAll(Sql::Database& database, const std::string& subject) {
    database.Run("DELETE FROM tokens WHERE subject = ?", subject);
}

void RemoveExpired(Sql::Database& database, std::int64_t now) {
    database.Run("DELETE FROM tokens WHERE expiry <= ?", now);
}

}  // namespace Cloud::Tokens
