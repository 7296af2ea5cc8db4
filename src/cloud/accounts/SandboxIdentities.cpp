/*
 * Signs players in by name and password, and hands out a token that Verify later turns back into
 * the account's id. Each database step is a Store transaction of its own and the password is
 * hashed between them, so what Find saw may be outdated by the time SignIn stores a new name.
 */
#include "cloud/accounts/SandboxIdentities.h"

#include "cloud/accounts/Accounts.h"
#include "cloud/accounts/Tokens.h"
#include "cloud/core/Call.h"

namespace Cloud {
namespace {

// No account's id can hold a colon, so ending an account's tokens never touches these.
constexpr std::string_view subjectPrefix = "sandbox:";

}  // namespace

Json SandboxIdentities::SignIn(const Arguments& arguments, const std::string& address) {
    const std::string name = arguments.Text("name");
    const std::string password = arguments.Text("password");

    // The hash is slow on purpose, so it is worked out between transactions, where it holds nobody up.
    const std::optional<Account> known = Find(name);
    if (known) {
        // Counted before the password is checked, so once the allowance is spent even the right
        // password has to wait. The key is the id because names ignore case: "Ann" and "ANN" share
        // one allowance.
        guesses.Admit(known->id, clock());
        Require(Crypto::VerifyPassword(password, known->passwordHash), Status::Denied, "Wrong password for this name.");
    }
    const Account account = known ? *known : Account{NewId(), Crypto::HashPassword(password)};

    std::string token;
    store.Transact([&](Sql::Database& database) {
        const std::int64_t now = clock();
        if (!known) Accounts::CountSignUp(database, address, now, newAccountsPerAddress);
        // Two requests may both have found the name free. The unique column lets the first insert
        // through; the second adds no row and fails, which also takes back its sign-up count.
        Require(known || database.Run("INSERT OR IGNORE INTO sandboxIdentities VALUES (?, ?, ?)", account.id, name,
                                      account.passwordHash) == 1,
                Status::Conflict, "This name has just been taken.");
        token = Tokens::Issue(database, Tokens::Kind::SandboxIdentity, {std::string(subjectPrefix) + account.id}, now);
    });
    return {{"token", token}, {"userId", account.id}};
}

Json SandboxIdentities::Profile(const Arguments& arguments) {
    const std::string id = Verify(arguments.Text("token"), {});
    std::string name;
    store.Transact([&](Sql::Database& database) {
        name = database.Text("SELECT name FROM sandboxIdentities WHERE id = ?", id).value();
    });
    return {{"id", id}, {"name", name}};
}

std::string SandboxIdentities::Verify(const std::string& token, const std::string& /*nonce*/) {
    std::string subject;
    store.Transact([&](Sql::Database& database) {
        subject = Tokens::Verify(database, Tokens::Kind::SandboxIdentity, token, clock()).subject;
    });
    // SignIn put the prefix on every subject of this kind, so cutting its 8 characters leaves the
    // bare id.
    return subject.substr(subjectPrefix.size());
}

std::optional<SandboxIdentities::Account> SandboxIdentities::Find(const std::string& name) {
    std::optional<Account> account;
    store.Transact([&](Sql::Database& database) {
        auto row = database.Query("SELECT id, passwordHash FROM sandboxIdentities WHERE name = ?", name);
        if (row.Next()) account = Account{row.Text(0), row.Text(1)};
    });
    return account;
}

}  // namespace Cloud
