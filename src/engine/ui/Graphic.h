#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

class Painter;

/// Something that is drawn in its object's rectangle.
class Graphic : public UiElement {
public:
    virtual void Paint(Painter& painter, const Placement& placement) const = 0;

    Color color = White;
    /// From 0 for full colour to 1 for grey.
    float greyness = 0;
    /// Whether it catches taps, however transparent it is. They go to the nearest listener at or above its object.
    bool raycastTarget = false;
    /// How far outside of its rectangle it still catches them.
    Vec2 raycastMargin{0};
};

/// Catches taps and draws nothing: a shield, or a button's touch area.
class TouchArea : public Graphic {
public:
    TouchArea() { raycastTarget = true; }
    void Paint(Painter&, const Placement&) const override {}
};

}  // namespace Engine
