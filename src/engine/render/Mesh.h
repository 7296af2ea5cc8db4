#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// An axis-aligned box in space; empty until it includes a point.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    void Include(Vec3 point);
    Vec3 Size() const { return max - min; }
    /// How many lengths of its direction a ray travels before it is inside.
    std::optional<float> Intersect(const Ray& ray) const;
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal = Up;
    /// (0, 0) is the top left of the texture.
    Vec2 uv{0};
};

/// Triangles. The outside of (a, b, c) is where cross(b - a, c - a) points.
struct Mesh {
    std::uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    /// How many lengths of its direction a ray travels before it meets a triangle from outside.
    std::optional<float> Intersect(const Ray& ray) const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    /// A rougher shape that casts the shadow in this one's place.
    std::shared_ptr<const Mesh> shadowCaster;
};

}  // namespace Engine
