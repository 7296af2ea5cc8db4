#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

/// Where something sits in a rectangle, as fractions from its bottom left.
namespace Align {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Align

struct TextStyle {
    /// The height of an em, in canvas units.
    float size = 48;
    Vec2 align = Align::Centre;
    /// A transparent outline or shadow is left out.
    Color outline = Transparent;
    Color shadow = Transparent;
    /// Breaks lines at the rectangle's width. A line feed always breaks; a carriage return is ignored.
    bool wrap = false;
    /// Every digit as wide as the widest, so that a timer stands still.
    bool fixedDigits = false;
    float lineSpacing = 1.15f;

    bool operator==(const TextStyle&) const = default;
};

/// A label. Text that does not fit its rectangle is drawn smaller until it does; a side of length 0 is no limit.
/// Its colour is that of the letters' faces; the colour's alpha fades outline and shadow with them.
class Text : public Graphic {
public:
    enum class Grow { None, Width, Height };

    void Paint(Painter& painter, const Placement& placement) const override;
    void Arrange() override;

    /// The room that the text takes at its full size, wrapped at the rectangle's width if the style says so.
    Vec2 PreferredSize() const;
    /// As a player reads it: without markup.
    std::string PlainText() const;
    /// The target of the <link=TARGET> span under a canvas point; empty when there is none.
    std::string LinkAt(Vec2 canvasPoint) const;

    /// UTF-8.
    std::string text;
    TextStyle style;
    /// Which side of the rectangle follows the text.
    Grow grow = Grow::None;
    /// Reads <color=#RRGGBB>, <size=N>, <link=TARGET>, <b> and <u> with their closing tags.
    /// Never for what a player wrote.
    bool markup = false;

private:
    struct Cache;
    Cache& Shaped() const;
    Cache& LaidOut(Vec2 size) const;

    mutable std::shared_ptr<Cache> cache;
};

}  // namespace Engine
