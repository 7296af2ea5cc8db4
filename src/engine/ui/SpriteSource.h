#pragma once

#include <optional>

#include "engine/ui/Raster.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// What stands behind a sprite: a picture that never changes and can be had at any resolution, or a live texture.
class Sprite::Source {
public:
    virtual ~Source() = default;

    /// The whole picture in about that many pixels; in fewer when it has no more detail to give.
    virtual Raster Rasterise(glm::ivec2 pixels) const = 0;
    /// Whether nothing shows through anywhere.
    bool IsOpaque() const;

    std::string name;
    Vec2 size{0};
    Insets border;
    std::shared_ptr<const LiveTexture> live;

private:
    mutable std::optional<bool> opaque;
};

/// One of the rasters that can be made of a sprite. They come in steps, so that a tween needs only a few.
struct Rendition {
    static constexpr int GreySteps = 4;

    /// The one for showing `sprite` at `magnification` times its natural size, on an object that is scaled by `zoom`.
    static Rendition For(Sprite sprite, float magnification, float zoom = 1, float greyness = 0);
    /// Hands over those that Sprite::Warm asked for since the last call.
    static std::vector<Rendition> TakeWarmRequests();

    Raster Rasterise() const;
    bool operator==(const Rendition&) const = default;

    Sprite sprite;
    /// The raster has 2^(level / 2) pixels to a unit of the sprite's natural size.
    int level = 0;
    int greyStep = 0;
};

}  // namespace Engine
