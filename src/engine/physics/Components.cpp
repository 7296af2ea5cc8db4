#include "engine/physics/Simulation.h"

namespace Engine {

void RigidBody::OnEnable() {
    Listed::OnEnable();
    Simulation::Current().Reconsider(Owner());
}

void RigidBody::OnDisable() {
    Listed::OnDisable();
    Simulation::Current().Reconsider(Owner());
    force = Vec3(0);
}

void BallJoint::OnDisable() {
    Listed::OnDisable();
    Simulation::Current().Reconsider(Owner());
}

const Mesh* BoxCollider::Model() const {
    return !size && renderer && renderer->mesh ? &*renderer->mesh : nullptr;
}

void BoxCollider::Awake() {
    renderer = Owner().Get<MeshRenderer>();
    if (size || !renderer) return;
    // What gets a collider is about to enter play. A whole pile does so at once, too much for one frame to build.
    renderer->mesh.Warm();
    renderer->material.texture.Warm();
}

void BoxCollider::OnEnable() {
    Listed::OnEnable();
    Simulation::Current().Reconsider(Owner());
}

void BoxCollider::OnDisable() {
    Listed::OnDisable();
    Simulation::Current().Reconsider(Owner());
}

}  // namespace Engine
