#pragma once

#include <optional>

#include "engine/ui/UiElement.h"

namespace Engine {

/// The root of a piece of interface; it stretches its object over the parent, or the screen. Disabling it hides all
/// below it while they go on running. Of canvases with the same order, the one enabled last is on top.
class Canvas : public UiElement {
public:
    Canvas() = default;
    explicit Canvas(int order) : order(order) {}

    /// The enabled canvases on active objects, in the order of their enabling.
    static const std::vector<Handle<Canvas>>& Showing();

    void Affect(Placement& placement) const override { placement.order = order.value_or(placement.order); }

    /// None: that of the canvas above it, or 0.
    std::optional<int> order;

protected:
    void OnAttach() override { Owner().Stretch(); }
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades, greys or disarms its object and all below it.
class CanvasGroup : public UiElement {
public:
    void Affect(Placement& placement) const override;

    float alpha = 1;
    float greyness = 0;
    /// Off: taps pass through.
    bool blocksRaycasts = true;
    /// Off: the controls below still catch taps, but do not act.
    bool interactable = true;
};

/// Cuts its object and all below it to the object's upright rectangle.
class Mask : public UiElement {
public:
    void Affect(Placement& placement) const override { placement.clip = placement.clip.Intersect(placement.Bounds()); }
};

}  // namespace Engine
