#pragma once

#include <array>
#include <span>

#include "engine/ui/SpriteSource.h"
#include "engine/ui/UiElement.h"

namespace Engine {

/// A point of a shape, and the point of the sprite that is shown there, as fractions from the sprite's bottom left.
struct Corner {
    Vec2 position{0};
    Vec2 uv{0};

    bool operator==(const Corner&) const = default;
};

/// What all painting comes down to. A triangle repeats its last corner.
struct Quad {
    float Area() const;
    bool operator==(const Quad&) const = default;

    /// In canvas units, clipped.
    std::array<Corner, 4> corners;
    /// Premultiplied.
    glm::u8vec4 color{0};
    /// Without a sprite for a plain colour.
    Rendition rendition;
    /// Of a live texture.
    std::uint64_t version = 0;
};

/// What a shape is painted with.
struct Brush {
    /// Empty for a plain colour.
    Sprite sprite;
    Color color = White;
    float greyness = 0;
    /// How many times its natural size the sprite is in the object's own space; it decides the raster's resolution.
    float magnification = 1;
};

/// Turns shapes in an object's own space into quads on the canvas: moved, faded, greyed and clipped as the placement
/// says. What cannot be seen leaves no quad.
class Painter {
public:
    static constexpr Box WholeSprite{{0, 0}, {1, 1}};

    void Rectangle(const Placement& placement, const Brush& brush, const Box& box, const Box& uv = WholeSprite);
    /// The shape must be convex.
    void Polygon(const Placement& placement, const Brush& brush, std::span<const Corner> corners);

    /// Back to front.
    std::vector<Quad> quads;

private:
    void Clip(const Box& clip);
    void Cut(int axis, float limit, float side);

    std::vector<Corner> shape;
    std::vector<Corner> spare;
};

}  // namespace Engine
