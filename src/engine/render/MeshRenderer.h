#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Listed.h"

namespace Engine {

/// Shows a mesh at its object's pose.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    MeshRenderer(Lazy<Mesh> mesh, Material material) : mesh(std::move(mesh)), material(std::move(material)) {}

    Lazy<Mesh> mesh;
    Material material;
    bool castsShadow = true;
    /// Drawn over all that is not, wherever it stands.
    bool inFront = false;
};

/// While enabled and wider than zero, draws a line around its object's mesh and brings both in front of the rest.
class Outline : public Component {
public:
    /// In pixels.
    float width = 0;
    Color color = White;
};

}  // namespace Engine
