#pragma once

#include <memory>
#include <string>

#include "engine/core/Bitmap.h"
#include "engine/core/Math.h"

namespace Engine {

/// A picture for the interface; cheap to copy, and rasterised only when drawn. A default one is empty.
class Sprite {
public:
    Sprite() = default;
    /// "Icons/Coin" is assets/Art/Icons/Coin.svg. The same name gives the same sprite. Throws when it is missing.
    explicit Sprite(std::string_view name);

    static bool Exists(std::string_view name);
    static Sprite Emoji(char32_t codePoint);
    static Sprite FromBitmap(Bitmap bitmap);

    const std::string& Name() const;
    /// Its natural size in canvas units.
    Vec2 Size() const;
    /// The rim that slicing does not stretch: `data-slice="left top right bottom"` on the file's root element.
    Insets Border() const;

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    struct Source;

private:
    std::shared_ptr<Source> source;
};

}  // namespace Engine
