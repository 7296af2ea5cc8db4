/*
 * Finds where a ray meets a mesh, for which AddVertex keeps a bounding box up to date.
 * Mesh::Intersect first tries that box, then tests each triangle and keeps the nearest hit.
 * Distances are multiples of the ray's direction, so they are world lengths only if it has length
 * one.
 */
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

std::optional<float> IntersectTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    a -= ray.origin;
    b -= ray.origin;
    c -= ray.origin;
    // Neighbours compute the same product for the edge that they share, so no ray slips between them.
    const auto passesOutside = [&](Vec3 from, Vec3 to) { return glm::dot(glm::cross(from, to), ray.direction) > 0; };
    if (passesOutside(a, b) || passesOutside(b, c) || passesOutside(c, a)) return std::nullopt;
    const Vec3 normal = glm::cross(b - a, c - a);
    const float approach = glm::dot(normal, ray.direction);
    const float depth = glm::dot(normal, a);
    // Rejects triangles seen from behind or edge-on, those without area, and those behind the
    // origin. From 10 above a floor, looking straight down with a direction of length one, both
    // values are negative and their quotient is 10.
    if (approach >= 0 || depth > 0) return std::nullopt;
    return depth / approach;
}

}  // namespace

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

// Narrows the stretch of the ray that is inside the box, axis by axis. Starting at 0 makes a ray
// from inside return 0 and one pointing away miss. An empty box is missed too, since its min
// exceeds its max.
std::optional<float> Bounds::Intersect(const Ray& ray) const {
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float low = min[axis] - ray.origin[axis];
        const float high = max[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        // A ray parallel to these two faces never crosses them, and dividing by zero could give
        // NaN.
        if (speed == 0) {
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        enter = std::max(enter, (speed > 0 ? low : high) / speed);
        leave = std::min(leave, (speed > 0 ? high : low) / speed);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::uint32_t Mesh::AddVertex(const Vertex& vertex) {
    // Vertices pushed straight into the vector would not widen the box, and Intersect could then
    // miss their triangles.
    bounds.Include(vertex.position);
    vertices.push_back(vertex);
    return std::uint32_t(vertices.size() - 1);
}

std::optional<float> Mesh::Intersect(const Ray& ray) const {
    if (!bounds.Intersect(ray)) return std::nullopt;
    std::optional<float> nearest;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto hit = IntersectTriangle(ray, vertices[indices[i]].position, vertices[indices[i + 1]].position,
                                           vertices[indices[i + 2]].position);
        if (hit && (!nearest || *hit < *nearest)) nearest = hit;
    }
    return nearest;
}

}  // namespace Engine
