#pragma once

#include "engine/core/Bitmap.h"
#include "engine/core/Math.h"

/// The textures of the props, painted by formula. Sizes are in world units.
namespace Theme::Paintwork {

/// Oak planks in a pool of light.
Engine::Bitmap Oak(Engine::Vec2 size);
/// The same planks frosted over, with snow drifting in from the edges.
Engine::Bitmap FrostedOak(Engine::Vec2 size);

struct Felt {
    Engine::Vec2 size{0};
    float cornerRadius = 0;
    /// Room on every side for the shadow that the felt's frame throws on the table.
    float margin = 0;
    Engine::Color color;
    /// A row of hollows across the middle.
    int hollows = 0;
    float hollowPitch = 0;
};

/// The lining of a tray, `margin` larger than it on every side.
Engine::Bitmap Lining(const Felt& felt);

// White pictures for particles to tint.
Engine::Bitmap Glow();
Engine::Bitmap Sparkle();
Engine::Bitmap Ring();
Engine::Bitmap Paper();

}  // namespace Theme::Paintwork
