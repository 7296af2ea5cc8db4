#pragma once

#include "engine/core/Bitmap.h"
#include "engine/core/Lazy.h"
#include "engine/core/Math.h"

namespace Engine {

/// How a surface meets the light. Surfaces are drawn in this order.
enum class Finish {
    /// Lit and polished; it casts a shadow and takes those of others.
    Glossy,
    /// Shown as painted but for the shadows that fall on it, and behind everything else wherever it stands.
    Backdrop,
    /// Shown as painted but for the shadows that fall on it, and blended by its alpha.
    Decal,
};

struct Material {
    /// Without one, the surface is of the plain colour.
    Lazy<Bitmap> texture;
    /// Multiplies the texture.
    Color color = White;
    Finish finish = Finish::Glossy;

    bool operator==(const Material&) const = default;
};

}  // namespace Engine
