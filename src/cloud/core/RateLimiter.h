#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Cloud {

/// So many requests at once, and so many more with every second that passes.
struct Rate {
    double burst = 0;
    double perSecond = 0;
};

/// Holds every caller to one rate. Any thread may use it.
class RateLimiter {
public:
    explicit RateLimiter(Rate rate) : rate(rate) {}

    /// Counts one request, or throws a TooFast failure.
    void Admit(const std::string& caller, std::int64_t now);

private:
    struct Allowance {
        double requests = 0;
        std::int64_t time = 0;
    };

    double Left(const Allowance& allowance, std::int64_t now) const;
    void ForgetRestedCallers(std::int64_t now);

    const Rate rate;
    std::mutex mutex;
    std::unordered_map<std::string, Allowance> allowances;
    std::size_t sweepAtSize = 0;
};

}  // namespace Cloud
