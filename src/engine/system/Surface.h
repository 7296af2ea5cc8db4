#pragma once

#include <memory>

struct SDL_Window;

namespace Engine {

/// A native window with a current OpenGL ES 3 context; it starts hidden. One at a time, and it must outlive every
/// GL object. The video and the GL driver start with it and end with it, threads and all.
class Surface {
public:
    enum class Kind { OnDisplay, Offscreen };

    /// Throws, with a message for the player, when there is no display or no such context.
    explicit Surface(Kind kind = Kind::Offscreen);

    SDL_Window* Native() const { return window.get(); }

private:
    // First, so that it stops after the window and the context have gone.
    std::shared_ptr<void> video;
    std::shared_ptr<SDL_Window> window;
    std::shared_ptr<void> context;
};

}  // namespace Engine
