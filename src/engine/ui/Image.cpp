/*
 * Draws a sprite in its rectangle in one of three ways: nine slices if it has a border, a fan of
 * triangles for a radial fill that is not full, and a single rectangle otherwise. A Patch pairs a
 * box with its part of the sprite, so that a straight fill cuts both alike and reveals the picture
 * instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/Painter.h"

namespace Engine {
namespace {

/// A rectangle and the part of the sprite that it shows.
struct Patch {
    Box box;
    Box uv = Painter::WholeSprite;

    Corner At(Vec2 fraction) const {
        return {glm::mix(box.min, box.max, fraction), glm::mix(uv.min, uv.max, fraction)};
    }
    Patch Part(const Box& fractions) const {
        const Corner low = At(fractions.min), high = At(fractions.max);
        return {{low.position, high.position}, {low.uv, high.uv}};
    }
};

Box Centred(Vec2 centre, Vec2 size) {
    return {centre - size / 2.0f, centre + size / 2.0f};
}

// Contain shrinks the box, while Cover keeps it and cuts the sprite. For a 100 by 100 sprite in a
// 200 by 100 box the ratio is (2, 1): Contain gives a centred 100 by 100 box, Cover the full width
// and the middle half of the height.
Patch Fitted(const Box& box, Vec2 natural, Image::Fit fit) {
    const Vec2 ratio = box.Size() / natural;
    switch (fit) {
        case Image::Fit::Contain: return {Centred(box.Centre(), natural * std::min(ratio.x, ratio.y))};
        case Image::Fit::Cover: return {box, Centred(Vec2(0.5f), ratio / std::max(ratio.x, ratio.y))};
        case Image::Fit::Stretch: break;
    }
    return {box};
}

float Magnification(const Patch& patch, Vec2 natural) {
    // A sprite that is drawn out into a strip does not need the resolution of its long side.
    constexpr float mostSurplus = 2;
    const Vec2 ratio = patch.box.Size() / (natural * patch.uv.Size());
    // Ratios of 2 and 2 give 2; ratios of 8 and 1 are held to 2 as well.
    return std::min(std::max(ratio.x, ratio.y), mostSurplus * std::min(ratio.x, ratio.y));
}

/// The fractions of the rectangle that a straight fill covers.
Box FilledPart(const Image& image) {
    // A radial fill gets here only when it is full, and then the whole length along x is covered.
    const int axis = image.fill == Image::Fill::Vertical;
    Box part{{0, 0}, {1, 1}};
    if (image.fillReversed) {
        part.min[axis] = 1 - Clamp01(image.fillAmount);
    } else {
        part.max[axis] = Clamp01(image.fillAmount);
    }
    return part;
}

void PaintSliced(Painter& painter, const Placement& placement, Brush brush, const Box& box) {
    const Insets border = brush.sprite.Border();
    const Vec2 low{border.left, border.bottom}, high{border.right, border.top};
    // The lower limit avoids a division by zero on an axis without borders.
    const Vec2 room = box.Size() / glm::max(low + high, 1e-3f);
    // Borders of 20 and 20 in a box 30 wide leave room for 0.75 of them, so each becomes 15 and
    // they meet. One factor for both axes keeps the corners in proportion.
    const float shrink = std::min({1.0f, room.x, room.y});
    brush.magnification = shrink;

    const Vec2 natural = brush.sprite.Size();
    const std::array edges{box.min, box.min + low * shrink, box.max - high * shrink, box.max};
    const std::array cuts{Vec2(0), low / natural, 1.0f - high / natural, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Box{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            painter.Rectangle(placement, brush, cell(edges), cell(cuts));
        }
    }
}

/// One triangle for each eighth of the turn, since none of those reaches around a corner.
void PaintSector(Painter& painter, const Placement& placement, const Brush& brush, const Patch& patch, float turns) {
    constexpr float eighth = 0.125f;
    const auto rim = [&](float turn) {
        const float angle = glm::radians(std::copysign(turn, turns) * 360);
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        // Dividing by the larger part pushes the point from the circle out to the rectangle's
        // edge: an eighth of a turn, (0.71, 0.71), becomes (1, 1), which is the corner.
        return patch.At(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // A turn of 0.3 makes pieces that end at 0.125, 0.25 and 0.3; a turn of 0 makes none.
    for (float from = 0; from < std::abs(turns); from += eighth) {
        const std::array corners{patch.At(Vec2(0.5f)), rim(from), rim(std::min(from + eighth, std::abs(turns)))};
        painter.Polygon(placement, brush, corners);
    }
}

}  // namespace

void Image::Paint(Painter& painter, const Placement& placement) const {
    if (placement.box.IsEmpty()) return;
    Brush brush{sprite, color, greyness};
    Patch patch{placement.box};
    const bool isSector = fill == Fill::Radial && fillAmount < 1;
    const bool hasBorder = sprite.Border() != Insets{};
    // Here the fill shortens the box and the slices are laid out in what remains, so the border
    // shows at both ends of a partly filled bar.
    if (hasBorder && !isSector) return PaintSliced(painter, placement, brush, patch.Part(FilledPart(*this)).box);

    if (sprite) {
        // A sector of a bordered sprite is stretched, so it spans the same rectangle as the slices
        // do when the fill is complete.
        patch = Fitted(placement.box, sprite.Size(), hasBorder ? Fit::Stretch : fit);
        brush.magnification = Magnification(patch, sprite.Size());
    }
    if (isSector)
        return PaintSector(painter, placement, brush, patch, Clamp01(fillAmount) * (fillReversed ? -1.f : 1.f));
    patch = patch.Part(FilledPart(*this));
    painter.Rectangle(placement, brush, patch.box, patch.uv);
}

}  // namespace Engine
