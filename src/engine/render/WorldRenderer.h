#pragma once

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/WorldView.h"

namespace Engine {

class WorldPainter;

/// Keeps a picture of what each active camera sees, and draws it again only when that has changed.
/// It makes no GL call before the first Draw; from then on the context must outlive it.
class WorldRenderer {
public:
    enum class Quality {
        /// Where smooth edges are dear, a moving scene goes without them and is drawn once more when it has settled.
        Adaptive,
        Best,
    };

    WorldRenderer();
    ~WorldRenderer();

    /// Looks at the scene, once a frame. True when a picture is out of date.
    bool Collect(Quality quality = Quality::Adaptive);
    /// Brings the pictures up to date with the last Collect. Changes the bound framebuffer and the viewport.
    void Draw();

    /// What a camera saw at the last Draw, with premultiplied alpha; null for one that is absent or inactive.
    const Gl::Framebuffer* PictureOf(Handle<Camera> camera) const;
    const Gl::Framebuffer* MainPicture() const { return PictureOf(Camera::Main()); }

private:
    struct Shot;

    std::unique_ptr<WorldPainter> painter;
    std::vector<Shot> shots;
};

}  // namespace Engine
