#include "theme/toys/Inflater.h"

#include <numbers>

#include "theme/toys/Lattice.h"

namespace Theme {
namespace {

using namespace Engine;

constexpr int outlineBlur = 5;
constexpr float outlineLevel = 0.58f;

constexpr float modelSpacing = 8;
constexpr float shadowSpacing = 16;
constexpr int relaxations = 4;

// Half the thickness that a toy aims for, in pixels, and how far from round it may get to reach that.
constexpr float halfThickness = 30;
constexpr float flattest = 0.6f;
constexpr float plumpest = 1.05f;

// Toys cover the same area, so that all are equally easy to tap, unless that makes them too long.
constexpr float discDiameter = 1.5f;
constexpr float longestSide = 1.68f;

/// Larger by a pixel all round, so that stems and legs outlast the smoothing of the outline.
Grid Grown(const Grid& mask) {
    Grid grown = mask.Blurred(1);
    ForEachPixel(0, [&](glm::ivec2 pixel) { grown[pixel] = grown[pixel] > 0.1f; });
    return grown;
}

/// The shape of a membrane under pressure: the solution of "Laplacian = -4" inside the outline, by red-black
/// over-relaxation. Its square root is a half sphere over a disc, and a half pipe over a strip.
Grid Membrane(const Grid& outline) {
    constexpr int sweeps = 130;
    constexpr float overRelaxation = 1.92f;
    Grid membrane;
    std::array<std::vector<float*>, 2> checkers;
    ForEachPixel(1, [&](glm::ivec2 pixel) {
        if (outline[pixel] > outlineLevel) checkers[(pixel.x + pixel.y) % 2].push_back(&membrane[pixel]);
    });
    for (int sweep = 0; sweep < 2 * sweeps; ++sweep) {
        for (float* cell : checkers[sweep % 2]) {
            const float balanced = (cell[-1] + cell[1] + cell[-GridSize] + cell[GridSize]) / 4 + 1;
            *cell = Lerp(*cell, balanced, overRelaxation);
        }
    }
    return membrane;
}

/// The inflated shape, in grid pixels, with z as the height above the glyph's plane.
class Balloon {
public:
    explicit Balloon(const Grid& mask)
        : outline(Grown(mask).Blurred(outlineBlur)),
          membrane(Membrane(outline)),
          smoothMembrane(membrane.Blurred(3)),
          plumpness(std::clamp(halfThickness / std::sqrt(membrane.Max()), flattest, plumpest)) {
        Measure();
    }

    Mesh ToMesh(float spacing, Vec3 restScale) const {
        const Lattice lattice = CoverWithTriangles(outline, outlineLevel, spacing);
        std::vector<Vec3> points;
        for (const auto& point : lattice.points) {
            points.emplace_back(point.position, point.isOnRim ? 0 : Height(point.position));
        }
        for (int i = 0; i < relaxations; ++i) Relax(lattice, points);

        Mesh mesh;
        std::vector<std::uint32_t> front;
        std::vector<std::uint32_t> back;
        for (const Vec3 point : points) {
            front.push_back(mesh.AddVertex(ToVertex(point, restScale)));
            back.push_back(point.z == 0 ? front.back() : mesh.AddVertex(ToVertex(point * Vec3(1, 1, -1), restScale)));
        }
        for (const auto [a, b, c] : lattice.triangles) mesh.AddTriangle(front[a], front[b], front[c]);
        for (const auto [a, b, c] : lattice.triangles) mesh.AddTriangle(back[a], back[c], back[b]);
        return mesh;
    }

private:
    void Measure() {
        Bounds bounds;
        float area = 0;
        ForEachPixel(0, [&](glm::ivec2 pixel) {
            if (outline[pixel] <= outlineLevel) return;
            bounds.Include(Vec3(pixel, 0));
            ++area;
        });
        centre = (bounds.min + bounds.max) / 2.0f;
        unitsPerPixel = std::min(discDiameter / (2 * std::sqrt(area / std::numbers::pi_v<float>)),
                                 longestSide / std::max(bounds.Size().x, bounds.Size().y));
    }

    float Height(Vec2 point) const { return plumpness * std::sqrt(std::max(membrane.Sample(point), 0.0f)); }

    /// Points out of the surface. Taken from the field, not the triangles, it stays smooth across the seam.
    Vec3 Slope(Vec3 point) const { return {-plumpness * plumpness * smoothMembrane.Gradient(point), 2 * point.z}; }

    /// Evens the points out over the surface, which draws them towards the steep rim.
    void Relax(const Lattice& lattice, std::vector<Vec3>& points) const {
        std::vector<glm::vec4> sums(points.size(), glm::vec4(0));
        for (const auto& triangle : lattice.triangles) {
            for (int i = 0; i < 3; ++i) sums[triangle[i]] += glm::vec4(points[triangle[(i + 1) % 3]], 1);
        }
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (lattice.points[i].isOnRim) continue;
            const Vec3 normal = Normalized(Slope(points[i]));
            const Vec3 pull = Vec3(sums[i]) / sums[i].w - points[i];
            const Vec2 moved = points[i] + pull - normal * glm::dot(pull, normal);
            if (outline.Sample(moved) > outlineLevel) points[i] = {moved, Height(moved)};
        }
    }

    Vertex ToVertex(Vec3 point, Vec3 restScale) const {
        const auto laidFlat = [](Vec3 v) { return Vec3(-v.x, v.z, v.y); };
        return {.position = laidFlat(point - centre) * unitsPerPixel / restScale,
                .normal = Normalized(laidFlat(Slope(point)) * restScale),
                .uv = (Vec2(point) + 0.5f) / float(GridSize)};
    }

    Grid outline;
    Grid membrane;
    Grid smoothMembrane;
    float plumpness;
    Vec3 centre{0};
    float unitsPerPixel = 0;
};

}  // namespace

Mesh Inflate(const Grid& mask, Vec3 restScale) {
    const Balloon balloon(mask);
    Mesh mesh = balloon.ToMesh(modelSpacing, restScale);
    mesh.shadowCaster = std::make_shared<Mesh>(balloon.ToMesh(shadowSpacing, restScale));
    return mesh;
}

}  // namespace Theme
