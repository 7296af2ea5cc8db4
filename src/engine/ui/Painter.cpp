/*
 * Turns rectangles and convex polygons into clipped quads on the canvas. Rectangle hands four
 * corners to Polygon, which works out the colour, moves the corners to the canvas, has Clip trim
 * them and splits the rest into quads. Clip and Cut rewrite the shape held in a member and use a
 * second one as the target of a cut, so memory is reused between calls.
 */
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

glm::u8vec4 Premultiplied(Color color, float alpha, float greyness) {
    const Vec3 rgb = Desaturated({Clamp01(color.r), Clamp01(color.g), Clamp01(color.b)}, Clamp01(greyness));
    // Adding 0.5 rounds to nearest when the floats become bytes: white at alpha 0.5 gives 128 in
    // all four channels.
    return glm::vec4(rgb, 1) * Clamp01(color.a * alpha) * 255.0f + 0.5f;
}

float Zoom(const Mat4& transform) {
    return std::max(glm::length(Vec2(transform[0])), glm::length(Vec2(transform[1])));
}

}  // namespace

float Quad::Area() const {
    // Half the cross product of the diagonals, which also holds for a triangle that repeats its
    // last corner.
    const Vec2 a = corners[2].position - corners[0].position;
    const Vec2 b = corners[3].position - corners[1].position;
    return std::abs(a.x * b.y - a.y * b.x) / 2;
}

void Painter::Rectangle(const Placement& placement, const Brush& brush, const Box& box, const Box& uv) {
    if (box.IsEmpty()) return;
    const std::array<Corner, 4> corners{{{box.min, uv.min},
                                         {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}},
                                         {box.max, uv.max},
                                         {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}}}};
    Polygon(placement, brush, corners);
}

void Painter::Polygon(const Placement& placement, const Brush& brush, std::span<const Corner> corners) {
    const float greyness = std::max(brush.greyness, placement.greyness);
    Quad quad{.color = Premultiplied(brush.color, placement.alpha, greyness)};
    const LiveTexture* live = brush.sprite ? brush.sprite.GetSource()->live.get() : nullptr;
    if (quad.color.a == 0 || (live && live->id == 0)) return;

    shape.clear();
    for (const Corner& corner : corners) shape.push_back({placement.ToCanvas(corner.position), corner.uv});
    Clip(placement.clip);
    if (shape.empty()) return;

    quad.rendition = Rendition::For(brush.sprite, brush.magnification, Zoom(placement.transform), greyness);
    quad.version = live ? live->version : 0;
    // A fan around the first corner, two triangles to a quad: five corners give 0 1 2 3 and 0 3 4
    // 4.
    for (std::size_t i = 1; i + 1 < shape.size(); i += 2) {
        quad.corners = {shape[0], shape[i], shape[i + 1], shape[std::min(i + 2, shape.size() - 1)]};
        if (quad.Area() > 0) quads.push_back(quad);
    }
}

void Painter::Clip(const Box& clip) {
    if (std::ranges::all_of(shape, [&](const Corner& corner) { return clip.Contains(corner.position); })) return;
    for (int axis : {0, 1}) {
        Cut(axis, clip.min[axis], 1);
        Cut(axis, clip.max[axis], -1);
    }
}

/// Keeps the part of the shape that is above (`side` 1) or below (-1) the limit along an axis.
void Painter::Cut(int axis, float limit, float side) {
    spare.clear();
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Corner& from = shape[i];
        const Corner& to = shape[(i + 1) % shape.size()];
        const float fromDepth = (from.position[axis] - limit) * side;
        const float toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0) spare.push_back(from);
        // A corner exactly on the limit makes the product 0, so it is kept once and not added
        // again as a crossing. Depths 3 and -1 cross at 3/4 of the edge.
        if (fromDepth * toDepth < 0) {
            const float share = fromDepth / (fromDepth - toDepth);
            spare.push_back({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share)});
            spare.back().position[axis] = limit;
        }
    }
    std::swap(shape, spare);
}

}  // namespace Engine
