#pragma once

#include <span>

#include "engine/ui/Text.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/Markup.h"

namespace Engine {

/// A character with its glyph and look. Lengths are in canvas units, at the text's full size.
struct Letter {
    char32_t codePoint = 0;
    Fonts::Glyph glyph;
    float size = 0;
    /// In ems.
    float thickening = 0;
    /// From its own start to that of the next letter.
    float advance = 0;
    /// From its start to its glyph's.
    float indent = 0;
    std::optional<Color> color;
    bool underlined = false;
    /// The number of the span that it came from.
    std::size_t span = 0;
};

std::vector<Letter> ShapeText(const std::vector<TextSpan>& spans, const TextStyle& style);

struct TextLine {
    /// Without the spaces or the line feed at which it was broken.
    std::span<const Letter> letters;
    float width = 0;
    /// That of its largest letter.
    float size = 0;
    /// Where its baseline starts, from the block's bottom left.
    Vec2 origin{0};
};

/// Letters, broken into lines and aligned with each other. It refers to the letters that it was made from.
struct TextBlock {
    /// Wrapped at `width` if the style says so and that is above 0.
    static TextBlock Set(std::span<const Letter> letters, const TextStyle& style, float width);
    /// As large as fits `room`, up to the full size. A side of length 0 is no limit.
    static TextBlock Fit(std::span<const Letter> letters, const TextStyle& style, Vec2 room);

    std::vector<TextLine> lines;
    Vec2 size{0};
    /// What all of its lengths are to be multiplied by.
    float scale = 1;
};

}  // namespace Engine
