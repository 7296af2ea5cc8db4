#pragma once

#include <memory>

#include "engine/core/Bitmap.h"

namespace Engine {

/// Composes the frame, at the screen's size: the world, and the interface over it. It needs a Surface for all its life.
class Renderer {
public:
    /// A still is always drawn at the best quality, however long that takes.
    enum class Purpose { Play, Stills };

    explicit Renderer(Purpose purpose = Purpose::Play);
    ~Renderer();

    /// Brings the frame up to date. False when it looks as it did, and nothing was drawn.
    bool DrawFrame();

    // Both after DrawFrame.

    /// Puts the frame into the window with its bottom left at `corner`, and a plain colour around it.
    void CopyToWindow(glm::ivec2 corner) const;
    Bitmap Read() const;

private:
    struct Layers;

    Purpose purpose;
    std::unique_ptr<Layers> layers;
};

}  // namespace Engine
