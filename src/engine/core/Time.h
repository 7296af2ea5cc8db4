#pragma once

#include <cstdint>

namespace Engine {

/// Game time follows the time scale; real time does not.
enum class Clock { Game, Real };

/// The frame clocks. They move once per frame; the date and the time of day are in WallClock.h.
namespace Time {

/// Frame times do not add up exactly; a wait that is this close to its end is over.
inline constexpr double Tolerance = 1e-5;

float Delta(Clock clock = Clock::Game);
/// Seconds since the start.
double Elapsed(Clock clock = Clock::Game);
std::int64_t Frame();

/// A new scale holds from the next frame.
void SetScale(float scale);
float Scale();

/// The window's frame rate limit, at most 60.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

// For the main loop.
void Advance(double realSeconds);
void Reset();

}  // namespace Time
}  // namespace Engine
