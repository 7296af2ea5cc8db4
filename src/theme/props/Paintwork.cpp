/*
 * Computes textures texel by texel. Each public function hands Paint a formula that maps a point
 * in world units to a colour. Most shapes are signed distances, negative inside, which Within
 * turns into soft masks that blend one colour over another. Nothing here is random: Hash depends
 * on the cell alone, so the same arguments paint the same picture each time.
 */
#include "theme/props/Paintwork.h"

namespace Theme::Paintwork {
namespace {

using namespace Engine;
using glm::smoothstep;

constexpr float texelsPerUnit = 64;
constexpr float texel = 1 / texelsPerUnit;
constexpr float plankWidth = 2.3f;
constexpr float plankLength = 15;

/// `colorAt` takes a point measured from the centre, y up.
template <class ColorAt>
Bitmap Paint(Vec2 size, ColorAt colorAt) {
    // Fractions of a texel are cut off: 15 x 20.4 units give 960 x 1305 texels.
    Bitmap picture(int(size.x * texelsPerUnit), int(size.y * texelsPerUnit));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color c = colorAt(Vec2((x + 0.5f) / picture.width - 0.5f, 0.5f - (y + 0.5f) / picture.height) * size);
            // Shading can push a channel above one, hence the clamp. The added half rounds to the
            // nearest step instead of down.
            picture.At(x, y) = glm::clamp(glm::vec4(c.r, c.g, c.b, c.a), 0.0f, 1.0f) * 255.0f + 0.5f;
        }
    }
    return picture;
}

/// A fixed number in [0, 1) for each cell.
float Hash(glm::ivec2 cell) {
    std::uint32_t bits = std::uint32_t(cell.x) * 0x9E3779B1u ^ std::uint32_t(cell.y) * 0x85EBCA77u;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    // Keeps 24 bits, as many as a float holds exactly, so the result can't round up to 1.
    return float(bits >> 8) / float(1 << 24);
}

float Noise(Vec2 point) {
    const glm::ivec2 cell = glm::floor(point);
    // The eased fraction has no slope at the cell borders, so neighbouring cells meet without a
    // crease.
    const Vec2 t = smoothstep(0.0f, 1.0f, point - Vec2(cell));
    const auto row = [&](int y) { return Lerp(Hash({cell.x, y}), Hash({cell.x + 1, y}), t.x); };
    return Lerp(row(cell.y), row(cell.y + 1), t.y);
}

/// Negative inside.
float DistanceToRoundedBox(Vec2 point, Vec2 size, float radius) {
    // Measures to a box shrunk by the radius, then takes the radius off again. For size {4, 2},
    // radius 0.5 and point (3, 0), `beyond` is (1.5, -0.5) and the distance 1.5 - 0.5 = 1.
    const Vec2 beyond = glm::abs(point) - size / 2.0f + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

/// One within an edge and zero beyond it, fading over `softness` either way.
float Within(float distance, float softness = texel) {
    return 1 - smoothstep(-softness, softness, distance);
}

Color Planks(Vec2 point, Color dark, Color light) {
    const int column = int(std::floor(point.x / plankWidth + 0.5f));
    // Each column is shifted by 0.382 of a plank's length against the last, so the joints of
    // neighbours don't line up.
    const float along = point.y / plankLength + float(column) * 0.382f + 0.21f;
    const int row = int(std::floor(along));
    const float character = Hash({column, row + 7});
    const Vec2 onPlank(point.x - float(column) * plankWidth, (along - float(row) - 0.5f) * plankLength);

    // Moves every plank to its own place in the noise; otherwise the grain would run on across the
    // seams.
    const Vec2 inTrunk = point + character * 90;
    const float rings = glm::fract(Noise(inTrunk * Vec2(0.7f, 0.085f)) * 7 + onPlank.x * 1.3f);
    // `rings` jumps from one back to zero. The grain is zero at both ends, so the jump doesn't
    // show as a hard line.
    const float grain = smoothstep(0.0f, 0.8f, rings) * (1 - smoothstep(0.8f, 1.0f, rings));
    const float fibres = Noise(inTrunk * Vec2(26, 0.9f));
    const Color wood = Lerp(dark, light, 0.42f + 0.26f * character - 0.24f * grain + 0.22f * fibres);

    const Vec2 plank(plankWidth, plankLength);
    const float edge = DistanceToRoundedBox(onPlank, plank, 0.1f);
    // The box moved right and down brings the upper left edges closest to its border, so those are
    // the ones that catch the light.
    const float litEdge = DistanceToRoundedBox(onPlank - Vec2(0.04f, -0.04f), plank, 0.1f);
    const float bevel = 1 + 0.13f * smoothstep(-0.07f, 0.0f, litEdge) - 0.1f * smoothstep(-0.22f, 0.0f, edge);
    return wood.Shaded(bevel * Lerp(0.5f, 1.0f, Within(edge + 0.028f)));
}

float PoolOfLight(Vec2 point, Vec2 size) {
    return 1.04f - 0.3f * smoothstep(0.1f, 0.7f, glm::length(point / size));
}

/// How much of a six-armed flake covers a point. One flake lies in each cell of a grid.
float Snowflakes(Vec2 point) {
    constexpr float cellSize = 2.1f;
    const glm::ivec2 cell = glm::floor(point / cellSize);
    // Puts the centre between a quarter and three quarters of the cell, at least 0.525 from its
    // border. The largest flake reaches about 0.5, so looking at the point's own cell is enough
    // and no flake is cut off.
    const Vec2 jitter(Hash(cell + 31), Hash(cell + 57));
    const float radius = Lerp(0.14f, 0.46f, Hash(cell));
    const Vec2 offset = (point - (Vec2(cell) + 0.25f + 0.5f * jitter) * cellSize) / radius;
    const float reach = glm::length(offset);
    // Saves work without a visible cut: out here even the smallest flake has faded to nothing.
    if (reach > 1.2f) return 0;

    const float sector = glm::radians(60.0f);
    // Folds the circle into 0 to 30 degrees off the nearest arm, so one arm with one twig, drawn
    // along x, becomes six arms with twigs on both sides.
    const float angle = std::abs(glm::mod(std::atan2(offset.y, offset.x) + jitter.x * 6, sector) - sector / 2);
    const Vec2 onArm = Vec2(std::cos(angle), std::sin(angle)) * reach;
    const float arm = glm::length(Vec2(std::max(onArm.x - 1, 0.0f), onArm.y));
    const float twig = glm::distance(onArm, Vec2(0.55f, 0) + std::clamp((onArm.x - 0.55f + onArm.y) / 2, 0.0f, 0.22f));
    return Within((std::min(arm, twig) - 0.06f) * radius);
}

Color WithHollows(Color color, Vec2 point, const Felt& felt) {
    const float last = float(felt.hollows - 1);
    // The nearest hollow. With seven at a pitch of 1.76, x = 2 gives round(4.14) = 4, whose centre
    // is at 1.76. Needs at least one hollow, or the upper limit would fall below zero; Lining
    // checks this.
    const float index = std::clamp(std::round(point.x / felt.hollowPitch + last / 2), 0.0f, last);
    const Vec2 local = point - Vec2((index - last / 2) * felt.hollowPitch, 0);
    const auto hollow = [&](float drop) {
        return DistanceToRoundedBox(local + Vec2(0, drop), {felt.hollowPitch - 0.16f, felt.size.y - 0.66f}, 0.3f);
    };
    // Lit from a box set slightly lower, so the lip shows as a bright strip under the hollow's
    // lower edge.
    const Color lip = color.Shaded(1 + 0.35f * Within(hollow(0.04f)));
    const Color bottom = color.Shaded(Lerp(0.42f, 0.7f, Within(hollow(0.12f) + 0.04f, 0.13f)));
    return Lerp(lip, bottom, Within(hollow(0)));
}

template <class AlphaAt>
Bitmap Stencil(AlphaAt alphaAt) {
    return Paint(Vec2(2), [&](Vec2 point) { return White.WithAlpha(alphaAt(point)); });
}

}  // namespace

Bitmap Oak(Vec2 size) {
    return Paint(size, [&](Vec2 point) {
        return Planks(point, Color::Hex(0x8A4A24), Color::Hex(0xDC9C58)).Shaded(PoolOfLight(point, size));
    });
}

Bitmap FrostedOak(Vec2 size) {
    return Paint(size, [&](Vec2 point) {
        const Color planks = Planks(point, Color::Hex(0x2C5A94), Color::Hex(0x72B0E0)).Shaded(PoolOfLight(point, size));
        // Negative in the clear middle. The noise moves the edge of the snow by up to half a unit
        // either way.
        const float drift = DistanceToRoundedBox(point, size * Vec2(0.72f, 0.84f), 3) + Noise(point * 0.8f) - 0.5f;
        const Color snow = Lerp(Color::Hex(0xC4DEF6), White, smoothstep(0.0f, 0.6f, drift));
        const Color ground = Lerp(planks, White, 0.4f * Snowflakes(point)).Shaded(1 - 0.25f * Within(-drift, 0.25f));
        return Lerp(snow, ground, Within(drift));
    });
}

Bitmap Lining(const Felt& felt) {
    return Paint(felt.size + 2 * felt.margin, [&](Vec2 point) {
        const auto edge = [&](Vec2 shift) { return DistanceToRoundedBox(point - shift, felt.size, felt.cornerRadius); };
        const float shadowEdge = edge(Vec2(0.12f, -0.25f) * felt.margin);
        if (edge({0, 0}) > 0) {
            // Straight below the felt the shadow ends at 0.25 + 0.3 + 0.42 = 0.97 of the margin,
            // just before the picture does.
            return Color::Hex(0x1C0C10, 0.6f * Within(shadowEdge - 0.3f * felt.margin, 0.42f * felt.margin));
        }
        const float nap = 0.97f + 0.06f * Noise(point * 30.0f);
        const Color color = felt.color.Shaded(nap * Lerp(0.6f, 1.0f, Within(shadowEdge + 0.15f, 0.35f)));
        return felt.hollows > 0 ? WithHollows(color, point, felt) : color.Shaded(PoolOfLight(point, felt.size));
    });
}

Bitmap Glow() {
    return Stencil([](Vec2 point) { return Within(glm::length(point) - 0.5f, 0.5f); });
}

Bitmap Sparkle() {
    return Stencil([](Vec2 point) {
        // The power bends the sides inwards into a star of four points, which reach about 0.89
        // along the axes but only 0.28 in x and y on the diagonals.
        const Vec2 pinched = glm::pow(glm::abs(point), Vec2(0.6f));
        return std::max(Within(pinched.x + pinched.y - 0.93f, 0.05f), 0.5f * Within(glm::length(point) - 0.3f, 0.45f));
    });
}

Bitmap Ring() {
    return Stencil([](Vec2 point) {
        const float radius = glm::length(point);
        return smoothstep(0.6f, 0.95f, radius) * Within(radius - 0.95f, 0.03f);
    });
}

Bitmap Paper() {
    return Stencil([](Vec2 point) { return Within(DistanceToRoundedBox(point, {1.8f, 1}, 0.15f), 0.06f); });
}

}  // namespace Theme::Paintwork
