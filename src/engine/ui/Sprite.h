#pragma once

#include <memory>
#include <string>

#include "engine/core/Bitmap.h"
#include "engine/core/Math.h"

namespace Engine {

/// A texture that a renderer keeps redrawing: premultiplied, with its bottom row first.
struct LiveTexture {
    /// Its name in GL; nothing is shown while this is 0.
    unsigned id = 0;
    /// Must change whenever the picture does.
    std::uint64_t version = 0;
};

/// A picture for the interface; cheap to copy, and rasterised only when drawn. A default one is empty.
class Sprite {
public:
    class Source;

    Sprite() = default;
    explicit Sprite(std::shared_ptr<const Source> source) : source(std::move(source)) {}
    /// "Icons/Coin" is assets/Art/Icons/Coin.svg. The same name gives the same sprite. Throws when it is missing.
    explicit Sprite(std::string_view name);

    static bool Exists(std::string_view name);
    static Sprite Emoji(char32_t codePoint);
    static Sprite FromBitmap(Bitmap bitmap);
    static Sprite FromTexture(std::shared_ptr<const LiveTexture> texture, Vec2 size);

    const std::string& Name() const;
    /// Its natural size in canvas units.
    Vec2 Size() const;
    /// The rim that slicing does not stretch: `data-slice="left top right bottom"` on the file's root element.
    Insets Border() const;

    /// Has it rasterised on a worker thread, large enough to cover `shownSize` canvas units, so that showing it later
    /// does not hold up a frame. Costs nothing where nothing is drawn.
    void Warm(Vec2 shownSize) const;

    const std::shared_ptr<const Source>& GetSource() const { return source; }
    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

private:
    std::shared_ptr<const Source> source;
};

}  // namespace Engine
