#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Theme {

/// The side of the square on which a glyph is worked into a toy, in pixels.
inline constexpr int GridSize = 144;

/// One number for each pixel of that square, zero to begin with.
class Grid {
public:
    float& operator[](glm::ivec2 pixel) { return cells[pixel.y * GridSize + pixel.x]; }
    float operator[](glm::ivec2 pixel) const { return cells[pixel.y * GridSize + pixel.x]; }

    /// Interpolated between pixels; a point beyond the square reads its edge.
    float Sample(Engine::Vec2 point) const;
    Engine::Vec2 Gradient(Engine::Vec2 point) const;
    float Max() const;
    /// The outermost pixels come out as zero.
    Grid Blurred(int passes) const;

private:
    std::vector<float> cells = std::vector<float>(GridSize * GridSize);
};

/// Visits every pixel but those within `margin` of the edge.
template <class Visit>
void ForEachPixel(int margin, Visit visit) {
    for (int y = margin; y < GridSize - margin; ++y) {
        for (int x = margin; x < GridSize - margin; ++x) visit(glm::ivec2(x, y));
    }
}

}  // namespace Theme
