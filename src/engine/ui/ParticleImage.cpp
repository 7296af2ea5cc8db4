/*
 * Draws each particle of its object's system as one polygon, tinted with the graphic's own colour,
 * and keeps the sprites made from the particles' bitmaps for later frames.
 */
#include "engine/ui/ParticleImage.h"

#include <map>

#include "engine/ui/Painter.h"

namespace Engine {
namespace {

const Sprite& SpriteOf(const Lazy<Bitmap>& picture) {
    // Keys are ordered by ownership, which does not change when a picture expires, so the map
    // stays correctly sorted.
    static std::map<std::weak_ptr<const void>, Sprite, std::owner_less<>> sprites;
    Sprite& sprite = sprites[picture.Key()];
    if (picture && !sprite) sprite = Sprite::FromBitmap(*picture);
    return sprite;
}

}  // namespace

void ParticleImage::Paint(Painter& painter, const Placement& placement) const {
    const auto& system = Owner().Require<ParticleSystem>();
    for (const auto& particle : system.Particles()) {
        const auto corner = [&](Vec2 uv) { return Corner{particle.offset + particle.square.Point(uv), uv}; };
        const std::array corners{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
        painter.Polygon(placement, {SpriteOf(system.PictureOf(particle)), particle.color * color}, corners);
    }
}

}  // namespace Engine
