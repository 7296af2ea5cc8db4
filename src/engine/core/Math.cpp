/*
 * Converts between quaternions and Euler angles, and finds the shortest turn between two angles.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace Engine {

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Up) * glm::angleAxis(radians.x, Right) * glm::angleAxis(radians.z, Forward);
}

// Reads the angles off the rotated axes; m[2] is where Forward ends up. Pitch comes out within 90
// degrees of level, so (100, 0, 0) returns as (80, 180, 180), the same rotation.
Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float level = std::hypot(m[2][0], m[2][2]);
    Vec3 radians{std::atan2(-m[2][1], level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Pointing straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

}  // namespace Engine
