/*
 * Answers client requests by looking up a named operation and running it behind a rate limit.
 * ListOperations wraps every handler once, when the Backend is built, and Send finds the wrapped
 * form by the request's name. Operations that touch accounts, documents, guilds or leaderboards
 * pass through Run, which checks the token where a player is needed and calls the handler inside
 * one store transaction. Failures meant for the client are thrown as Failure; anything else is
 * reported through onError and hidden from the client.
 */
#include "cloud/Backend.h"

#include <arpa/inet.h>

#include <algorithm>
#include <chrono>

#include "cloud/RemoteValues.h"
#include "cloud/accounts/Accounts.h"
#include "cloud/accounts/Tokens.h"
#include "cloud/core/Schema.h"
#include "cloud/documents/AccessRules.h"
#include "cloud/documents/Chat.h"
#include "cloud/functions/Guilds.h"
#include "cloud/functions/Leaderboards.h"

namespace Cloud {
namespace {

constexpr std::int64_t secondsBetweenTidying = 60;
constexpr std::size_t maxProviderTokenBytes = 8192;

std::filesystem::path DatabaseIn(const std::filesystem::path& folder) {
    // create_directories returns true only if it made the folder, so a folder that was already
    // there keeps the permissions its owner chose.
    if (std::filesystem::create_directories(folder)) permissions(folder, std::filesystem::perms::owner_all);
    return folder / Backend::databaseName;
}

/// Whom the limits per address count a request against. A home or a phone on IPv6 is given a whole /64 network,
/// so that counts as one address; an IPv4 client that reaches an IPv6 socket counts by its IPv4 address.
std::string SenderOf(const Request& request) {
    in6_addr address{};
    // Text that does not parse as IPv6, which includes plain IPv4, is used as it stands.
    if (inet_pton(AF_INET6, request.address.c_str(), &address) != 1) return request.address;
    // A mapped address ends in the dotted IPv4 form, so the text after the last colon is the IPv4
    // address.
    if (IN6_IS_ADDR_V4MAPPED(&address)) return request.address.substr(request.address.rfind(':') + 1);
    // Clearing the last 8 of the 16 bytes leaves the /64 prefix, so two devices in one network
    // yield the same text and share one allowance.
    std::fill(std::begin(address.s6_addr) + 8, std::end(address.s6_addr), 0);
    char network[INET6_ADDRSTRLEN] = {};
    inet_ntop(AF_INET6, &address, network, sizeof network);
    return std::string(network) + "/64";
}

// We keep no table of the world's addresses, so the country is left for the device to tell.
Json LookUpAddress(const Request& request, const Arguments&) {
    return {{"query", request.address}, {"countryCode", ""}};
}

}  // namespace

std::int64_t SystemTime() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

// The members are set up in the order of their declaration: the store needs options, the sandbox
// needs the store, and the limiters read options.rates. The operations come last and hold `this`
// and references to the limiters, so the Backend must stay where it was built.
Backend::Backend(BackendOptions given)
    : options(std::move(given)),
      store(DatabaseIn(options.dataFolder)),
      sandbox(std::make_shared<SandboxIdentities>(store, options.clock, options.rates.guessesPerName,
                                                  options.newAccountsPerAddress)) {
    store.Transact(CreateSchema);
    // try_emplace leaves a facebook verifier from the caller in place. The two identity operations
    // call the sandbox directly and work either way.
    options.verifiers.try_emplace(Provider::facebook, sandbox);
}

// Each wrapper settles who may call and which limiter pays. `open` needs no token and counts by
// address, while `read` and `write` need a player's token and count by player. Operations under a
// bare PerAddress do not go through Run, so they get no Call and no transaction from here.
std::map<std::string, Backend::Operation> Backend::ListOperations() {
    const auto open = [this](Handler handler) { return InTransaction(Caller::Anyone, signIns, std::move(handler)); };
    const auto read = [this](Handler handler) { return InTransaction(Caller::Player, reads, std::move(handler)); };
    const auto write = [this](Handler handler) { return InTransaction(Caller::Player, writes, std::move(handler)); };
    const auto remoteValues = [this](const Request&, const Arguments&) -> Json {
        const std::filesystem::path& file = options.remoteValuesFile;
        return {{"values", file.empty() ? Json::object() : ReadRemoteValues(file)}};
    };
    const auto sandboxSignIn = [this](const Request& request, const Arguments& given) {
        return sandbox->SignIn(given, SenderOf(request));
    };
    const auto sandboxProfile = [this](const Request&, const Arguments& given) { return sandbox->Profile(given); };

    return {
        {"address", PerAddress(reads, LookUpAddress)},
        {"remote/fetch", PerAddress(reads, remoteValues)},

        {"identity/sign-in", PerAddress(passwords, sandboxSignIn)},
        {"identity/profile", PerAddress(reads, sandboxProfile)},

        {"auth/anonymous", open(Accounts::SignInAnonymously)},
        {"auth/custom", open(Accounts::SignInWithCustomToken)},
        {"auth/provider", WithIdentity(Caller::Anyone, Accounts::SignInWithIdentity)},
        {"auth/refresh", open(Accounts::Refresh)},
        {"auth/link", WithIdentity(Caller::Player, Accounts::Link)},
        {"auth/rename", write(Accounts::Rename)},
        {"auth/sign-out", write(Accounts::SignOut)},

        {"documents/add", write(AccessRules::Add)},
        {"documents/merge", write(AccessRules::Merge)},
        {"documents/get", read(AccessRules::Get)},
        {"documents/delete", write(AccessRules::Remove)},
        {"documents/query", read(AccessRules::Find)},

        {"functions/generateAccessToken", open(Accounts::GenerateAccessToken)},
        {"functions/deleteAccount", write(Accounts::Delete)},
        {"functions/pushLeaderboardData", write(Leaderboards::Push)},
        // Counting the players ahead is real work, so these two are held to the slower rate.
        {"functions/getRank", write(Leaderboards::GetRank)},
        {"functions/getAroundPlayers", write(Leaderboards::GetAroundPlayers)},
        {"functions/createGuild", write(Guilds::Create)},
        {"functions/sendGuildApplication", write(Guilds::Apply)},
        {"functions/replyGuildApplication", write(Guilds::ReplyToApplication)},
        {"functions/updateGuildMemberRole", write(Guilds::UpdateRole)},
        {"functions/updateGuildInfo", write(Guilds::UpdateInfo)},
        {"functions/kickGuildMember", write(Guilds::Kick)},
        {"functions/leaveGuild", write(Guilds::Leave)},
    };
}

Json Backend::Send(const Request& request) {
    try {
        const auto operation = operations.find(request.operation);
        Require(operation != operations.end(), Status::NotFound, "There is no such operation.");
        const Json body = ParseBody(request.body);
        return operation->second(request, Arguments(body));
    } catch (const Failure&) {
        // Failure is itself a std::exception, so this clause must come first; otherwise a refusal
        // such as NotFound would reach the client as Internal.
        throw;
    } catch (const std::exception& error) {
        // The details go to onError alone, as what() may tell of the server's inner workings.
        options.onError(request.operation + ": " + error.what());
        throw Failure(Status::Internal, "The server could not do that.");
    }
}

Backend::Operation Backend::InTransaction(Caller caller, RateLimiter& limiter, Handler handler) {
    return [this, caller, &limiter, handler](const Request& request, const Arguments& arguments) {
        return Run(caller, limiter, request, arguments, handler);
    };
}

// The address pays from signIns before the provider's token is verified, so repeated attempts are
// slowed before they cost a verification. Verification ends before Run opens the transaction, so a
// slow verifier does not hold the database. Run then charges `writes` as well, by address for
// Anyone and by player for Player.
Backend::Operation Backend::WithIdentity(Caller caller, Json (*handler)(Call&, const Identity&)) {
    return PerAddress(signIns, [this, caller, handler](const Request& request, const Arguments& arguments) {
        const Identity identity = VerifyIdentity(arguments);
        return Run(caller, writes, request, arguments, [&](Call& call) { return handler(call, identity); });
    });
}

// The limiter is captured by reference, so operations given the same limiter draw on one shared
// allowance per address.
Backend::Operation Backend::PerAddress(RateLimiter& limiter, Operation operation) {
    return [this, &limiter, operation](const Request& request, const Arguments& arguments) {
        limiter.Admit(SenderOf(request), options.clock());
        return operation(request, arguments);
    };
}

Json Backend::Run(Caller caller, RateLimiter& limiter, const Request& request, const Arguments& arguments,
                  const Handler& handler) {
    // The clock is read once, so the token check, the limits, the handler and the tidying all
    // agree on the time.
    const std::int64_t now = options.clock();
    // An anonymous sender is counted before the transaction opens, so a refused one costs no
    // database work. A player can be counted only inside it, because the name comes from the
    // verified token.
    if (caller == Caller::Anyone) limiter.Admit(SenderOf(request), now);

    Json answer;
    store.Transact([&](Sql::Database& database) {
        Tokens::Holder holder;
        if (caller == Caller::Player) {
            holder = Tokens::Verify(database, Tokens::Kind::Id, request.token, now);
            // A player chooses a guest id freely, and must not pass for an address and use up its allowance.
            limiter.Admit("player " + holder.subject, now);
        }
        // For Caller::Anyone no token was looked at, so the holder still has its default values
        // here.
        Call call{
            database, now, arguments, holder.subject, holder.session, SenderOf(request), options.newAccountsPerAddress};
        answer = handler(call);
        // Reached only when the handler did not throw, and part of the same transaction as its
        // work.
        TidyUpIfDue(database, now);
    });
    // Returned only after Transact has finished, so a client does not get an answer for work that
    // failed to commit.
    return answer;
}

// Only providers in options.verifiers are accepted. The token's length is capped before a verifier
// sees it, and the nonce may be absent.
Identity Backend::VerifyIdentity(const Arguments& arguments) {
    const auto verifier = options.verifiers.find(arguments.Id("provider"));
    Require(verifier != options.verifiers.end(), Status::Denied, "This provider is not enabled.");
    return {verifier->first,
            verifier->second->Verify(arguments.Text("token", maxProviderTokenBytes), arguments.OptionalText("nonce"))};
}

// Tidying has no timer and rides on requests that go through Run. The first one tidies, as
// nextTidyTime starts at 0; after a run at second 1000, requests up to 1059 return at once and the
// next from 1060 on tidies again. nextTidyTime has no lock of its own, so keep this call inside
// the transaction.
void Backend::TidyUpIfDue(Sql::Database& database, std::int64_t now) {
    if (now < nextTidyTime) return;
    // Set before the removals, so if one of them throws, the next try comes a minute later and not
    // with the very next request.
    nextTidyTime = now + secondsBetweenTidying;
    Tokens::RemoveExpired(database, now);
    Chat::RemoveExpired(database, now);
    Accounts::ForgetOldSignUps(database, now);
}

}  // namespace Cloud
