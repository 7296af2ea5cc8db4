/*
 * Covers the part of a field above a level with triangles. A staggered net of nodes is laid over
 * the whole grid, nodes close to the outline are moved, and each triangle is then clipped to the
 * shape. The steps share `nodes` and must run in the constructor's order, since Clip makes the
 * final points from wherever the nodes have ended up.
 */
#include "theme/toys/Lattice.h"

#include <map>

namespace Theme {
namespace {

using Engine::Lerp;
using Engine::Vec2;
using Triangle = std::array<int, 3>;

/// A point this near to the outline, in sides, moves onto it; cutting there would leave slivers.
constexpr float snapDistance = 0.3f;
/// How far above the outline's level the field must rise between two nodes to count as a stem.
constexpr float stemLevel = 1.05f;
constexpr float rowHeight = 0.866f;

class Cutter {
public:
    Cutter(const Grid& field, float level, float spacing) : field(field), level(level), spacing(spacing) {
        LayOut();
        // Stems come first: a caught node turns inside, and the sides that are cut as a result are
        // then there for Snap and Clip to treat.
        ForEachSide(&Cutter::CatchStem);
        ForEachSide(&Cutter::Snap);
        for (const Triangle& triangle : uncut) Clip(triangle);
    }

    Lattice lattice;

private:
    // A rim node lies on the outline, so a side that ends in one is never cut.
    enum class Side { Outside, Rim, Inside };
    struct Node {
        Vec2 position{0};
        Side side = Side::Outside;
    };

    bool IsInside(Vec2 point) const { return field.Sample(point) > level; }
    bool IsCut(int a, int b) const {
        return nodes[a].side != nodes[b].side && nodes[a].side != Side::Rim && nodes[b].side != Side::Rim;
    }

    void LayOut() {
        // The spare columns and rows carry the net past the far edges: a spacing of 8 gives 21
        // columns, the last at 160, or at 156 in a shifted row.
        const int columns = int(GridSize / spacing) + 3;
        const int rows = int(GridSize / (spacing * rowHeight)) + 2;
        for (int row = 0; row < rows; ++row) {
            const int shift = row % 2;
            for (int column = 0; column < columns; ++column) {
                const Vec2 position = Vec2(column - 0.5f * shift, row * rowHeight) * spacing;
                nodes.push_back({position, IsInside(position) ? Side::Inside : Side::Outside});
                if (row == 0 || column == 0) continue;
                const int here = row * columns + column;
                const int above = here - columns;
                // Odd rows sit half a side to the left, so `shift` picks the node above that lies
                // between these two.
                uncut.push_back({here, here - 1, above - shift});
                uncut.push_back({above - 1, above, here - 1 + shift});
            }
        }
    }

    /// Where the outline crosses the side from one node to another.
    Vec2 Crossing(int from, int to) const {
        Vec2 near = nodes[from].position;
        Vec2 far = nodes[to].position;
        const bool startsInside = nodes[from].side == Side::Inside;
        // Eight halvings leave 1/256 of the side, about 0.03 pixels at a spacing of 8.
        for (int i = 0; i < 8; ++i) {
            const Vec2 middle = (near + far) / 2.0f;
            (IsInside(middle) == startsInside ? near : far) = middle;
        }
        return near;
    }

    /// Where a stem slips between two nodes, moves the nearer one into it.
    void CatchStem(int from, int to) {
        if (nodes[from].side != Side::Outside || nodes[to].side != Side::Outside) return;
        const auto along = [&](int step) { return Lerp(nodes[from].position, nodes[to].position, step / 8.0f); };
        const int middle = std::ranges::max({1, 2, 3, 4, 5, 6, 7}, {}, [&](int i) { return field.Sample(along(i)); });
        // A side shared by two triangles is visited from both ends, so a peak at step 6 from here
        // is at step 2 from the other node, which then moves instead.
        if (middle <= 4 && field.Sample(along(middle)) > stemLevel * level) nodes[from] = {along(middle), Side::Inside};
    }

    void Snap(int from, int to) {
        if (!IsCut(from, to)) return;
        const Vec2 position = nodes[from].position;
        const Vec2 crossing = Crossing(from, to);
        // Looks one side's length further into the shape. If that is outside again, the shape is
        // thin here, and its inside node must stay to carry it.
        const Vec2 behind = crossing + Engine::Normalized(field.Gradient(crossing)) * spacing;
        const bool holdsUpStem = nodes[from].side == Side::Inside && !IsInside(behind);
        if (!holdsUpStem && glm::distance(crossing, position) < snapDistance * spacing)
            nodes[from] = {crossing, Side::Rim};
    }

    void ForEachSide(void (Cutter::*visit)(int, int)) {
        for (const Triangle& triangle : uncut) {
            for (int i = 0; i < 3; ++i) (this->*visit)(triangle[i], triangle[(i + 1) % 3]);
        }
    }

    /// The lattice's point on the side between two nodes, or at a node that is named twice.
    int PointAt(int a, int b) {
        // The sorted pair lets both triangles on a side share one point, so no crack opens between
        // them.
        const auto [entry, isNew] = pointIndices.try_emplace(std::minmax(a, b), int(lattice.points.size()));
        if (isNew && a == b) lattice.points.push_back({nodes[a].position, nodes[a].side == Side::Rim});
        if (isNew && a != b) lattice.points.push_back({Crossing(a, b), true});
        return entry->second;
    }

    bool CoversShape(const Triangle& triangle) const {
        const auto has = [&](Side side) {
            return std::ranges::any_of(triangle, [&](int node) { return nodes[node].side == side; });
        };
        const Vec2 sum = nodes[triangle[0]].position + nodes[triangle[1]].position + nodes[triangle[2]].position;
        // Three rim nodes may span a bay in the outline as well as a piece of the shape, so the
        // centre decides.
        return has(Side::Inside) || (!has(Side::Outside) && IsInside(sum / 3.0f));
    }

    void Clip(const Triangle& triangle) {
        if (!CoversShape(triangle)) return;
        std::vector<int> corners;
        for (int i = 0; i < 3; ++i) {
            const int from = triangle[i];
            const int to = triangle[(i + 1) % 3];
            if (nodes[from].side != Side::Outside) corners.push_back(PointAt(from, from));
            if (IsCut(from, to)) corners.push_back(PointAt(from, to));
        }
        // Two nodes inside and one outside give four corners, the two nodes and two crossings,
        // which the fan splits into two triangles of unchanged winding.
        for (std::size_t i = 2; i < corners.size(); ++i) {
            lattice.triangles.push_back({corners[0], corners[i - 1], corners[i]});
        }
    }

    const Grid& field;
    float level;
    float spacing;
    std::vector<Node> nodes;
    std::vector<Triangle> uncut;
    std::map<std::pair<int, int>, int> pointIndices;
};

}  // namespace

Lattice CoverWithTriangles(const Grid& field, float level, float spacing) {
    return Cutter(field, level, spacing).lattice;
}

}  // namespace Theme
