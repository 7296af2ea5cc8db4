#pragma once

#include "engine/core/DateTime.h"

/// The date and the time of day. The player can set this clock back; the frame clocks are in Time.h.
namespace Engine::WallClock {

DateTime UtcNow();
DateTime LocalNow();

// For the main loop.

/// From here on the clock shows `utcNow` plus the real seconds of the frames that follow, not the device's time.
void Simulate(DateTime utcNow);
/// Moves the clock, forward or back, without any frame passing.
void Skip(double seconds);
/// Back to the device's time.
void Reset();

}  // namespace Engine::WallClock
