/*
 * Reads a grid of numbers at fractional points and smooths it. Gradient rests on Sample, so slopes
 * near the border use its clamped values too.
 */
#include "theme/toys/Grid.h"

namespace Theme {

using Engine::Lerp;
using Engine::Vec2;

float Grid::Sample(Vec2 point) const {
    // Stops at 142.999, so that the corner is at most 142 and the cells to its right and below it
    // exist.
    point = glm::clamp(point, 0.0f, GridSize - 1.001f);
    const glm::ivec2 corner(point);
    const Vec2 t = point - Vec2(corner);
    const float* top = &cells[corner.y * GridSize + corner.x];
    const float* bottom = top + GridSize;
    return Lerp(Lerp(top[0], top[1], t.x), Lerp(bottom[0], bottom[1], t.x), t.y);
}

Vec2 Grid::Gradient(Vec2 point) const {
    const auto slope = [&](Vec2 step) { return (Sample(point + step) - Sample(point - step)) / 2; };
    return {slope({1, 0}), slope({0, 1})};
}

float Grid::Max() const {
    return std::ranges::max(cells);
}

Grid Grid::Blurred(int passes) const {
    Grid blurred = *this;
    for (int pass = 0; pass < 2 * passes; ++pass) {
        // Even passes blur along x and odd ones along y, with weights 1, 2, 1.
        const int step = pass % 2 == 0 ? 1 : GridSize;
        Grid next;
        ForEachPixel(1, [&](glm::ivec2 pixel) {
            const float* centre = &blurred[pixel];
            next[pixel] = (centre[-step] + 2 * centre[0] + centre[step]) / 4;
        });
        blurred = std::move(next);
    }
    return blurred;
}

}  // namespace Theme
