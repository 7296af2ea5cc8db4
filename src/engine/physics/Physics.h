#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"

namespace Engine::Physics {

inline constexpr float StepSeconds = 1.0f / 60;
inline constexpr Vec3 Gravity{0, -25, 0};

struct Hit {
    Handle<BoxCollider> collider;
    Vec3 point{0};
    float distance = 0;
};

// Queries see objects where they are now, without waiting for a step, and find triggers too.

/// The nearest hit. A ray that passes through a rounded collider but misses its mesh goes on.
std::optional<Hit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = AllLayers);
/// The colliders that the sphere touches, the nearest to its centre first.
std::vector<Handle<BoxCollider>> OverlapSphere(Vec3 centre, float radius, LayerMask layers = AllLayers);

/// Whether every body sleeps.
bool IsAtRest();

// For the main loop.

/// Takes as many fixed steps as the frame's game time is worth.
void Step();
/// After the scene is gone.
void Reset();

}  // namespace Engine::Physics
