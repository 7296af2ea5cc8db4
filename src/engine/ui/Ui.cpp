/*
 * Walks the object trees under the showing canvases, downward to place graphics and upward to lay
 * them out. Collect goes from parent to child, because a Placement is inherited, and returns the
 * graphics back to front; Raycast reads that list from its end, so the topmost graphic is asked
 * first. Arrange finishes the children before their parent, which can then size itself by them.
 */
#include "engine/ui/Ui.h"

#include <ranges>

#include "engine/core/Log.h"
#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine::Ui {
namespace {

std::vector<Object*> RootCanvases() {
    std::vector<Object*> roots;
    for (const Canvas& canvas : Canvas::Showing()) {
        const Object* parent = canvas.Owner().Parent();
        // A canvas below another one is reached through the tree of the upper one; as a root it
        // would be collected twice.
        if (!parent || !parent->GetInParents<Canvas>()) roots.push_back(&canvas.Owner());
    }
    return roots;
}

bool IsHidden(const Object& object) {
    return !object.IsActive() || std::ranges::any_of(object.Components(), [](const auto& component) {
        return !component->IsEnabled() && dynamic_cast<const Canvas*>(component.get());
    });
}

template <class Visit>
void ForEachElement(const Object& object, Visit visit) {
    for (const auto& component : object.Components()) {
        auto* element = component->IsEnabled() ? dynamic_cast<UiElement*>(component.get()) : nullptr;
        if (element) visit(*element);
    }
}

// The placement comes by value: what an element changes reaches its own object and those below,
// but not the siblings.
void CollectTree(const Object& object, Placement placement, std::vector<PlacedGraphic>& graphics) {
    if (IsHidden(object)) return;
    // LocalToParent needs the parent's rectangle, so this must run before the box is replaced by
    // the object's own.
    placement.transform *= object.LocalToParent(placement.box);
    placement.box = object.LocalBox(placement.box);

    const std::size_t first = graphics.size();
    ForEachElement(object, [&](const UiElement& element) {
        element.Affect(placement);
        if (const auto* graphic = dynamic_cast<const Graphic*>(&element)) graphics.push_back({graphic});
    });
    // Filled in after the last element has had its say, so that a component listed behind a
    // graphic still affects it. The children's graphics are not in the list yet.
    for (std::size_t i = first; i < graphics.size(); ++i) graphics[i].placement = placement;
    for (const auto& child : object.Children()) CollectTree(*child, placement, graphics);
}

}  // namespace

std::vector<PlacedGraphic> Collect() {
    std::vector<PlacedGraphic> graphics;
    for (const Object* root : RootCanvases()) {
        const Mat4 above = root->Parent() ? root->Parent()->LocalToWorld() : Mat4(1);
        CollectTree(*root, {.transform = above, .box = root->ParentBox(), .clip = Screen::CanvasBox()}, graphics);
    }
    const auto order = [](const PlacedGraphic& placed) { return placed.placement.order; };
    // Graphics of equal order must stay in tree order, hence the stable sort; with no differing
    // orders there is nothing to do.
    if (!std::ranges::is_sorted(graphics, {}, order)) std::ranges::stable_sort(graphics, {}, order);
    return graphics;
}

Object* Raycast(const std::vector<PlacedGraphic>& graphics, Vec2 canvasPoint) {
    for (const auto& [graphic, placement] : graphics | std::views::reverse) {
        if (!graphic->raycastTarget || !placement.catchesTaps || graphic->IsSuspended()) continue;
        const Box area{placement.box.min - graphic->raycastMargin, placement.box.max + graphic->raycastMargin};
        if (placement.Covers(area, canvasPoint)) return &graphic->Owner();
    }
    return nullptr;
}

Object* Raycast(Vec2 canvasPoint) {
    return Raycast(Collect(), canvasPoint);
}

void Arrange(Object& root) {
    for (const auto& child : root.Children()) {
        if (!IsHidden(*child)) Arrange(*child);
    }
    ForEachElement(root, [](UiElement& element) { Guarded([&] { element.Arrange(); }); });
}

void ArrangeAll() {
    for (Object* root : RootCanvases()) Arrange(*root);
}

}  // namespace Engine::Ui
