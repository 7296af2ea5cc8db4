#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// A sprite multiplied by the colour; a plain rectangle without one. A sprite with a border is sliced, and the
/// border shrinks, keeping its proportions, where the rectangle is too small for it.
class Image : public Graphic {
public:
    enum class Fit { Stretch, Contain, Cover };
    /// Horizontal grows from the left and Vertical from the bottom; Radial runs clockwise from the top.
    /// A sliced sprite is not cut but drawn shorter, so that a bar keeps its round end.
    enum class Fill { Horizontal, Vertical, Radial };

    Image() = default;
    explicit Image(Sprite sprite) : sprite(std::move(sprite)) {}

    void Paint(Painter& painter, const Placement& placement) const override;

    Sprite sprite;
    /// For sprites without a border.
    Fit fit = Fit::Contain;
    Fill fill = Fill::Horizontal;
    /// How much of it is drawn; read as clamped to [0, 1].
    float fillAmount = 1;
    /// From the other side.
    bool fillReversed = false;
};

}  // namespace Engine
