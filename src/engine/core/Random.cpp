#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace Engine::Random {
namespace {

// The generator's output is fixed by the standard; that of its distributions is not, so none is used.
std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

float Value() {
    return float(generator() >> 40) * 0x1p-24f;
}

float Range(float min, float max) {
    return Lerp(min, max, Value());
}

int Range(int min, int max) {
    if (max <= min) return min;
    return int(min + std::int64_t(generator() % std::uint64_t(std::int64_t(max) - min)));
}

Vec2 InsideUnitCircle() {
    const float angle = glm::radians(Range(0.0f, 360.0f));
    return std::sqrt(Value()) * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace Engine::Random
