#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/TurnedSquare.h"

namespace Engine {

/// All that one camera sees in one frame. Equal views give equal pictures.
struct WorldView {
    struct Model {
        Lazy<Mesh> mesh;
        Material material;
        Mat4 toWorld{1};
        bool castsShadow = true;
        bool inFront = false;
        float outlineWidth = 0;
        Color outlineColor = White;

        bool operator==(const Model&) const = default;
    };

    /// A particle: a square that faces the camera.
    struct Speck {
        Lazy<Bitmap> picture;
        /// In the camera's space.
        Vec3 centre{0};
        TurnedSquare square;
        Color color = White;

        bool operator==(const Speck&) const = default;
    };

    glm::ivec2 size{0};
    Mat4 toView{1};
    Mat4 projection{1};
    Color background = Transparent;
    /// The part of the ground, in x and z, on which shadows fall. Empty for no shadows.
    Box shadowArea;
    std::vector<Model> models;
    std::vector<Speck> specks;

    bool operator==(const WorldView&) const = default;
};

}  // namespace Engine
