/*
 * Finds letters in a main font, a fallback font or the emoji, and draws their outlines as coverage
 * at whatever size the pen asks for. Find gives a Glyph with its advance in ems, and Kerning
 * corrects the distance of two neighbours. Draw has the Library make or look up the shape and fill
 * it. FreeType supplies the outlines and HarfBuzz the kerning; both stay open in one Library, made
 * on first use.
 */
#include "engine/ui/text/Fonts.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <harfbuzz/hb.h>

#include <array>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>

#include "engine/resources/Emoji.h"

namespace Engine::Fonts {
namespace {

constexpr const char* mainPath = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* fallbackPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
/// Brings the fallback font's strokes up to those of the main one.
constexpr float fallbackThickening = 0.03f;
constexpr float emojiAdvance = 1.2f;
constexpr char32_t replacementCharacter = 0xFFFD;

// Shapes are made once, at this size, and scaled from there. FreeType counts in 64ths of a pixel.
constexpr int shapePixels = 256;
constexpr float subpixels = 64;
constexpr float shapeUnitsPerEm = shapePixels * subpixels;
// Hinting would bend the outlines to the pixel grid of this one size, which is wrong at others.
// Bitmaps are refused because OutlineOf casts to an outline glyph.
constexpr FT_Int32 loadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

template <class Record, auto Release>
using Owned = std::unique_ptr<Record, std::integral_constant<decltype(Release), Release>>;
using Shape = Owned<FT_GlyphRec_, FT_Done_Glyph>;

FT_Outline& OutlineOf(const Shape& shape) {
    return reinterpret_cast<FT_OutlineGlyph>(shape.get())->outline;
}

Shape Copy(const Shape& shape) {
    FT_Glyph copy = nullptr;
    if (FT_Glyph_Copy(shape.get(), &copy) != 0) throw std::bad_alloc();
    return Shape(copy);
}

// The two faces belong to the FreeType library and are closed with it. The shapes are declared
// after the library, so they are destroyed before it; they need it to be released.
class Library {
public:
    Library() {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        library.reset(opened);
        main = Open(mainPath);
        fallback = Open(fallbackPath);
        // HarfBuzz counts references: the font holds on to the face and the face to the file, so
        // both locals may go at the end of the constructor.
        const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(mainPath));
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), 0));
        shaper.reset(hb_font_create(face.get()));
    }

    Glyph Find(char32_t codePoint) const {
        for (const Glyph::Font font : {Glyph::Font::Main, Glyph::Font::Fallback}) {
            const FT_Face face = FaceOf(font);
            const FT_UInt index = FT_Get_Char_Index(face, codePoint);
            if (index == 0 || FT_Load_Glyph(face, index, loadFlags) != 0) continue;
            // The advance is in 64ths of a pixel at the shape size, so 8192 of 16384 is half an
            // em. A fallback letter gets 0.03 more, for the strokes that Thickened adds to it.
            return {font, index, float(face->glyph->advance.x) / shapeUnitsPerEm + OwnThickening(font)};
        }
        return {};
    }

    /// FreeType cannot read the table in which the main font keeps its kerning.
    float Kerning(char32_t left, char32_t right) const {
        const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        const std::array<std::uint32_t, 2> pair{left, right};
        hb_buffer_add_utf32(buffer.get(), pair.data(), pair.size(), 0, pair.size());
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(shaper.get(), buffer.get(), nullptr, 0);
        // A ligature makes one glyph of two, which leaves no distance to measure.
        if (hb_buffer_get_length(buffer.get()) != pair.size()) return 0;

        const hb_codepoint_t first = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
        const hb_position_t kerned = hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance;
        // The scale is HarfBuzz's default, the font's own units: an advance of 570 in place of
        // 600, at 1000 units to the em, gives -0.03.
        return float(kerned - hb_font_get_glyph_h_advance(shaper.get(), first)) / float(main->units_per_EM);
    }

    const Shape& ShapeOf(const Glyph& glyph, Layer layer, float thickening) {
        // For an outline, the call below adds the face to the same map while this reference is
        // held. That works because a std::map never moves its entries. Thickening is part of the
        // key, so a new value makes a new shape.
        Shape& shape = shapes[{glyph.font, glyph.index, layer, thickening}];
        if (shape) return shape;
        shape = layer == Layer::Face ? Thickened(glyph, thickening) : Stroked(ShapeOf(glyph, Layer::Face, thickening));
        return shape;
    }

    void Fill(Coverage& coverage, const Shape& shape, const Pen& pen) const {
        // The points are moved in place below, so the shared shape must stay out of it.
        const Shape placed = Copy(shape);
        FT_Outline& outline = OutlineOf(placed);
        for (FT_Vector& point : std::span(outline.points, std::size_t(outline.n_points))) {
            // From shape units to pixels: a point at 8192 is half an em, so with 40 pixels to the
            // em and an origin of 5 it lands on pixel 25, which is 1600 in 64ths.
            const Vec2 pixel = pen.origin + Vec2(point.x, point.y) / shapeUnitsPerEm * pen.pixelsPerEm;
            point = {FT_Pos(pixel.x * subpixels + 0.5f), FT_Pos(pixel.y * subpixels + 0.5f)};
        }
        // In direct mode FreeType hands its spans to AddSpans instead of writing a bitmap. The
        // clip box keeps them inside the coverage, and AddSpans relies on that, as it checks no
        // bounds itself.
        FT_Raster_Params parameters{.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP,
                                    .gray_spans = AddSpans,
                                    .user = &coverage,
                                    .clip_box = {0, 0, coverage.size.x, coverage.size.y}};
        FT_Outline_Render(library.get(), &outline, &parameters);
    }

private:
    static float OwnThickening(Glyph::Font font) { return font == Glyph::Font::Fallback ? fallbackThickening : 0; }

    static void AddSpans(int y, int count, const FT_Span* spans, void* user) {
        auto& coverage = *static_cast<Coverage*>(user);
        // FreeType counts rows from the bottom, the coverage from the top: of 10 rows, y = 0 is
        // row 9.
        std::uint8_t* row = &coverage.values[std::size_t(coverage.size.y - 1 - y) * coverage.size.x];
        for (const FT_Span& span : std::span(spans, std::size_t(count))) {
            // Adds to what is there and stops at 255, so 200 and 100 make 255 instead of wrapping
            // round.
            for (auto& value : std::span(row + span.x, span.len)) value = std::min(value + span.coverage, 255);
        }
    }

    FT_Face Open(const char* path) const {
        FT_Face face = nullptr;
        if (FT_New_Face(library.get(), path, 0, &face) != 0 || FT_Set_Pixel_Sizes(face, 0, shapePixels) != 0) {
            throw std::runtime_error(fmt::format("The font {} is missing or damaged", path));
        }
        return face;
    }

    FT_Face FaceOf(Glyph::Font font) const { return font == Glyph::Font::Main ? main : fallback; }

    Shape Thickened(const Glyph& glyph, float thickening) const {
        const FT_Face face = FaceOf(glyph.font);
        FT_Glyph loaded = nullptr;
        if (FT_Load_Glyph(face, glyph.index, loadFlags) != 0 || FT_Get_Glyph(face->glyph, &loaded) != 0) {
            throw std::runtime_error(fmt::format("The font {} is damaged", face->family_name));
        }
        Shape shape(loaded);
        // In shape units: a thickening of 0.02 on a fallback letter makes 0.05 em, or 819.
        const auto strength = FT_Pos((thickening + OwnThickening(glyph.font)) * shapeUnitsPerEm);
        FT_Outline_Embolden(&OutlineOf(shape), strength);
        // That grew it upward only.
        FT_Outline_Translate(&OutlineOf(shape), 0, -strength / 2);
        return shape;
    }

    Shape Stroked(const Shape& face) const {
        FT_Stroker made = nullptr;
        if (FT_Stroker_New(library.get(), &made) != 0) throw std::bad_alloc();
        const Owned<FT_StrokerRec_, FT_Stroker_Done> stroker(made);
        // This is a radius, so the stroke reaches that far to both sides of the letter's edge.
        FT_Stroker_Set(made, FT_Fixed(OutlineWidth * shapeUnitsPerEm), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The copy is released from its owner because the stroking, told to destroy its input,
        // frees it and puts the new glyph in its place.
        FT_Glyph stroked = Copy(face).release();
        FT_Glyph_Stroke(&stroked, made, true);
        return stroked ? Shape(stroked) : Copy(face);
    }

    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face main = nullptr;
    FT_Face fallback = nullptr;
    Owned<hb_font_t, hb_font_destroy> shaper;
    std::map<std::tuple<Glyph::Font, std::uint32_t, Layer, float>, Shape> shapes;
};

Library& Opened() {
    static Library library;
    return library;
}

}  // namespace

void Load() {
    Opened();
    HasEmoji(replacementCharacter);
}

Glyph Find(char32_t codePoint, bool preferEmoji) {
    static std::map<char32_t, Glyph> letters;
    auto letter = letters.find(codePoint);
    // A failed search is remembered too, with index 0, so a letter that both fonts lack is not
    // looked for again.
    if (letter == letters.end()) letter = letters.emplace(codePoint, Opened().Find(codePoint)).first;
    const bool found = letter->second.index != 0;
    // Here the index holds the code point and not a place in a font, so such a glyph is not one
    // for Draw, which would look it up in the fallback font.
    if ((preferEmoji || !found) && HasEmoji(codePoint)) return {Glyph::Font::Emoji, codePoint, emojiAdvance};
    return found ? letter->second : Opened().Find(replacementCharacter);
}

float Kerning(char32_t left, char32_t right) {
    static std::map<std::pair<char32_t, char32_t>, float> known;
    const auto [pair, isNew] = known.try_emplace({left, right});
    if (isNew) pair->second = Opened().Kerning(left, right);
    return pair->second;
}

void Draw(Coverage& coverage, const Glyph& glyph, Layer layer, const Pen& pen) {
    Library& library = Opened();
    library.Fill(coverage, library.ShapeOf(glyph, Layer::Face, pen.thickening), pen);
    // Goes on top of the face, which is filled for both layers, so the outline layer covers the
    // whole letter and not just a ring around it.
    if (layer == Layer::Outline) library.Fill(coverage, library.ShapeOf(glyph, layer, pen.thickening), pen);
}

}  // namespace Engine::Fonts
