/*
 * Keeps one finished frame in a framebuffer of the screen's size, and repaints it only when
 * something visible has changed. DrawFrame collects the world and the interface first, then lays
 * the world down and draws the interface over it. CopyToWindow and Read take their pixels from
 * that framebuffer, which does not exist before the first DrawFrame.
 */
#include "engine/render/Renderer.h"

#include <optional>

#include "engine/render/Gl.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/system/Screen.h"

namespace Engine {
namespace {

constexpr Color backdrop = Color::Hex(0x1B1330);

void Clear() {
    glClearColor(backdrop.r, backdrop.g, backdrop.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

struct Renderer::Layers {
    WorldRenderer world;
    UiRenderer ui;
    std::optional<Gl::Framebuffer> frame;

    void LayDownWorld() const {
        if (const Gl::Framebuffer* picture = world.MainPicture()) return picture->CopyTo(frame->Id(), frame->Size());
        frame->Bind();
        Clear();
    }
};

Renderer::Renderer(Purpose purpose) : purpose(purpose), layers(std::make_unique<Layers>()) {}
Renderer::~Renderer() = default;

bool Renderer::DrawFrame() {
    auto& [world, ui, frame] = *layers;
    const glm::ivec2 size = Screen::Size();
    const bool resized = !frame || frame->Size() != size;
    if (resized) frame.emplace(size);

    const auto quality = purpose == Purpose::Stills ? WorldRenderer::Quality::Best : WorldRenderer::Quality::Adaptive;
    // The world comes first, and even when it is covered: the interface may show a second camera's picture.
    const bool worldChanged = world.Collect(quality);
    if (worldChanged) world.Draw();
    const bool uiChanged = ui.Collect();
    const bool worldShows = !ui.CoversScreen();
    // A changed world counts only where it can be seen. A new framebuffer always counts, as it
    // holds no picture yet.
    if (!resized && !uiChanged && !(worldChanged && worldShows)) return false;

    if (worldShows) layers->LayDownWorld();
    // The interface takes the bound framebuffer and its viewport as its target.
    frame->Bind();
    ui.Draw();
    return true;
}

void Renderer::CopyToWindow(glm::ivec2 corner) const {
    const glm::ivec2 size = layers->frame->Size();
    const glm::ivec2 end = corner + size;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Clearing acts on the draw framebuffer, so the window has to be bound by now.
    Clear();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, layers->frame->Id());
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Renderer::Read() const {
    Bitmap picture = layers->frame->Read();
    // Blending can leave any alpha in the frame, but the finished picture is opaque.
    for (Bitmap::Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace Engine
