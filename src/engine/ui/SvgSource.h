#pragma once

#include <mutex>
#include <optional>

#include "engine/ui/SpriteSource.h"

namespace Engine {

/// A drawing in SVG. Any thread may rasterise it.
class SvgSource : public Sprite::Source {
public:
    /// Reads the root element only. Throws when that gives no size.
    SvgSource(std::string spriteName, std::string svg);

    Raster Rasterise(glm::ivec2 pixels) const override;

private:
    std::vector<float> RootNumbers(std::string_view attribute) const;
    Raster RasteriseAt(glm::ivec2 pixels) const;

    std::string document;
    /// Where the root element's attributes begin and end.
    std::size_t rootBegin = 0;
    std::size_t rootEnd = 0;
    /// The drawing at its own size, when that is all one colour.
    mutable std::once_flag plainnessFound;
    mutable std::optional<Raster> plainRaster;
};

}  // namespace Engine
