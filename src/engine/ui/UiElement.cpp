/*
 * Maps a placed rectangle to canvas units and a canvas point back into the object's own space.
 */
#include "engine/ui/UiElement.h"

namespace Engine {

Box Placement::Bounds() const {
    Box bounds{ToCanvas(box.min), ToCanvas(box.min)};
    for (const Vec2 corner : {box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
        bounds = {glm::min(bounds.min, ToCanvas(corner)), glm::max(bounds.max, ToCanvas(corner))};
    }
    return bounds;
}

bool Placement::Covers(const Box& area, Vec2 canvasPoint) const {
    const glm::mat2 axes(transform);
    // A transform that is flattened to nearly nothing has no usable inverse, so it covers no
    // point.
    if (!clip.Contains(canvasPoint) || std::abs(glm::determinant(axes)) < 1e-9f) return false;
    return area.Contains(glm::inverse(axes) * (canvasPoint - Vec2(transform[3])));
}

}  // namespace Engine
