#pragma once

#include "engine/core/Bitmap.h"
#include "theme/toys/Grid.h"

namespace Theme {

/// A glyph cut out as one solid piece: loose specks are dropped and pinholes filled.
class Cutout {
public:
    explicit Cutout(const Engine::Bitmap& glyph);

    /// One inside the piece and zero outside.
    const Grid& Mask() const { return mask; }
    /// The picture with its colours carried outward past the edge, so that a toy's rim shows no fringe.
    Engine::Bitmap Skin() const;

private:
    Engine::Bitmap picture{GridSize, GridSize};
    Grid mask;
};

}  // namespace Theme
