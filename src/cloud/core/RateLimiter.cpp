/*
 * Keeps a token bucket for each caller, refilled by the time passed and guarded by one mutex.
 */
#include "cloud/core/RateLimiter.h"

#include <algorithm>

#include "cloud/Protocol.h"

namespace Cloud {

void RateLimiter::Admit(const std::string& caller, std::int64_t now) {
    const std::lock_guard lock(mutex);
    if (allowances.size() >= sweepAtSize) ForgetRestedCallers(now);

    Allowance& allowance = allowances.try_emplace(caller, Allowance{rate.burst, now}).first->second;
    // With a burst of 5 and 0.5 per second, an emptied caller gets through again after 2 seconds.
    allowance = {Left(allowance, now), now};
    Require(allowance.requests >= 1, Status::TooFast, "Too many requests. Try again in a moment.");
    allowance.requests -= 1;
}

double RateLimiter::Left(const Allowance& allowance, std::int64_t now) const {
    const auto seconds = static_cast<double>(std::max<std::int64_t>(0, now - allowance.time));
    return std::min(rate.burst, allowance.requests + seconds * rate.perSecond);
}

// A full allowance equals a new caller's, so dropping it loses nothing. If 3000 callers remain,
// the next sweep waits for 6000.
void RateLimiter::ForgetRestedCallers(std::int64_t now) {
    constexpr std::size_t smallestSweep = 1024;
    std::erase_if(allowances, [&](const auto& entry) { return Left(entry.second, now) >= rate.burst; });
    sweepAtSize = std::max(smallestSweep, 2 * allowances.size());
}

}  // namespace Cloud
