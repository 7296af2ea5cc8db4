#pragma once

#include <map>

#include "cloud/accounts/SandboxIdentities.h"
#include "cloud/core/Call.h"

namespace Cloud {

std::int64_t SystemTime();

struct Rates {
    Rate reads{1000, 200};  ///< Per player; per address before a sign-in.
    Rate writes{200, 20};   ///< Per player.
    Rate signIns{300, 10};  ///< Per address.
    Rate passwords{30, 1};  ///< Per address: each one costs a slow hash.
    Rate guessesPerName{10, 0.1};
};

struct BackendOptions {
    std::filesystem::path dataFolder;
    /// Read anew for every fetch, so it can be edited while the backend runs. Without one there are no values.
    std::filesystem::path remoteValuesFile;
    /// Unix seconds.
    std::function<std::int64_t()> clock = SystemTime;
    /// Hears of what went wrong on the backend's own side. Clients are told only that something did.
    std::function<void(const std::string&)> onError = [](const std::string&) {};
    /// By provider. The sandbox stands in for the social network unless that has a verifier here.
    std::map<std::string, std::shared_ptr<IdentityVerifier>> verifiers;
    Rates rates;
    /// New accounts that one address may make in a day; 0 lets it make any number.
    int newAccountsPerAddress = 40;
};

/// The whole backend. Any number of threads may send at once; each request is one transaction, on the disk before
/// it is answered.
class Backend : public Transport {
public:
    static constexpr char databaseName[] = "cloud.db";

    /// Throws when the database cannot be opened.
    explicit Backend(BackendOptions options);

    Json Send(const Request& request) override;

private:
    using Operation = std::function<Json(const Request&, const Arguments&)>;
    using Handler = std::function<Json(Call&)>;
    enum class Caller { Anyone, Player };

    std::map<std::string, Operation> ListOperations();
    Operation InTransaction(Caller caller, RateLimiter& limiter, Handler handler);
    Operation WithIdentity(Caller caller, Json (*handler)(Call&, const Identity&));
    Operation PerAddress(RateLimiter& limiter, Operation operation);

    Json Run(Caller caller, RateLimiter& limiter, const Request& request, const Arguments& arguments,
             const Handler& handler);
    Identity VerifyIdentity(const Arguments& arguments);
    void TidyUpIfDue(Sql::Database& database, std::int64_t now);

    BackendOptions options;
    Store store;
    std::shared_ptr<SandboxIdentities> sandbox;
    RateLimiter reads{options.rates.reads};
    RateLimiter writes{options.rates.writes};
    RateLimiter signIns{options.rates.signIns};
    RateLimiter passwords{options.rates.passwords};
    const std::map<std::string, Operation> operations = ListOperations();
    std::int64_t nextTidyTime = 0;
};

}  // namespace Cloud
