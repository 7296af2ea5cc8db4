#pragma once

#include "engine/scene/Listed.h"

namespace Engine {

/// Lets physics move its object. The object's pose and the fields here may be written at any time, also by a tween:
/// the next step takes them over and wakes the body. Without a collider it touches nothing.
class RigidBody : public Listed<RigidBody> {
public:
    /// Pushes for the length of the next step.
    void AddForce(Vec3 push) { force += push; }
    bool IsSleeping() const { return isSleeping; }

    Vec3 velocity{0};
    /// Degrees a second.
    Vec3 angularVelocity{0};
    float mass = 1;
    // At 1, a speed falls to about a third in a second.
    float drag = 0;
    float angularDrag = 0;
    bool useGravity = true;
    float gravityScale = 1;
    /// Moved only by writing its pose.
    bool isKinematic = false;
    bool freezePosition = false;
    bool freezeRotation = false;
    /// Tips over onto its top or bottom face, rather than come to rest on edge.
    bool rightsItself = false;

private:
    friend class Body;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 force{0};
    bool isSleeping = false;
};

/// Hangs its object's body from another, free to swing. Set it up before the next step.
class BallJoint : public Listed<BallJoint> {
public:
    Handle<RigidBody> connected;
    // Where the two meet: from each body's centre along its axes, in world units.
    Vec3 anchor{0};
    Vec3 connectedAnchor{0};

private:
    void OnDisable() override;
};

}  // namespace Engine
