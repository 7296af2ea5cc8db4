/*
 * Paints a line of text into a raster in two passes over its letters: shadow and outline first,
 * then the faces above them. Glyphs gather in a coverage mask that is inked in one colour, while
 * emoji go straight into the raster in colours of their own. Both passes sum the advances alike
 * and get their pens from PenAt, which keeps the layers aligned. Raster colours are premultiplied
 * by alpha.
 */
#include "engine/ui/text/LineSource.h"

#include <cmath>

#include "engine/resources/Emoji.h"

namespace Engine {
namespace {

// In ems, from the start of the baseline.
constexpr float shadowDrop = 0.07f;
constexpr float sideRoom = 0.25f;
constexpr float roomBelow = 0.45f;
constexpr float roomAbove = 1.15f;
constexpr Box emojiBox{{0.02f, -0.2f}, {1.19f, 0.9f}};
constexpr float underlineTop = -0.1f;
constexpr float underlineWidth = 0.07f;

bool IsEmoji(const Letter& letter) {
    return letter.glyph.font == Fonts::Glyph::Font::Emoji;
}

// Expects premultiplied colours. Adding 127 rounds the division to the nearest: 200 under an alpha
// of 128 keeps (200 * 127 + 127) / 255 = 100.
void Blend(Raster::Pixel& below, glm::ivec4 above) {
    below = above.a == 255 ? above : above + (glm::ivec4(below) * (255 - above.a) + 127) / 255;
}

/// Lays the colour over the raster wherever the coverage, moved down by `drop` pixels, has ink.
void Ink(Raster& raster, const Fonts::Coverage& coverage, Color color, int drop = 0) {
    if (color.a <= 0) return;
    const glm::ivec4 ink =
        glm::clamp(glm::vec4(color.r, color.g, color.b, 1), 0.0f, 1.0f) * Clamp01(color.a) * 255.0f + 0.5f;
    // The top row comes first, so starting `drop` rows in moves the ink down and lets the mask's
    // lowest rows fall off. Mask and raster must be equal in size.
    const std::size_t shift = std::size_t(drop) * raster.width;
    for (std::size_t i = shift; i < raster.pixels.size(); ++i) {
        const int value = coverage.values[i - shift];
        if (value > 0) Blend(raster.pixels[i], value == 255 ? ink : (ink * value + 127) / 255);
    }
}

/// Calls `visit` with each pixel of a box, which counts from the bottom left, as a column and a row from the top.
template <class Visit>
void ForEachPixel(glm::ivec2 size, glm::ivec2 low, glm::ivec2 high, Visit visit) {
    for (int y = std::max(low.y, 0); y < std::min(high.y, size.y); ++y) {
        for (int x = std::max(low.x, 0); x < std::min(high.x, size.x); ++x) visit(x, size.y - 1 - y);
    }
}

void DrawEmoji(Raster& raster, char32_t codePoint, const Fonts::Pen& pen) {
    const glm::ivec2 low = glm::round(pen.origin + emojiBox.min * pen.pixelsPerEm);
    const glm::ivec2 size = glm::max(glm::round(emojiBox.Size() * pen.pixelsPerEm), 1.0f);
    const Raster emoji = Raster::Premultiplied(LoadEmoji(codePoint)).Resized(size);
    // The row of the emoji's upper edge: of 100 rows, with low.y at 10 and a height of 30, it is
    // row 60. It may be negative, as ForEachPixel skips what lies outside the raster.
    const int top = raster.height - low.y - size.y;
    ForEachPixel(raster.Size(), low, low + size,
                 [&](int x, int y) { Blend(raster.At(x, y), emoji.At(x - low.x, y - top)); });
}

void Underline(Fonts::Coverage& coverage, const Fonts::Pen& pen, float ems) {
    const glm::ivec2 high = glm::ceil(pen.origin + Vec2(ems, underlineTop) * pen.pixelsPerEm);
    // At least one row, however small the text: 5 pixels to the em give 0.35, which would round to
    // none.
    const glm::ivec2 low(pen.origin.x, high.y - std::max(1L, std::lround(underlineWidth * pen.pixelsPerEm.y)));
    ForEachPixel(coverage.size, low, high,
                 [&](int x, int y) { coverage.values[std::size_t(y) * coverage.size.x + x] = 255; });
}

}  // namespace

// Copies the letters, because a TextLine only refers to them and Rasterise may run after their
// owner is gone.
LineSource::LineSource(const TextLine& line, const TextStyle& style, Color face)
    : letters(line.letters.begin(), line.letters.end()),
      extent(Extent(line)),
      lineSize(line.size),
      style(style),
      face(face) {
    size = extent.Size();
}

Box LineSource::Extent(const TextLine& line) {
    return {Vec2(-sideRoom, -roomBelow) * line.size, Vec2(line.width, 0) + Vec2(sideRoom, roomAbove) * line.size};
}

Raster LineSource::Rasterise(glm::ivec2 pixels) const {
    Raster raster(pixels.x, pixels.y);
    if (style.outline.a > 0 || style.shadow.a > 0) DrawBacking(raster);
    DrawFaces(raster);
    return raster;
}

Fonts::Pen LineSource::PenAt(const Letter& letter, float x, glm::ivec2 pixels) const {
    // Pixels per canvas unit. A line of size 100 and width 200 covers 250 by 160 units; at 500 by
    // 320 pixels the density is 2, and a first letter without indent starts at (50, 90).
    const Vec2 density = Vec2(pixels) / size;
    return {(Vec2(x + letter.indent, 0) - extent.min) * density, letter.size * density, letter.thickening};
}

void LineSource::DrawBacking(Raster& raster) const {
    const Fonts::Layer layer = style.outline.a > 0 ? Fonts::Layer::Outline : Fonts::Layer::Face;
    // One mask serves the whole line, so a translucent shadow or outline is blended once per pixel
    // even where letters overlap.
    Fonts::Coverage coverage(raster.Size());
    float x = 0;
    for (const Letter& letter : letters) {
        if (!IsEmoji(letter)) Fonts::Draw(coverage, letter.glyph, layer, PenAt(letter, x, raster.Size()));
        x += letter.advance;
    }
    // The shadow must come before the outline, which covers it. It drops by at least one pixel.
    Ink(raster, coverage, style.shadow,
        std::max(1, int(std::lround(shadowDrop * lineSize * float(raster.height) / size.y))));
    Ink(raster, coverage, style.outline);
}

void LineSource::DrawFaces(Raster& raster) const {
    Fonts::Coverage coverage(raster.Size());
    float x = 0;
    // The advance is added in the loop's header so that the `continue` below cannot skip it.
    for (std::size_t i = 0; i < letters.size(); x += letters[i++].advance) {
        const Letter& letter = letters[i];
        const Fonts::Pen pen = PenAt(letter, x, raster.Size());
        if (IsEmoji(letter)) {
            DrawEmoji(raster, letter.glyph.index, pen);
        } else {
            Fonts::Draw(coverage, letter.glyph, Fonts::Layer::Face, pen);
        }
        if (letter.underlined) Underline(coverage, pen, letter.advance / letter.size);
        // Neighbours of one colour are inked together, at the last of them. Two letters without a
        // colour count as equal.
        if (i + 1 < letters.size() && letters[i + 1].color == letter.color) continue;
        Ink(raster, coverage, letter.color.value_or(face));
        // Otherwise the next run would paint its colour over this one too.
        std::ranges::fill(coverage.values, 0);
    }
}

}  // namespace Engine
