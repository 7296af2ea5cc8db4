#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Physics.h"

// Internal to physics: this is where the engine's types meet Bullet's.
namespace Engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// Where an object is in the world.
struct Pose {
    static Pose Of(const Object& object) { return {object.Position(), object.Rotation(), object.WorldScale()}; }
    btTransform Transform() const;
    bool operator==(const Pose&) const = default;

    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
};

/// The shape of a collider at a scale; without a collider, a small ball that only lends a body its inertia.
std::unique_ptr<btConvexShape> MakeShape(const BoxCollider* collider, Vec3 scale);

/// An object's stand-in in the simulation. It finds out what the game has changed by comparing the object and its
/// components with what it last left there.
class Body {
public:
    /// Either component may be null. Both must outlive the body.
    Body(btDynamicsWorld& world, Object& object, RigidBody* rigid, BoxCollider* collider);
    Body(const Body&) = delete;
    ~Body();

    /// The components have changed so much that the body must be made anew.
    bool IsOutdated() const { return CurrentMake() != make; }
    /// The game has moved, turned or scaled the object since the last Pull.
    bool WasMoved() const { return Pose::Of(object) != pose; }
    /// Takes over the game's changes.
    void Pull();
    /// Applies the game's forces and the righting torque for the coming step.
    void Push();
    /// Writes the result of a step to the object.
    void Publish();

    bool IsAwake() const { return !native.isStaticObject() && native.isActive(); }
    bool IsSolid() const { return collider && !make.isTrigger; }
    bool IsNear(const Body& other) const;
    void Wake() { native.activate(!native.isStaticOrKinematicObject()); }

    Object& Owner() const { return object; }
    BoxCollider* Collider() const { return collider; }
    btRigidBody& Native() { return native; }

private:
    struct Make {
        std::optional<Vec3> size;
        bool isTrigger = false;
        float friction = 0;
        /// Zero for what forces do not move.
        float mass = 0;
        float drag = 0;
        float angularDrag = 0;
        float gravityScale = 0;
        bool isKinematic = false;
        bool freezePosition = false;
        bool freezeRotation = false;

        bool operator==(const Make&) const = default;
    };

    Make CurrentMake() const;
    void Configure();
    void EnterWorld();
    void SetInertia();
    void Reshape();
    void PullVelocities();
    void TipOver();

    btDynamicsWorld& world;
    Object& object;
    RigidBody* rigid;
    BoxCollider* collider;
    Make make;
    Pose pose;
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    std::unique_ptr<btConvexShape> shape;
    btRigidBody native;
    btVector3 originBeforeStep{0, 0, 0};
};

}  // namespace Engine
