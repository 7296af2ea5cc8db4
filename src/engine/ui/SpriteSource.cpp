#include "engine/ui/SpriteSource.h"

#include <cmath>

#include "engine/system/Screen.h"

namespace Engine {
namespace {

constexpr float longestSide = 4000;
/// A scale tween may overshoot by this much before it needs a finer raster.
constexpr float overshoot = 1.25f;
constexpr float smallestZoom = 0.5f;
/// On a coarse screen, pictures of up to this many pixels get a finer raster: they stay crisp between two pixels.
constexpr float smallArea = 200 * 200;
constexpr float coarseScreenScale = 0.9f;

int LevelOf(float density) {
    constexpr float slack = 0.05f;
    return int(std::ceil(2 * std::log2(std::clamp(density, 1e-3f, 1e3f)) - slack));
}

}  // namespace

bool Sprite::Source::IsOpaque() const {
    constexpr glm::ivec2 probe{48, 48};
    constexpr int solid = 250;
    const auto isSolid = [](Bitmap::Pixel pixel) { return pixel.a >= solid; };
    if (!opaque) opaque = !live && std::ranges::all_of(Rasterise(probe).pixels, isSolid);
    return *opaque;
}

Rendition Rendition::For(Sprite sprite, float magnification, float zoom, float greyness) {
    if (!sprite) return {};
    const bool nearRest = zoom > 1 / overshoot && zoom < overshoot;
    const float density = Screen::CanvasScale() * magnification * (nearRest ? 1 : std::max(zoom, smallestZoom));
    const Vec2 pixels = sprite.Size() * density;
    const bool finer = Screen::CanvasScale() < coarseScreenScale && pixels.x * pixels.y < smallArea;
    return {std::move(sprite), LevelOf(density) + finer, int(std::lround(Clamp01(greyness) * GreySteps))};
}

Raster Rendition::Rasterise() const {
    const Vec2 pixels = glm::clamp(sprite.Size() * std::exp2(float(level) / 2), 1.0f, longestSide);
    Raster raster = sprite.GetSource()->Rasterise(glm::round(pixels));
    raster.Desaturate(float(greyStep) / GreySteps);
    return raster;
}

}  // namespace Engine
