/*
 * Keeps the list of enabled canvases, and works a group's settings into a placement.
 */
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

std::vector<Handle<Canvas>> showing;

}  // namespace

const std::vector<Handle<Canvas>>& Canvas::Showing() {
    return showing;
}

void Canvas::OnEnable() {
    showing.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(showing, Handle<Canvas>(this));
}

// Groups add up: alphas of 0.5 and 0.5 give 0.25, the strongest greyness wins, and one group is
// enough to let taps through.
void CanvasGroup::Affect(Placement& placement) const {
    placement.alpha *= Clamp01(alpha);
    placement.greyness = std::max(placement.greyness, greyness);
    placement.catchesTaps &= blocksRaycasts;
}

}  // namespace Engine
