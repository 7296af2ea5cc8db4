/*
 * Turns a glyph into one solid mask and a texture to go with it. The constructor centres the glyph
 * on the grid, keeps the largest connected patch of solid pixels and closes its small holes; Skin
 * then works from the stored picture and mask. Patches checks bounds itself, while the other loops
 * start one pixel in, so that reads of neighbours stay on the grid.
 */
#include "theme/toys/Cutout.h"

#include <array>

namespace Theme {
namespace {

using Engine::Bitmap;
using Pixels = std::vector<glm::ivec2>;

constexpr int solidAlpha = 102;
constexpr std::size_t smallestHole = 60;
constexpr int bleedDistance = 12;
constexpr std::array<glm::ivec2, 8> neighbours{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

bool IsOnGrid(glm::ivec2 pixel) {
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < GridSize && pixel.y < GridSize;
}

/// The connected patches of pixels that hold `value`.
std::vector<Pixels> Patches(Grid grid, float value) {
    // Marks the pixels already taken, so `value` must be another number. The marks go into this
    // function's own copy of the grid.
    constexpr float visited = -1;
    std::vector<Pixels> patches;
    ForEachPixel(0, [&](glm::ivec2 seed) {
        if (grid[seed] != value) return;
        Pixels& patch = patches.emplace_back(1, seed);
        grid[seed] = visited;
        // The patch doubles as the queue and grows as it is read, hence the index. Pixels that
        // touch only at a corner do not connect.
        for (std::size_t i = 0; i < patch.size(); ++i) {
            for (const glm::ivec2 step : std::span(neighbours).first(4)) {
                const glm::ivec2 next = patch[i] + step;
                if (!IsOnGrid(next) || grid[next] != value) continue;
                grid[next] = visited;
                patch.push_back(next);
            }
        }
    });
    return patches;
}

/// Gives each unpainted pixel next to painted ones their average colour. Alpha tells the two apart.
void BleedOnce(Bitmap& skin) {
    // Reading from a copy limits one call to a single pixel of growth.
    const Bitmap before = skin;
    ForEachPixel(1, [&](glm::ivec2 pixel) {
        if (before.At(pixel.x, pixel.y).a != 0) return;
        glm::ivec4 sum(0);
        for (const glm::ivec2 step : neighbours) sum += glm::ivec4(before.At(pixel.x + step.x, pixel.y + step.y));
        // Red 200 and 100 in two opaque neighbours give 300 * 255 / 510 = 150, with alpha 255.
        if (sum.a != 0) skin.At(pixel.x, pixel.y) = sum * 255 / sum.a;
    });
}

}  // namespace

Cutout::Cutout(const Bitmap& glyph) {
    const glm::ivec2 margin = (GridSize - glm::ivec2(glyph.width, glyph.height)) / 2;
    Grid solid;
    ForEachPixel(1, [&](glm::ivec2 pixel) {
        const glm::ivec2 source = pixel - margin;
        if (source.x < 0 || source.y < 0 || source.x >= glyph.width || source.y >= glyph.height) return;
        picture.At(pixel.x, pixel.y) = glyph.At(source.x, source.y);
        solid[pixel] = glyph.At(source.x, source.y).a > solidAlpha;
    });

    const std::vector<Pixels> pieces = Patches(solid, 1);
    if (pieces.empty()) throw std::invalid_argument("A blank picture makes no toy");
    for (const glm::ivec2 pixel : *std::ranges::max_element(pieces, {}, &Pixels::size)) mask[pixel] = 1;
    // The background is a patch too, but the empty outermost ring alone gives it 4 * 143 = 572
    // pixels, so it is never filled.
    for (const Pixels& hole : Patches(mask, 0)) {
        if (hole.size() >= smallestHole) continue;
        for (const glm::ivec2 pixel : hole) mask[pixel] = 1;
    }
}

Bitmap Cutout::Skin() const {
    Bitmap skin(GridSize, GridSize);
    ForEachPixel(1, [&](glm::ivec2 pixel) {
        const Bitmap::Pixel color = picture.At(pixel.x, pixel.y);
        // A filled pinhole can pass this test and still be faint in the picture; it then takes its
        // colour from the bleeding below.
        const bool isWellInside = std::ranges::all_of(neighbours, [&](auto step) { return mask[pixel + step] > 0; });
        if (isWellInside && color.a > solidAlpha) skin.At(pixel.x, pixel.y) = {color.r, color.g, color.b, 255};
    });
    for (int i = 0; i < bleedDistance; ++i) BleedOnce(skin);
    return skin;
}

}  // namespace Theme
