/*
 * Owns the physics world and keeps one Body for each object with a running RigidBody or
 * BoxCollider. Components call Reconsider when they come or go; it drops the old body and queues
 * the object, and the next step builds a new one from what then runs. Advance cuts frame time into
 * fixed steps. Each step pulls in the game's changes, lets Bullet move the bodies, publishes the
 * outcome and reports new contacts last, so that callbacks see finished poses.
 */
#include "engine/physics/Simulation.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr float secondsToFallAsleep = 0.5f;
/// A slower frame slows the world down rather than make the next frame slower still.
constexpr int mostStepsInAFrame = 4;

std::unique_ptr<Simulation> current;

template <class T>
T* Running(const Object& object) {
    T* component = object.Get<T>();
    return std::ranges::count(T::All(), component) > 0 ? component : nullptr;
}

bool Involves(const btTypedConstraint& constraint, Body& body) {
    return &constraint.getRigidBodyA() == &body.Native() || &constraint.getRigidBodyB() == &body.Native();
}

// Relies on Body::Configure having stored the Body as the user pointer.
BoxCollider* ColliderOf(const btCollisionObject* native) {
    return static_cast<Body*>(native->getUserPointer())->Collider();
}

}  // namespace

Simulation& Simulation::Current() {
    if (!current) current = std::make_unique<Simulation>();
    return *current;
}

void Simulation::Reset() {
    current.reset();
}

btDefaultCollisionConstructionInfo Simulation::PoolSizes() {
    // Bullet sets aside room for 4,096 touching pairs, about 4 MB; a full pile has a few hundred, and Bullet allocates
    // beyond its pools when they run out.
    constexpr int pairs = 1024;
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = pairs;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = pairs;
    return sizes;
}

Simulation::Simulation() {
    gDeactivationTime = secondsToFallAsleep;
    world.setForceUpdateAllAabbs(false);
}

Simulation::~Simulation() {
    // Bodies leave the world in their own destructors, but constraints do not, and the world holds
    // bare pointers to them.
    for (const Link& link : links) world.removeConstraint(link.constraint.get());
}

void Simulation::Reconsider(Object& object) {
    if (Body* body = Find(object)) {
        // Neighbours are found through contacts and links, so they must be woken before those go.
        // The links go before the body because their constraints refer to it.
        WakeAround(*body);
        RemoveLinksOf(*body);
        bodies.remove_if([&](const Body& candidate) { return &candidate == body; });
    }
    // An object may be queued twice, as when both its components are enabled; AddWaitingBodies
    // skips it once it has a body.
    waiting.emplace_back(object);
}

void Simulation::Advance(float seconds) {
    // Rounding, not truncating, gives exactly one step to each frame that is about a step long.
    owedSeconds = std::min(owedSeconds + seconds, mostStepsInAFrame * Physics::StepSeconds);
    // A frame of 20 ms takes one step and leaves 3.3 ms owed; one of 15 ms also takes one and
    // leaves -1.7 ms. One of 100 ms is capped at 66.7 ms, which makes four.
    for (; owedSeconds > Physics::StepSeconds / 2; owedSeconds -= Physics::StepSeconds) Step();
}

bool Simulation::IsAtRest() const {
    return waiting.empty() && std::ranges::none_of(bodies, &Body::IsAwake);
}

void Simulation::Step() {
    PullChanges();
    // Has to follow PullChanges, which may wake bodies. The known contacts are left as they are,
    // so those that last through the sleep are not reported again.
    if (IsAtRest()) return;
    for (Body& body : bodies) body.Push();
    // With 0 substeps Bullet takes a single step of exactly this length, without splitting or
    // interpolating.
    world.stepSimulation(Physics::StepSeconds, 0);
    for (Body& body : bodies) body.Publish();
    ReportContacts();
}

void Simulation::PullChanges() {
    for (auto next = bodies.begin(); next != bodies.end();) {
        // The iterator moves on first, because Reconsider may remove this body from the list.
        const Body& body = *next++;
        if (body.IsOutdated()) Reconsider(body.Owner());
    }
    // Bodies come before links, which need both ends. A body that was just rebuilt lost its links
    // and gets them back here, within the same step.
    AddWaitingBodies();
    AddLinks();
    for (Body& body : bodies) {
        // Both where it was and where it is now.
        const bool wasMoved = body.WasMoved();
        if (wasMoved) WakeAround(body);
        body.Pull();
        if (wasMoved) WakeAround(body);
    }
}

void Simulation::AddWaitingBodies() {
    for (const Handle<Object>& object : std::exchange(waiting, {})) {
        if (!object || Find(*object)) continue;
        RigidBody* rigid = Running<RigidBody>(*object);
        BoxCollider* collider = Running<BoxCollider>(*object);
        if (rigid || collider) WakeAround(bodies.emplace_back(world, *object, rigid, collider));
    }
}

void Simulation::AddLinks() {
    for (const BallJoint* joint : BallJoint::All()) {
        // A joint that is not connected yet, or lacks a body at either end, is simply tried again
        // in the next step.
        if (!joint->connected || std::ranges::count(links, joint, &Link::joint) > 0) continue;
        Body* own = Find(joint->Owner());
        Body* other = Find(joint->connected->Owner());
        if (!own || !other) continue;
        auto constraint = std::make_unique<btPoint2PointConstraint>(
            own->Native(), other->Native(), ToBullet(joint->anchor), ToBullet(joint->connectedAnchor));
        // True stops the two linked bodies from colliding with each other.
        world.addConstraint(constraint.get(), true);
        links.push_back({joint, std::move(constraint)});
    }
}

void Simulation::RemoveLinksOf(Body& body) {
    std::erase_if(links, [&](const Link& link) {
        const bool isOwn = Involves(*link.constraint, body);
        if (isOwn) world.removeConstraint(link.constraint.get());
        return isOwn;
    });
}

// Only for what Bullet does not notice by itself: sleepers whose support has gone, or has been moved or reshaped by
// hand. Whatever touches the body wakes, and so does whatever is near enough to rest on it.
void Simulation::WakeAround(Body& body) {
    const std::vector<const btCollisionObject*> touching = Touching(body);
    for (Body& other : bodies) {
        if (other.IsAwake()) continue;
        const auto joins = [&](const Link& link) {
            return Involves(*link.constraint, body) && Involves(*link.constraint, other);
        };
        const bool touches = std::ranges::count(touching, &other.Native()) > 0;
        const bool mayRestOnIt = body.IsSolid() && other.IsSolid() && other.IsNear(body);
        if (touches || mayRestOnIt || std::ranges::any_of(links, joins)) other.Wake();
    }
}

std::vector<const btCollisionObject*> Simulation::Touching(Body& body) {
    std::vector<const btCollisionObject*> touching;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // Bullet keeps a manifold while two bounding boxes overlap, even when the shapes do not
        // touch.
        if (manifold.getNumContacts() == 0) continue;
        if (manifold.getBody0() == &body.Native()) touching.push_back(manifold.getBody1());
        if (manifold.getBody1() == &body.Native()) touching.push_back(manifold.getBody0());
    }
    return touching;
}

void Simulation::ReportContacts() {
    const std::vector<Contact> known = std::exchange(contacts, {});
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        // Neither is null: a body without a collider enters the world with an empty mask and so
        // never gets a manifold.
        BoxCollider* a = ColliderOf(manifold.getBody0());
        BoxCollider* b = ColliderOf(manifold.getBody1());
        if (a->onContact) contacts.emplace_back(a, b);
        if (b->onContact) contacts.emplace_back(b, a);
    }
    // Callbacks wait until all manifolds are read, because one that disables a collider removes
    // its body, and manifolds with it. A pair that parts for a step and touches again is reported
    // anew.
    for (const Contact& contact : contacts) {
        if (std::ranges::find(known, contact) == known.end())
            Guarded([&] { contact.first->onContact(contact.second); });
    }
}

Body* Simulation::Find(const Object& object) {
    const auto found = std::ranges::find_if(bodies, [&](const Body& body) { return &body.Owner() == &object; });
    return found == bodies.end() ? nullptr : &*found;
}

}  // namespace Engine
