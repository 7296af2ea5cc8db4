/*
 * Answers ray and sphere queries from the current poses of the listed colliders rather than from
 * the simulated world. Raycast measures each collider through Intersect and OverlapSphere through
 * DistanceTo. Stepping, the check for rest and the reset are passed on to the shared Simulation.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/core/Time.h"
#include "engine/physics/Simulation.h"

namespace Engine::Physics {
namespace {

std::optional<float> Intersect(const BoxCollider& collider, const Ray& ray) {
    const Object& object = collider.Owner();
    const Vec3 scale = object.WorldScale();
    if (scale.x * scale.y * scale.z == 0) return std::nullopt;
    const Quat unturn = glm::conjugate(object.Rotation());
    // The local direction is not made unit length again, so a distance along it stays valid in the
    // world: at scale 2 it has length 0.5, and a face 3 local units away is reached at 6.
    const Ray local{unturn * (ray.origin - object.Position()) / scale, unturn * ray.direction / scale};
    if (const Mesh* model = collider.Model()) return model->Intersect(local);
    return Bounds{-collider.BoxSize() / 2.0f, collider.BoxSize() / 2.0f}.Intersect(local);
}

/// Zero inside the collider. Nothing when it is plainly further than `limit`.
std::optional<float> DistanceTo(const BoxCollider& collider, Vec3 point, float limit) {
    const Pose pose = Pose::Of(collider.Owner());
    const Mesh* model = collider.Model();
    // The origin need not be the centre: bounds from -1 to 3 on an axis give a reach of 3.
    const Vec3 reach = model ? glm::max(-model->bounds.min, model->bounds.max) : collider.BoxSize() / 2.0f;
    if (glm::distance(point, pose.position) > limit + glm::length(reach * pose.scale)) return std::nullopt;

    btGjkEpaSolver2::sResults details;
    const auto shape = MakeShape(&collider, pose.scale);
    const float distance = btGjkEpaSolver2::SignedDistance(ToBullet(point), 0, shape.get(), pose.Transform(), details);
    // The solver gives up, with an infinite distance, on some points deep inside.
    return distance < SIMD_INFINITY ? std::max(distance, 0.0f) : 0.0f;
}

}  // namespace

std::optional<Hit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::optional<Hit> nearest;
    for (BoxCollider* collider : BoxCollider::All()) {
        if (!collider->IsOn(layers)) continue;
        const std::optional<float> distance = Intersect(*collider, unit);
        if (!distance || *distance > maxDistance) continue;
        // Later colliders must be at least this near, so the last hit kept is the nearest.
        maxDistance = *distance;
        nearest = Hit{collider, unit.origin + unit.direction * *distance, *distance};
    }
    return nearest;
}

std::vector<Handle<BoxCollider>> OverlapSphere(Vec3 centre, float radius, LayerMask layers) {
    // Sorts by distance and keeps equal ones, such as several colliders around the centre, all at
    // 0.
    std::multimap<float, BoxCollider*> byDistance;
    for (BoxCollider* collider : BoxCollider::All()) {
        if (!collider->IsOn(layers)) continue;
        const std::optional<float> distance = DistanceTo(*collider, centre, radius);
        if (distance && *distance <= radius) byDistance.emplace(*distance, collider);
    }
    std::vector<Handle<BoxCollider>> touched;
    for (const auto& [distance, collider] : byDistance) touched.emplace_back(collider);
    return touched;
}

bool IsAtRest() {
    return Simulation::Current().IsAtRest();
}

void Step() {
    Simulation::Current().Advance(Time::Delta());
}

void Reset() {
    Simulation::Reset();
}

}  // namespace Engine::Physics
