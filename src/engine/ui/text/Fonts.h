#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

/// The letters of the interface. Lengths are in ems unless they are said to be pixels. For the main thread only.
namespace Engine::Fonts {

inline constexpr float CapHeight = 0.7f;
/// How far the outline reaches beyond a letter's face.
inline constexpr float OutlineWidth = 0.085f;

/// Opens the fonts now instead of at their first use. Throws std::runtime_error, naming the one that is missing.
void Load();

struct Glyph {
    enum class Font { Main, Fallback, Emoji };

    Font font = Font::Main;
    /// Its number in the font; for an emoji, its code point.
    std::uint32_t index = 0;
    float advance = 0;
};

/// From the first font that has it; the replacement character when none does.
Glyph Find(char32_t codePoint, bool preferEmoji = false);
/// What to add to the advance between two characters.
float Kerning(char32_t left, char32_t right);

/// How much of each pixel is inked, the top row first.
struct Coverage {
    explicit Coverage(glm::ivec2 size) : size(size), values(std::size_t(size.x) * size.y) {}

    glm::ivec2 size;
    std::vector<std::uint8_t> values;
};

enum class Layer { Face, Outline };

struct Pen {
    /// Where the glyph's baseline begins, in pixels from the bottom left.
    Vec2 origin{0};
    Vec2 pixelsPerEm{0};
    /// How much wider than in the font the strokes are. The glyph grows to the right by as much.
    float thickening = 0;
};

/// Adds a glyph, which is not an emoji, to the coverage. Its outline layer includes its face.
void Draw(Coverage& coverage, const Glyph& glyph, Layer layer, const Pen& pen);

}  // namespace Engine::Fonts
