#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// The shape of a particle.
struct TurnedSquare {
    /// From its centre to a point that is given as fractions from its bottom left.
    Vec2 Point(Vec2 fractions) const {
        const Vec2 right = Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle))) * size;
        return right * (fractions.x - 0.5f) + Vec2(-right.y, right.x) * (fractions.y - 0.5f);
    }
    bool operator==(const TurnedSquare&) const = default;

    float size = 0;
    float angle = 0;
};

}  // namespace Engine
