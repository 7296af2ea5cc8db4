#pragma once

#include "engine/ui/Text.h"

namespace Engine {

/// Lines up its object's active children. They keep their sizes; their anchors and positions are the group's to set.
class LayoutGroup : public UiElement {
public:
    /// A row runs to the right and a column downward; a grid is rows of `columns` children.
    enum class Flow { Row, Column, Grid };

    explicit LayoutGroup(Flow flow, float spacing = 0) : flow(flow), spacing(spacing) {}

    void Arrange() override;

    Flow flow;
    float spacing;
    int columns = 3;
    Insets padding;
    /// Of the children in the rectangle, and of each child in its line.
    Vec2 align = Align::Centre;
    /// Whether that side of the rectangle follows the children.
    bool fitsWidth = false;
    bool fitsHeight = false;
};

/// Takes its object out of the parent's layout group, while it is enabled.
class IgnoreLayout : public Component {};

}  // namespace Engine
