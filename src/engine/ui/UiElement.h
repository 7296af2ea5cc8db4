#pragma once

#include "engine/scene/Object.h"

namespace Engine {

/// Where and how an object of the interface appears, with all that it inherits from those above it.
struct Placement {
    /// From the object's own space to canvas units.
    Mat4 transform{1};
    /// Its rectangle in its own space.
    Box box;
    /// What masks leave of the screen, in canvas units.
    Box clip;
    float alpha = 1;
    /// From 0 for full colour to 1 for grey.
    float greyness = 0;
    /// Higher is drawn later.
    int order = 0;
    bool catchesTaps = true;

    Vec2 ToCanvas(Vec2 local) const { return transform * glm::vec4(local, 0, 1); }
    /// The upright box around its rectangle, in canvas units.
    Box Bounds() const;
    /// Whether a canvas point lies in `area`, a rectangle in its own space, and is not masked.
    bool Covers(const Box& area, Vec2 canvasPoint) const;
};

/// A component that takes part in the interface's passes over the tree.
class UiElement : public Component {
public:
    /// Sizes its object or places its children. Called every frame while shown, children first.
    virtual void Arrange() {}
    /// Changes what its object and all below it inherit.
    virtual void Affect(Placement& /*placement*/) const {}
};

}  // namespace Engine
