/*
 * Turns a label's text into drawn lines through steps that are kept in a Cache: spans, shaped
 * letters, a block fitted to the rectangle, and a picture for a line. Shaped checks the first
 * steps and LaidOut the fitting, and both redo a step when what it was made from has changed.
 * Paint and LinkAt go through LaidOut; PreferredSize needs just the shaped letters, as it measures
 * the text unscaled.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Painter.h"
#include "engine/ui/text/LineSource.h"

namespace Engine {
namespace {

std::vector<TextSpan> Spans(const std::string& text, bool markup) {
    return markup ? ParseMarkup(text) : std::vector<TextSpan>{{.text = text}};
}

/// Where a line's baseline starts when its block is aligned in `box`.
Vec2 LineOrigin(const TextBlock& block, const TextLine& line, const Box& box, Vec2 align) {
    return box.min + (box.Size() - block.size * block.scale) * align + line.origin * block.scale;
}

}  // namespace

/// Each step from the text to its pictures, with what it was made for.
struct Text::Cache {
    std::string text;
    TextStyle style;
    bool markup = false;
    // This and the letters are made by their initialisers from the members above, so the order of
    // declaration matters.
    std::vector<TextSpan> spans = Spans(text, markup);
    std::vector<Letter> letters = ShapeText(spans, style);

    std::optional<float> measuredWidth;
    Vec2 preferredSize{0};

    std::optional<Vec2> room;
    TextBlock block;

    Color face;
    std::vector<Sprite> linePictures;
};

// A new Cache has no room, width or pictures yet, so a change of text, style or markup drops the
// later steps too. A reference from an earlier call may then dangle.
Text::Cache& Text::Shaped() const {
    if (!cache || cache->text != text || cache->style != style || cache->markup != markup) {
        cache = std::make_shared<Cache>(Cache{text, style, markup});
    }
    return *cache;
}

Text::Cache& Text::LaidOut(Vec2 size) const {
    Cache& made = Shaped();
    // A rectangle's size wavers in its last digits while it moves.
    constexpr float noticeable = 0.005f;
    // The side that follows the text sets no limit; otherwise text that has grown would be shrunk
    // to the old size.
    const Vec2 room{grow == Grow::Width ? 0 : size.x, grow == Grow::Height ? 0 : size.y};
    if (!made.room || glm::distance(*made.room, room) > noticeable) {
        made.room = room;
        made.block = TextBlock::Fit(made.letters, style, room);
        made.linePictures.clear();
    }
    return made;
}

void Text::Paint(Painter& painter, const Placement& placement) const {
    if (text.empty() || style.size <= 0) return;
    Cache& made = LaidOut(placement.box.Size());
    const TextBlock& block = made.block;
    // The face is kept without its alpha, which is applied when the picture is painted. A fading
    // label thus keeps its pictures, while a new hue remakes them.
    if (std::exchange(made.face, color.WithAlpha(1)) != color.WithAlpha(1)) made.linePictures.clear();
    made.linePictures.resize(block.lines.size());

    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const TextLine& line = block.lines[i];
        if (line.letters.empty()) continue;
        Sprite& picture = made.linePictures[i];
        if (!picture) picture = Sprite(std::make_shared<LineSource>(line, style, made.face));
        const Vec2 origin = LineOrigin(block, line, placement.box, style.align);
        const Box extent = LineSource::Extent(line);
        painter.Rectangle(placement, {picture, White.WithAlpha(color.a), greyness, block.scale},
                          {origin + extent.min * block.scale, origin + extent.max * block.scale});
    }
}

void Text::Arrange() {
    if (grow == Grow::None) return;
    // The comparison gives the index of the side: 1 for the height, 0 for the width.
    const int axis = grow == Grow::Height;
    Vec2 size = Owner().Size();
    size[axis] = PreferredSize()[axis];
    Owner().SetSize(size);
}

Vec2 Text::PreferredSize() const {
    Cache& made = Shaped();
    const float width = style.wrap && grow != Grow::Width ? Owner().Size().x : 0;
    // An empty optional differs from every number, so the first call measures even at width 0.
    if (made.measuredWidth != width) {
        made.measuredWidth = width;
        made.preferredSize = TextBlock::Set(made.letters, style, width).size;
    }
    return made.preferredSize;
}

std::string Text::PlainText() const {
    std::string plain;
    for (const TextSpan& span : Spans(text, markup)) plain += span.text;
    return plain;
}

std::string Text::LinkAt(Vec2 canvasPoint) const {
    const Box box = Owner().LocalBox();
    const Cache& made = LaidOut(box.Size());
    const Vec2 local = Owner().ToLocal(Vec3(canvasPoint, 0));
    for (const TextLine& line : made.block.lines) {
        Vec2 point = (local - LineOrigin(made.block, line, box, style.align)) / made.block.scale;
        const float fromMiddle = std::abs(point.y - line.size * Fonts::CapHeight / 2);
        if (point.x < 0 || fromMiddle > line.size * style.lineSpacing / 2) continue;
        for (const Letter& letter : line.letters) {
            // Takes off one advance after another until the point turns negative: with advances of
            // 10 and 12, a point at 15 goes to 5, then to -7, and the second letter is hit.
            point.x -= letter.advance;
            if (point.x < 0) return made.spans[letter.span].link;
        }
    }
    return {};
}

}  // namespace Engine
