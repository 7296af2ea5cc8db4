#pragma once

#include "engine/ui/SpriteSource.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

/// A line of text as one picture, with shadow, outline and faces already laid over each other.
/// That makes it a single quad, which also fades as a whole.
class LineSource : public Sprite::Source {
public:
    LineSource(const TextLine& line, const TextStyle& style, Color face);

    /// What the picture covers, from the start of the line's baseline.
    static Box Extent(const TextLine& line);

    Raster Rasterise(glm::ivec2 pixels) const override;

private:
    Fonts::Pen PenAt(const Letter& letter, float x, glm::ivec2 pixels) const;
    void DrawBacking(Raster& raster) const;
    void DrawFaces(Raster& raster) const;

    std::vector<Letter> letters;
    Box extent;
    float lineSize;
    TextStyle style;
    Color face;
};

}  // namespace Engine
