/*
 * Makes meshes by sweeping a ring of vertices along a line. Loft does the joining, and Sheet, Bar
 * and Turned tell it where each vertex lies. Bar and Turned get their normals from RightOf, so the
 * order of the points decides which way a surface faces. RoundedRectangle yields a closed path for
 * Bar.
 */
#include "theme/props/Shapes.h"

namespace Theme::Shapes {
namespace {

using namespace Engine;

constexpr int cornerSteps = 8;
constexpr int barSides = 14;
constexpr int turnedSides = 28;

Vec2 OnCircle(float turns) {
    const float angle = glm::radians(360 * turns);
    return {std::cos(angle), std::sin(angle)};
}

/// The direction to the right of a path at one of its points.
Vec2 RightOf(std::span<const Vec2> path, int index) {
    const int last = int(path.size()) - 1;
    const bool isClosed = path.front() == path.back();
    // A path is closed when its last point repeats the first. The neighbour is then taken from
    // beyond that repeat, so both ends of the seam get the same direction and the bar joins up
    // without a step.
    const Vec2 before = path[index > 0 ? index - 1 : (isClosed ? last - 1 : 0)];
    const Vec2 after = path[index < last ? index + 1 : (isClosed ? 1 : last)];
    // Both segments are normalized first, so a long one doesn't outweigh a short one at a bend.
    const Vec2 along = Normalized(Normalized(after - path[index]) + Normalized(path[index] - before));
    return {along.y, -along.x};
}

/// Joins rings of vertices into a skin. `vertexAt` takes the ring's number and the fraction of a turn around it.
template <class VertexAt>
Mesh Loft(int rings, int sides, VertexAt vertexAt) {
    Mesh mesh;
    for (int ring = 0; ring < rings; ++ring) {
        for (int side = 0; side <= sides; ++side) {
            const std::uint32_t here = mesh.AddVertex(vertexAt(ring, float(side) / float(sides)));
            if (ring == 0 || side == 0) continue;
            // The same side on the previous ring. A ring has sides + 1 vertices, as the seam is
            // doubled to close the turn: with 14 sides, vertex 20 has 5 behind it, and the quad is
            // 4, 19, 20, 5.
            const std::uint32_t behind = here - sides - 1;
            mesh.AddTriangle(behind - 1, here - 1, here);
            mesh.AddTriangle(behind - 1, here, behind);
        }
    }
    return mesh;
}

}  // namespace

Mesh Sheet(Vec2 size) {
    return Loft(2, 1, [&](int row, float across) {
        return Vertex{{(across - 0.5f) * size.x, 0, (row - 0.5f) * size.y}, Up, {across, 1 - row}};
    });
}

std::vector<Vec2> RoundedRectangle(Vec2 size, float radius) {
    std::vector<Vec2> path;
    for (int corner = 0; corner < 4; ++corner) {
        // The sign picks the quadrant: for size {4, 2} and radius 0.5 the first corner's centre is
        // (1.5, 0.5).
        const Vec2 centre = glm::sign(OnCircle((corner + 0.5f) / 4)) * (size / 2.0f - radius);
        for (int step = 0; step <= cornerSteps; ++step) {
            path.push_back(centre + radius * OnCircle((corner + float(step) / cornerSteps) / 4));
        }
    }
    // Marks the path as closed for RightOf.
    path.push_back(path.front());
    return path;
}

Mesh Bar(std::span<const Vec2> path, float radius) {
    // The ends of an open path get no caps, so something else has to cover them.
    return Loft(int(path.size()), barSides, [&](int ring, float turns) {
        const Vec2 right = RightOf(path, ring);
        const Vec2 section = OnCircle(turns);
        const Vec3 outward = Vec3(right.x, 0, right.y) * section.y + Up * section.x;
        return Vertex{Vec3(path[ring].x, 0, path[ring].y) + radius * outward, outward};
    });
}

Mesh Turned(std::span<const Vec2> profile) {
    // List the profile from bottom to top: its right side then points away from the axis. The
    // other way round, the normals would point inwards.
    return Loft(int(profile.size()), turnedSides, [&](int ring, float turns) {
        const Vec2 outward = OnCircle(turns);
        const auto turned = [&](Vec2 v) { return Vec3(outward.x * v.x, v.y, outward.y * v.x); };
        return Vertex{turned(profile[ring]), turned(RightOf(profile, ring))};
    });
}

}  // namespace Theme::Shapes
