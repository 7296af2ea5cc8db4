#pragma once

#include <array>

#include "theme/toys/Grid.h"

namespace Theme {

/// Even triangles that cover a shape, in grid pixels. All are wound from +x towards +y.
struct Lattice {
    struct Point {
        Engine::Vec2 position{0};
        bool isOnRim = false;
    };

    std::vector<Point> points;
    std::vector<std::array<int, 3>> triangles;
};

/// Covers the shape in which `field` is above `level` with triangles whose sides are about `spacing` long.
Lattice CoverWithTriangles(const Grid& field, float level, float spacing);

}  // namespace Theme
