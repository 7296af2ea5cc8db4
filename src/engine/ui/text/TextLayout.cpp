#include "engine/ui/text/TextLayout.h"

#include <cmath>

#include "engine/core/TextForms.h"

namespace Engine {
namespace {

// In ems. Small text without an outline would clog at a heading's weight.
constexpr float headingThickening = 0.045f;
constexpr float bodyThickening = 0.012f;
constexpr float boldThickening = 0.033f;
constexpr float smallestHeading = 56;

/// Text shrinks to this much of its size before a word in it is broken.
constexpr float wholeWordScale = 0.65f;
/// Rounding must not wrap or shrink a text whose rectangle was made to its measure.
constexpr float tolerance = 0.01f;

constexpr char32_t emojiSelector = 0xFE0F;
constexpr char32_t firstPictograph = 0x1F000;

/// Controls, joiners, direction marks, variation selectors and skin tones.
bool IsUnseen(char32_t c) {
    return (c < ' ' && c != '\n') || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0x1F3FB && c <= 0x1F3FF);
}

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

float WidestDigit() {
    float widest = 0;
    for (char32_t digit = '0'; digit <= '9'; ++digit) widest = std::max(widest, Fonts::Find(digit).advance);
    return widest;
}

Letter MakeLetter(char32_t codePoint, char32_t next, const TextSpan& span, const TextStyle& style) {
    const bool preferEmoji = codePoint >= firstPictograph || next == emojiSelector;
    Letter letter{.codePoint = codePoint,
                  .glyph = Fonts::Find(codePoint == '\n' ? ' ' : codePoint, preferEmoji),
                  .size = span.size.value_or(style.size),
                  .color = span.color,
                  .underlined = span.underlined};
    const bool isHeading = style.outline.a > 0 || letter.size >= smallestHeading;
    letter.thickening = (isHeading ? headingThickening : bodyThickening) + (span.bold ? boldThickening : 0);

    float advance = letter.glyph.advance;
    if (style.fixedDigits && IsDigit(codePoint)) {
        advance = WidestDigit();
        letter.indent = (advance - letter.glyph.advance) / 2 * letter.size;
    } else if (next > ' ' && !(style.fixedDigits && IsDigit(next))) {
        advance += Fonts::Kerning(codePoint, next);
    }
    letter.advance = (advance + letter.thickening) * letter.size;
    return letter;
}

/// The room that the outline takes at each end of a line.
float Rim(const TextStyle& style) {
    return style.outline.a > 0 ? Fonts::OutlineWidth * style.size : 0;
}

bool EndsWord(const Letter& letter) {
    return letter.codePoint == ' ' || letter.codePoint == '-' || letter.codePoint == '\n';
}

float LongestWord(std::span<const Letter> letters) {
    float longest = 0, word = 0;
    for (const Letter& letter : letters) {
        if (letter.codePoint > ' ') word += letter.advance;
        longest = std::max(longest, word);
        if (EndsWord(letter)) word = 0;
    }
    return longest;
}

/// How many letters go on the first line, with the spaces or the line feed that end it.
std::size_t FirstLineLength(std::span<const Letter> letters, float limit) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].codePoint == '\n') return i + 1;
        width += letters[i].advance;
        if (width > limit + tolerance && i > 0 && letters[i].codePoint != ' ') return lastBreak > 0 ? lastBreak : i;
        if (EndsWord(letters[i])) lastBreak = i + 1;
    }
    return letters.size();
}

TextLine MakeLine(std::span<const Letter> letters, bool isLast, float emptySize) {
    TextLine line{.size = letters.empty() ? emptySize : 0};
    for (const Letter& letter : letters) line.size = std::max(line.size, letter.size);
    while (!isLast && !letters.empty() && letters.back().codePoint <= ' ') letters = letters.first(letters.size() - 1);
    for (const Letter& letter : letters) line.width += letter.advance;
    line.letters = letters;
    return line;
}

std::vector<TextLine> BreakLines(std::span<const Letter> letters, float limit, float emptySize) {
    std::vector<TextLine> lines;
    for (bool isLast = letters.empty(); !isLast;) {
        const auto taken = letters.first(FirstLineLength(letters, limit));
        letters = letters.subspan(taken.size());
        isLast = letters.empty() && (taken.empty() || taken.back().codePoint != '\n');
        lines.push_back(MakeLine(taken, isLast, emptySize));
    }
    return lines;
}

/// The scale, at most 1, at which something of that size fits.
float FittingScale(Vec2 size, Vec2 room) {
    float scale = 1;
    for (int axis : {0, 1}) {
        if (room[axis] > 0 && size[axis] > room[axis] + tolerance) scale = std::min(scale, room[axis] / size[axis]);
    }
    return scale;
}

/// Smaller letters wrap differently, so the largest scale that fits has to be searched for.
float WrappingScale(std::span<const Letter> letters, const TextStyle& style, Vec2 room) {
    constexpr int halvings = 8;
    const auto fits = [&](float scale) {
        return TextBlock::Set(letters, style, room.x / scale).size.y * scale <= room.y + tolerance;
    };
    const float wholeWords = FittingScale({LongestWord(letters) + 2 * Rim(style), 0}, room);
    float low = 0, high = wholeWords >= wholeWordScale ? wholeWords : 1;
    if (fits(high)) return high;
    for (int i = 0; i < halvings; ++i) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low > 0 ? low : high;
}

}  // namespace

std::vector<Letter> ShapeText(const std::vector<TextSpan>& spans, const TextStyle& style) {
    std::vector<Letter> letters;
    for (std::size_t span = 0; span < spans.size(); ++span) {
        const std::u32string text = TextForms::Decode(spans[span].text);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char32_t codePoint = text[i] == '\t' ? ' ' : text[i];
            if (IsUnseen(codePoint)) continue;
            letters.push_back(MakeLetter(codePoint, text[i + 1], spans[span], style));
            letters.back().span = span;
        }
    }
    return letters;
}

TextBlock TextBlock::Set(std::span<const Letter> letters, const TextStyle& style, float width) {
    const float rim = Rim(style);
    TextBlock block{BreakLines(letters, style.wrap && width > 0 ? width - 2 * rim : INFINITY, style.size)};
    // A line is an em high, with its capitals in the middle: that is what looks centred on a button.
    for (TextLine& line : block.lines) {
        block.size.y += line.size * (&line == &block.lines.front() ? 1 : style.lineSpacing);
        block.size.x = std::max(block.size.x, line.width + 2 * rim);
        line.origin.y = line.size * (1 - Fonts::CapHeight) / 2 - block.size.y;
    }
    for (TextLine& line : block.lines) {
        line.origin += Vec2(rim + (block.size.x - 2 * rim - line.width) * style.align.x, block.size.y);
    }
    return block;
}

TextBlock TextBlock::Fit(std::span<const Letter> letters, const TextStyle& style, Vec2 room) {
    const float scale = style.wrap && room.x > 0 && room.y > 0 ? WrappingScale(letters, style, room) : 1;
    TextBlock block = Set(letters, style, room.x / scale);
    block.scale = std::min(scale, FittingScale(block.size, room));
    return block;
}

}  // namespace Engine
