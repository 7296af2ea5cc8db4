#pragma once

#include <list>

#include "engine/physics/Body.h"

namespace Engine {

/// Bullet's world, kept in step with the scene's physics components. Internal to physics.
class Simulation {
public:
    static Simulation& Current();
    static void Reset();

    Simulation();
    ~Simulation();

    /// Drops the object's body. The next step makes another if the object's components then call for one.
    void Reconsider(Object& object);
    void Advance(float seconds);
    bool IsAtRest() const;

private:
    struct Link {
        const BallJoint* joint = nullptr;
        std::unique_ptr<btPoint2PointConstraint> constraint;
    };
    using Contact = std::pair<Handle<BoxCollider>, Handle<BoxCollider>>;

    void Step();
    void PullChanges();
    void AddWaitingBodies();
    void AddLinks();
    void RemoveLinksOf(Body& body);
    void WakeAround(Body& body);
    /// What the body has touched in the last step.
    std::vector<const btCollisionObject*> Touching(Body& body);
    void ReportContacts();
    Body* Find(const Object& object);

    static btDefaultCollisionConstructionInfo PoolSizes();

    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::list<Body> bodies;
    std::vector<Link> links;
    std::vector<Handle<Object>> waiting;
    /// Each listening collider with each that it touches.
    std::vector<Contact> contacts;
    float owedSeconds = 0;
};

}  // namespace Engine
