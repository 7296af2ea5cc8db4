#pragma once

#include "cloud/accounts/IdentityVerifier.h"
#include "cloud/core/Call.h"

/// Player ids are public, so knowing one proves nothing. What does is a provider's token, or the random secret of an
/// install that made the account or once signed in to it through a provider.
namespace Cloud::Accounts {

// Open to anyone.
Json GenerateAccessToken(Call& call);
Json SignInWithCustomToken(Call& call);
Json SignInAnonymously(Call& call);
Json SignInWithIdentity(Call& call, const Identity& identity);
Json Refresh(Call& call);

// For the signed-in player.
Json Link(Call& call, const Identity& identity);
Json Rename(Call& call);
Json SignOut(Call& call);
/// Removes the account with its document, scores, guild membership, applications, messages and tokens. Its id is
/// never given out again.
Json Delete(Call& call);

/// Throw-away accounts cost the disk for ever, so one address makes only `allowed` in a day, whether they are the
/// game's or the sandbox provider's; 0 allows any number. Throws a TooFast failure past it, and otherwise counts one.
void CountSignUp(Sql::Database& database, const std::string& address, std::int64_t now, int allowed);
/// The addresses that made accounts are kept for a day only, for the daily limit.
void ForgetOldSignUps(Sql::Database& database, std::int64_t now);

}  // namespace Cloud::Accounts
