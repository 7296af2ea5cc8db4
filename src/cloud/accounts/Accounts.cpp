/*
 * Creates, opens, links and deletes player accounts, working inside the transaction of the
 * request's Call, so a thrown failure also undoes the rows written before it. A guest proves
 * itself with an install secret and gets a custom token, which is then traded for a session;
 * anonymous and provider sign-ins get their session at once. A session is an id token and a
 * refresh token under one session id, by which they are later ended together. New accounts all
 * pass through Create, which applies the retired ids and the daily limit.
 */
#include "cloud/accounts/Accounts.h"

#include "cloud/accounts/Tokens.h"
#include "cloud/documents/Chat.h"
#include "cloud/documents/Users.h"
#include "cloud/functions/Guilds.h"
#include "cloud/functions/Leaderboards.h"

namespace Cloud::Accounts {
namespace {

constexpr std::size_t minSecretLength = 32;
constexpr std::int64_t day = 24 * 3600;

// The secret is long and random, so a fast hash is enough.
std::string SecretHash(const Call& call) {
    // Text's default limit applies too, so a secret has between 32 and 256 bytes.
    const std::string secret = call.arguments.Text("installSecret");
    Require(secret.size() >= minSecretLength, Status::Invalid, "The install secret is too short.");
    return Crypto::Sha256(secret);
}

// The primary key spans uid and hash together, so one account can have several installs, and
// enrolling the same install again changes nothing.
void Enrol(Call& call, const std::string& uid) {
    call.database.Run("INSERT OR IGNORE INTO installs VALUES (?, ?)", uid, Sql::Blob{SecretHash(call)});
}

bool IsEnrolled(Call& call, const std::string& uid) {
    return call.database
        .Integer("SELECT 1 FROM installs WHERE uid = ? AND secretHash = ?", uid, Sql::Blob{SecretHash(call)})
        .has_value();
}

/// Does nothing when the id is taken.
void Create(Call& call, const std::string& uid) {
    if (call.database.Integer("SELECT 1 FROM accounts WHERE uid = ?", uid)) return;
    // Ids are public: whoever took over a deleted one would pass for its player with friends and guild mates.
    const bool isRetired = call.database.Integer("SELECT 1 FROM retiredAccounts WHERE uid = ?", uid).has_value();
    Require(!isRetired, Status::Denied, "This player id belonged to a deleted account.");
    // Counted only once the id is known to be new, so a returning guest does not use up the
    // address's daily number.
    CountSignUp(call.database, call.address, call.now, call.newAccountsPerAddress);
    call.database.Run("INSERT INTO accounts (uid) VALUES (?)", uid);
    // The installs row references the account, so the account has to be inserted first.
    Enrol(call, uid);
}

std::optional<std::string> OwnerOf(Call& call, const Identity& identity) {
    return call.database.Text("SELECT uid FROM identities WHERE provider = ? AND providerId = ?", identity.provider,
                              identity.providerId);
}

// Callers have already found that nobody owns this identity. An ignored insert therefore means
// that the other unique key, uid with provider, was hit.
void Attach(Call& call, const std::string& uid, const Identity& identity) {
    const auto added = call.database.Run("INSERT OR IGNORE INTO identities VALUES (?, ?, ?)", identity.provider,
                                         identity.providerId, uid);
    Require(added == 1, Status::Conflict, "The account already has another identity of this provider.");
    Users::SetProviderId(call.database, uid, identity);
}

// The account must exist, since value() throws when no row is found. Both tokens share the new
// session id, so SignOut ends them together.
Json StartSession(Call& call, const std::string& uid) {
    const Tokens::Holder holder{uid, NewId()};
    return {{"uid", uid},
            {"displayName", call.database.Text("SELECT displayName FROM accounts WHERE uid = ?", uid).value()},
            {"idToken", Tokens::Issue(call.database, Tokens::Kind::Id, holder, call.now)},
            {"refreshToken", Tokens::Issue(call.database, Tokens::Kind::Refresh, holder, call.now)}};
}

}  // namespace

Json GenerateAccessToken(Call& call) {
    const std::string uid = call.arguments.Id("uid");
    Create(call, uid);
    // Create enrols the install only when it makes the account. For a taken id it wrote nothing,
    // and this check is what stops a caller who merely knows the id.
    Require(IsEnrolled(call, uid), Status::Denied, "This account belongs to another device.");
    return {{"accessToken", Tokens::Issue(call.database, Tokens::Kind::Custom, {uid, NewId()}, call.now)}};
}

Json SignInWithCustomToken(Call& call) {
    const auto holder = Tokens::Verify(call.database, Tokens::Kind::Custom, call.arguments.Text("token"), call.now);
    // GenerateAccessToken gave the custom token a session id of its own, so this deletes just that
    // token and makes it usable once.
    Tokens::EndSession(call.database, holder);
    return StartSession(call, holder.subject);
}

Json SignInAnonymously(Call& call) {
    const std::string uid = NewId();
    Create(call, uid);
    return StartSession(call, uid);
}

Json SignInWithIdentity(Call& call, const Identity& identity) {
    const std::optional<std::string> owner = OwnerOf(call, identity);
    const std::string uid = owner.value_or(NewId());
    if (owner) {
        // The provider has vouched for the player, so this install may from now on also come in as
        // a guest through GenerateAccessToken.
        Enrol(call, uid);
    } else {
        Create(call, uid);
        Attach(call, uid, identity);
    }
    return StartSession(call, uid);
}

// The new id token keeps the refresh token's session. The refresh token itself is neither replaced
// nor extended, so the player has to sign in again 30 days after the session began.
Json Refresh(Call& call) {
    const auto holder =
        Tokens::Verify(call.database, Tokens::Kind::Refresh, call.arguments.Text("refreshToken"), call.now);
    return {{"idToken", Tokens::Issue(call.database, Tokens::Kind::Id, holder, call.now)}};
}

Json Link(Call& call, const Identity& identity) {
    const std::optional<std::string> owner = OwnerOf(call, identity);
    // Linking again succeeds, for the client whose first answer was lost.
    Require(!owner || owner == call.uid, Status::Conflict, "This identity belongs to another account.");
    if (!owner) Attach(call, call.uid, identity);
    return Success();
}

Json Rename(Call& call) {
    // A missing displayName reads as an empty text and clears the name.
    call.database.Run("UPDATE accounts SET displayName = ? WHERE uid = ?", call.arguments.OptionalText("displayName"),
                      call.uid);
    return Success();
}

Json SignOut(Call& call) {
    Tokens::EndSession(call.database, {call.uid, call.session});
    return Success();
}

Json Delete(Call& call) {
    Guilds::Forget(call.database, call.uid);
    Leaderboards::Forget(call.database, call.uid);
    Chat::RemoveMessagesBy(call.database, call.uid);
    Documents::Remove(call.database, Collections::users, call.uid);
    Tokens::EndAll(call.database, call.uid);
    // The installs and identities are declared to go with this row. Scores and tokens hold no
    // reference to it, which is why they need the calls above.
    call.database.Run("DELETE FROM accounts WHERE uid = ?", call.uid);
    call.database.Run("INSERT OR IGNORE INTO retiredAccounts VALUES (?)", call.uid);
    return Success();
}

// The day is a sliding window of 24 hours. With 3 allowed and 2 rows inside the window, this call
// passes and adds the third; the next one is refused until the oldest row has aged out. Without a
// limit nothing is recorded.
void CountSignUp(Sql::Database& database, const std::string& address, std::int64_t now, int allowed) {
    if (allowed <= 0) return;
    const std::int64_t made =
        database.Integer("SELECT count(*) FROM signUps WHERE address = ? AND time > ?", address, now - day).value_or(0);
    Require(made < allowed, Status::TooFast, "Too many new accounts from here today.");
    database.Run("INSERT INTO signUps VALUES (?, ?)", address, now);
}

void ForgetOldSignUps(Sql::Database& database, std::int64_t now) {
    // The exact opposite of the condition in CountSignUp, so no row that still counts is removed.
    database.Run("DELETE FROM signUps WHERE time <= ?", now - day);
}

}  // namespace Cloud::Accounts
