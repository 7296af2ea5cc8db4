/*
 * Mirrors one engine object as a Bullet rigid body and carries changes both ways. Before a step
 * Pull takes over the pose and velocities that the game has written and Push adds forces; after it
 * Publish writes the outcome back. The pose and velocities last exchanged are remembered, and a
 * difference from them is what counts as a change by the game. The settings in a Make are applied
 * only during construction, so a change to them calls for a new Body.
 */
#include "engine/physics/Body.h"

namespace Engine {
namespace {

constexpr int hullPoints = 32;
/// A hull is a little smaller than its mesh, to make up for Bullet's margin and to let models nestle.
constexpr float hullTightness = 0.93f;
constexpr float smallestScale = 1e-3f;

constexpr float sleepSpeed = 0.4f;
constexpr float sleepRadiansPerSecond = 0.6f;

constexpr float rightingAcceleration = 35;
/// The sine of the tilt up to which a body is left to lean, so that a pile can fall asleep.
constexpr float toleratedTilt = 0.45f;

enum Group { Still = 1, Solid = 2, Ghost = 4 };

// A scale of (-2, 0, 1) becomes (2, 0.001, 1), so no axis of a shape ends up mirrored or flat.
btVector3 Scaling(Vec3 scale) {
    return ToBullet(glm::max(glm::abs(scale), smallestScale));
}

/// The mesh's outermost vertices in directions that spiral evenly from pole to pole.
std::unique_ptr<btConvexShape> MakeHull(const Mesh& mesh, Vec3 scale) {
    constexpr float goldenAngle = 2.39996f;
    auto hull = std::make_unique<btConvexHullShape>();
    for (int i = 0; i < hullPoints; ++i) {
        // Each direction takes the middle of its slice: y runs from 0.96875 down to -0.96875, so
        // the radius never shrinks to zero.
        const float y = 1 - (2.0f * i + 1) / hullPoints;
        const float radius = std::sqrt(1 - y * y);
        // Scaling the direction finds the outermost vertex of the scaled mesh while the vertices
        // stay unscaled, since dot(v, d * scale) equals dot(v * scale, d).
        const Vec3 direction = Vec3(radius * std::cos(i * goldenAngle), y, radius * std::sin(i * goldenAngle)) * scale;
        const auto reach = [&](const Vertex& vertex) { return glm::dot(vertex.position, direction); };
        // The mesh must have at least one vertex. False puts off the hull's bounds, which
        // setLocalScaling in MakeShape then works out once for all points.
        hull->addPoint(ToBullet(std::ranges::max_element(mesh.vertices, {}, reach)->position * hullTightness), false);
    }
    return hull;
}

}  // namespace

btTransform Pose::Transform() const {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

std::unique_ptr<btConvexShape> MakeShape(const BoxCollider* collider, Vec3 scale) {
    if (!collider) return std::make_unique<btSphereShape>(1.0f);
    const Mesh* model = collider->Model();
    auto shape = model ? MakeHull(*model, scale) : std::make_unique<btBoxShape>(ToBullet(collider->BoxSize() / 2.0f));
    shape->setLocalScaling(Scaling(scale));
    return shape;
}

Body::Body(btDynamicsWorld& world, Object& object, RigidBody* rigid, BoxCollider* collider)
    : world(world),
      object(object),
      rigid(rigid),
      collider(collider),
      make(CurrentMake()),
      pose(Pose::Of(object)),
      shape(MakeShape(collider, pose.scale)),
      native(make.mass, nullptr, shape.get()) {
    Configure();
    SetInertia();
    EnterWorld();
}

// The world holds only a pointer to the native body, which must leave it before the members are
// destroyed.
Body::~Body() {
    world.removeRigidBody(&native);
}

Body::Make Body::CurrentMake() const {
    Make now;
    if (rigid) {
        // Values without effect are recorded as 0, so that editing the mass of a kinematic body,
        // or the gravity scale of one that ignores gravity, does not make it outdated.
        now = {.mass = rigid->isKinematic ? 0 : rigid->mass,
               .drag = rigid->drag,
               .angularDrag = rigid->angularDrag,
               .gravityScale = rigid->useGravity ? rigid->gravityScale : 0,
               .isKinematic = rigid->isKinematic,
               .freezePosition = rigid->freezePosition,
               .freezeRotation = rigid->freezeRotation};
    }
    if (collider) {
        now.size = collider->size;
        now.isTrigger = collider->isTrigger;
        now.friction = collider->friction;
    }
    return now;
}

void Body::Configure() {
    native.setUserPointer(this);
    native.setCenterOfMassTransform(pose.Transform());
    native.setFriction(make.friction);
    // Bullet keeps (1 - damping) of a speed per second, so this leaves exp(-drag): a drag of 1
    // gives a damping of 0.632 and leaves 0.368.
    native.setDamping(1 - std::exp(-make.drag), 1 - std::exp(-make.angularDrag));
    native.setSleepingThresholds(sleepSpeed, sleepRadiansPerSecond);
    native.setLinearFactor(ToBullet(Vec3(make.freezePosition ? 0 : 1)));
    native.setAngularFactor(make.freezeRotation ? 0 : 1);
    // This overwrites all flags, including the static one that a mass of 0 brings, so it has to
    // come before the line that adds to them.
    if (make.isKinematic) native.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    if (!IsSolid()) native.setCollisionFlags(native.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

void Body::EnterWorld() {
    // Bullet pairs two bodies only when each one's mask holds the other's group, so the masks must
    // agree both ways. A moving trigger is a Ghost and meets only Still; a kinematic body has mass
    // 0 and counts as Still.
    const Group group = make.mass == 0 ? Still : (IsSolid() ? Solid : Ghost);
    const int meets = group == Still ? Solid | Ghost : (group == Solid ? Still | Solid : Still);
    world.addRigidBody(&native, group, collider ? meets : 0);
    // Adding a body to the world gives it the world's gravity, so its own has to be set
    // afterwards.
    native.setGravity(ToBullet(Physics::Gravity * make.gravityScale));
}

void Body::SetInertia() {
    if (make.mass == 0) return;
    btVector3 inertia;
    shape->calculateLocalInertia(make.mass, inertia);
    native.setMassProps(make.mass, inertia);
    native.updateInertiaTensor();
}

void Body::Pull() {
    const Pose before = std::exchange(pose, Pose::Of(object));
    if (make.mass > 0) {
        // Whoever turns the object has taken over its turning.
        if (pose.rotation != before.rotation) rigid->angularVelocity = Vec3(0);
        PullVelocities();
    }
    if (pose == before) return;

    if (collider && pose.scale != before.scale) Reshape();
    native.setCenterOfMassTransform(pose.Transform());
    native.activate(rigid != nullptr);
    // The simulation lets Bullet refresh the bounding boxes of active bodies only. Without this a
    // still body would keep its old box, which IsNear reads too.
    world.updateSingleAabb(&native);
}

void Body::Reshape() {
    shape->setLocalScaling(Scaling(pose.scale));
    SetInertia();
    // Bullet keeps the points where bodies touched in each body's own frame, and a change of scale does not move them:
    // what rested on a shrinking body would stay up on points that are no longer there.
    if (btBroadphaseProxy* proxy = native.getBroadphaseHandle()) {
        world.getPairCache()->cleanProxyFromPairs(proxy, world.getDispatcher());
    }
}

void Body::PullVelocities() {
    if (make.freezePosition) rigid->velocity = Vec3(0);
    if (make.freezeRotation) rigid->angularVelocity = Vec3(0);
    // Nothing has been written since Publish, so the body is not woken; otherwise it could never
    // fall asleep.
    if (rigid->velocity == velocity && rigid->angularVelocity == angularVelocity && rigid->force == Vec3(0)) return;
    native.setLinearVelocity(ToBullet(velocity = rigid->velocity));
    native.setAngularVelocity(ToBullet(glm::radians(angularVelocity = rigid->angularVelocity)));
    Wake();
}

void Body::Push() {
    if (make.mass == 0) return;
    originBeforeStep = native.getWorldTransform().getOrigin();
    // Taking the force resets it, so in a frame of several steps only the first one feels it.
    native.applyCentralForce(ToBullet(std::exchange(rigid->force, Vec3(0))));
    if (rigid->rightsItself && IsAwake() && IsSolid() && !make.freezeRotation) TipOver();
}

void Body::TipOver() {
    const Vec3 top = pose.rotation * Up;
    const Vec3 turn = glm::cross(top.y < 0 ? -top : top, Up);
    // The length of the turn is the sine of the tilt from the nearer face. At 20 degrees (0.34)
    // the urge is 0, at 30 degrees (0.5) about 0.09, and on edge it is 1, which adds 35 / 60 or
    // about 0.58 radians a second in each step.
    const float urge = Clamp01((glm::length(turn) - toleratedTilt) / (1 - toleratedTilt));
    native.setAngularVelocity(native.getAngularVelocity() +
                              ToBullet(Normalized(turn) * urge * rightingAcceleration * Physics::StepSeconds));
}

void Body::Publish() {
    if (make.mass == 0) return;
    rigid->isSleeping = !IsAwake();
    rigid->velocity = velocity = FromBullet(native.getLinearVelocity());
    rigid->angularVelocity = angularVelocity = glm::degrees(FromBullet(native.getAngularVelocity()));
    // An object that has not moved is left exactly as it is: rounding alone would have it drawn again.
    if (!IsAwake()) return;
    if (native.getWorldTransform().getOrigin() != originBeforeStep) {
        object.SetPosition(FromBullet(native.getWorldTransform().getOrigin()));
    }
    if (angularVelocity != Vec3(0)) {
        const btQuaternion turned = native.getOrientation();
        object.SetRotation({turned.w(), turned.x(), turned.y(), turned.z()});
    }
    // Read back from the object rather than from Bullet, so that rounding on the way is not taken
    // for a move by the game.
    pose = Pose::Of(object);
}

bool Body::IsNear(const Body& other) const {
    const btBroadphaseProxy& a = *native.getBroadphaseProxy();
    const btBroadphaseProxy& b = *other.native.getBroadphaseProxy();
    return TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
}

}  // namespace Engine
