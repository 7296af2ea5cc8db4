#include "engine/core/WallClock.h"

#include <chrono>

#include "engine/core/Time.h"

namespace Engine::WallClock {
namespace {

struct State {
    /// What the simulated clock showed when the frame clock stood at zero.
    std::optional<DateTime> simulatedStart;
    TimeSpan skipped;
} state;

DateTime DeviceTime() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUnixSeconds(0) + TimeSpan(sinceEpoch.count());
}

/// To whole milliseconds, so that sixty frames make a second and not a hair less.
TimeSpan FrameTime() {
    return TimeSpan::FromSeconds(std::round(Time::Elapsed(Clock::Real) * 1000) / 1000);
}

}  // namespace

DateTime UtcNow() {
    return (state.simulatedStart ? *state.simulatedStart + FrameTime() : DeviceTime()) + state.skipped;
}

DateTime LocalNow() {
    return UtcNow().ToLocal();
}

void Simulate(DateTime utcNow) {
    state = {.simulatedStart = utcNow - FrameTime()};
}

void Skip(double seconds) {
    state.skipped = state.skipped + TimeSpan::FromSeconds(seconds);
}

void Reset() {
    state = {};
}

}  // namespace Engine::WallClock
