#pragma once

#include "engine/core/Bitmap.h"

namespace Engine {

/// A bitmap whose colours are multiplied by their alpha, so that it can be filtered and blended without fringes.
struct Raster : Bitmap {
    using Bitmap::Bitmap;

    static Raster Premultiplied(const Bitmap& straight);

    glm::ivec2 Size() const { return {width, height}; }
    Raster Resized(glm::ivec2 size) const;
    /// With its outermost pixels repeated once all around.
    Raster Padded() const;
    /// From 0 for no change to 1 for grey.
    void Desaturate(float greyness);
};

/// The same for a single colour.
glm::vec3 Desaturated(glm::vec3 color, float greyness);

}  // namespace Engine
