/*
 * Loads colour glyphs with FreeType from one font that the whole program shares. The first call of
 * either public function opens it, and a mutex then lets one thread at a time use the face. Load
 * has FreeType decode a glyph into the face's single slot, then copies it out pixel by pixel, with
 * straight alpha.
 */
#include "engine/resources/Emoji.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <mutex>
#include <stdexcept>

namespace Engine {
namespace {

constexpr const char* fontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

/// FreeType's colour pixels are blue first and premultiplied.
Bitmap::Pixel Straightened(const unsigned char* bgra) {
    const int alpha = bgra[3];
    // Nothing can be recovered from a fully transparent pixel, and the division below would be by
    // zero.
    if (alpha == 0) return Bitmap::Pixel(0);
    // Worked in int, so the product cannot overflow a byte: 64 at alpha 128 gives 64 * 255 / 128 =
    // 127. The cap catches a channel slightly above its alpha.
    return {glm::min(glm::ivec3(bgra[2], bgra[1], bgra[0]) * 255 / alpha, 255), alpha};
}

class EmojiFont {
public:
    EmojiFont() {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        library.reset(opened);
        // The glyphs are stored as bitmaps of fixed size, so one of those sizes must be selected
        // before any can be loaded.
        if (FT_New_Face(opened, fontPath, 0, &face) != 0 || FT_Select_Size(face, 0) != 0) {
            throw std::runtime_error(fmt::format("The font {} is missing or damaged", fontPath));
        }
    }

    bool Has(char32_t codePoint) {
        const std::scoped_lock lock(mutex);
        // Index 0 means that the font does not map the character. True here does not promise that
        // Load succeeds, as that also needs a colour bitmap.
        return FT_Get_Char_Index(face, codePoint) != 0;
    }

    Bitmap Load(char32_t codePoint) {
        const std::scoped_lock lock(mutex);
        const FT_UInt glyph = FT_Get_Char_Index(face, codePoint);
        // The copy below reads four bytes per pixel, so any other pixel format must be turned
        // away.
        if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 ||
            face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
            throw std::runtime_error(fmt::format("The emoji font has no U+{:04X}", std::uint32_t(codePoint)));
        }
        // This memory belongs to the face and is overwritten by the next load, so the lock must be
        // held until the copy is done.
        const FT_Bitmap& source = face->glyph->bitmap;
        Bitmap picture(int(source.width), int(source.rows));
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // Rows are pitch bytes apart, which may be more than width * 4.
                picture.At(x, y) = Straightened(source.buffer + y * source.pitch + x * 4);
            }
        }
        return picture;
    }

private:
    // If the constructor throws, this still closes the library, and with it any face opened from
    // it.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    FT_Face face = nullptr;
    std::mutex mutex;
};

// Threads that make the first call together wait for one construction. If that throws, the next
// call tries again.
EmojiFont& Font() {
    // Never destroyed: a worker may still be loading a glyph while the program exits.
    static EmojiFont& font = *new EmojiFont;
    return font;
}

}  // namespace

Bitmap LoadEmoji(char32_t codePoint) {
    return Font().Load(codePoint);
}

bool HasEmoji(char32_t codePoint) {
    return Font().Has(codePoint);
}

}  // namespace Engine
