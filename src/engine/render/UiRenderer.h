#pragma once

#include <memory>

#include "engine/ui/Painter.h"

namespace Engine {

/// Draws all canvases. It touches GL from the first Draw on, and must then be destroyed before the context is.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();

    /// Paints the interface as it stands into a draw list. True when that would look different from the last one.
    bool Collect();
    /// Whether the list leaves nothing to be seen of what is behind it.
    bool CoversScreen() const { return coversScreen; }
    /// Draws the list over the viewport of the bound framebuffer, which must not be multisampled.
    void Draw();
    /// How many draw calls the last Draw took, the backdrop's included. Quads that share a texture share a call.
    std::size_t DrawCalls() const { return drawCalls; }

private:
    struct Device;

    /// How many of the bottom quads to take from the backdrop, a picture of them that is kept between frames.
    std::size_t BackdropLength() const;

    Painter painter;
    std::vector<Quad> quads;
    Vec2 screenSize{0};
    bool coversScreen = false;
    /// How many of the bottom quads the last few lists each had in common with the one before.
    std::array<std::size_t, 3> unchanged{};
    /// How many of them are in the backdrop now.
    std::size_t inBackdrop = 0;
    std::size_t drawCalls = 0;
    std::unique_ptr<Device> device;
};

}  // namespace Engine
