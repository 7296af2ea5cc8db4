#pragma once

#include <cstdint>

#include "engine/core/Math.h"

/// The one source of chance, so that a seed reproduces a run. Not for secrets.
namespace Engine::Random {

void Seed(std::uint64_t seed);

/// Uniform in [0, 1).
float Value();
/// Uniform between the two.
float Range(float min, float max);
/// Uniform in [min, max); `min` when that is empty.
int Range(int min, int max);
Vec2 InsideUnitCircle();

}  // namespace Engine::Random
