#pragma once

#include <optional>

#include "engine/render/MeshRenderer.h"

namespace Engine {

/// Makes its object solid, and lets queries find it. Without a RigidBody the object stays where it is put.
class BoxCollider : public Listed<BoxCollider> {
public:
    /// The mesh that it is rounded to; null when it is a plain box.
    const Mesh* Model() const;
    Vec3 BoxSize() const { return size.value_or(Vec3(1)); }

    /// About the object's origin, in its own space. Without one, the box is rounded to the object's mesh.
    std::optional<Vec3> size;
    /// A trigger reports contacts but stops nothing. A moving one meets only what stands still.
    bool isTrigger = false;
    float friction = 0.6f;
    /// Called after the step in which it came to touch another collider, solid or trigger.
    std::function<void(BoxCollider& other)> onContact;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<MeshRenderer> renderer;
};

}  // namespace Engine
