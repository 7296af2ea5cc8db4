/*
 * Gathers the interface into a list of quads, compares it with the last list, and draws it.
 * Collect drops what an opaque quad over the whole screen hides, and counts how many bottom quads
 * stayed the same. Draw moves quads that have stayed still for several lists into a kept picture,
 * then copies that picture and draws only the quads above it. Draw relies on the list, counts and
 * cover flag from the last Collect.
 */
#include "engine/render/UiRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/QuadBatcher.h"
#include "engine/system/Screen.h"
#include "engine/ui/Ui.h"

namespace Engine {
namespace {

/// Quads are added to the backdrop once that saves drawing this much of the screen.
constexpr float worthKeeping = 0.25f;

float CanvasArea() {
    const Vec2 size = Screen::CanvasBox().Size();
    return size.x * size.y;
}

bool HidesAllBelow(const Quad& quad) {
    // Quads are clipped to the screen, so one of its area covers it.
    constexpr float wholeScreen = 0.9999f;
    const Sprite& sprite = quad.rendition.sprite;
    if (quad.color.a < 255 || quad.Area() < CanvasArea() * wholeScreen) return false;
    return !sprite || sprite.GetSource()->IsOpaque();
}

/// The framebuffer and viewport that were bound when this was made.
struct Target {
    Target() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_VIEWPORT, &viewport[0]);
    }

    glm::ivec2 Size() const { return {viewport[2], viewport[3]}; }

    /// Binds it again, and covers it with a picture of its size.
    void Cover(const Gl::Framebuffer& picture) const {
        const glm::ivec2 low(viewport), high = low + Size();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.Id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        glBlitFramebuffer(0, 0, Size().x, Size().y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(low.x, low.y, Size().x, Size().y);
    }

    GLint framebuffer = 0;
    glm::ivec4 viewport{0};
};

}  // namespace

struct UiRenderer::Device {
    QuadBatcher batcher;
    std::optional<Gl::Framebuffer> backdrop;
};

UiRenderer::UiRenderer() = default;
UiRenderer::~UiRenderer() = default;

bool UiRenderer::Collect() {
    std::vector<Quad>& painted = painter.quads;
    for (const Ui::PlacedGraphic& placed : Ui::Collect()) {
        if (placed.placement.alpha <= 0 || placed.placement.clip.IsEmpty()) continue;
        Guarded([&] { placed.graphic->Paint(painter, placed.placement); });
    }
    auto cover = painted.rend();
    // The search runs from the top down, so the topmost cover wins. `cover` starts at the end, so
    // that a failed search drops nothing.
    Guarded([&] { cover = std::find_if(painted.rbegin(), painted.rend(), HidesAllBelow); });
    coversScreen = cover != painted.rend();
    // base() points one past the cover, hence the step back: the cover itself stays, as quad 0.
    // With the cover at index 3 of 10, three quads go and seven remain.
    if (coversScreen) painted.erase(painted.begin(), std::prev(cover.base()));

    const bool resized = std::exchange(screenSize, Screen::Size()) != Screen::Size();
    const std::size_t common = resized ? 0 : std::ranges::mismatch(painted, quads).in1 - painted.begin();
    // Both lengths matter: 5 quads that match the first 5 of an old 7 are still a change.
    const bool changed = resized || common != painted.size() || common != quads.size();
    std::shift_right(unchanged.begin(), unchanged.end(), 1);
    unchanged.front() = common;
    // A difference among the quads already in the backdrop makes that picture stale, so it is
    // started again from quad 0.
    if (common < inBackdrop) inBackdrop = 0;

    std::swap(quads, painted);
    painted.clear();
    return changed;
}

std::size_t UiRenderer::BackdropLength() const {
    // The backdrop is never cleared, and it replaces the target's pixels when copied, so its quad
    // 0 must be an opaque cover.
    if (!coversScreen) return 0;
    // The smallest count holds for all the lists: with 12, 9 and 12, just the bottom 9 stayed the
    // same throughout.
    const std::size_t still = std::ranges::min(unchanged);
    float saved = 0;
    for (std::size_t i = inBackdrop; i < still; ++i) saved += quads[i].Area();
    return saved > CanvasArea() * worthKeeping ? still : inBackdrop;
}

void UiRenderer::Draw() {
    if (!device) device = std::make_unique<Device>();
    auto& [batcher, backdrop] = *device;
    // This must be read before the backdrop is bound in its place.
    const Target target;
    if (backdrop && backdrop->Size() != target.Size()) {
        backdrop.reset();
        inBackdrop = 0;
    }
    batcher.Load(quads);
    drawCalls = 0;
    if (const std::size_t length = BackdropLength(); length > inBackdrop) {
        if (!backdrop) backdrop.emplace(target.Size());
        backdrop->Bind();
        // Only the new quads are added to the picture: growing from 4 to 9 draws quads 4 to 8.
        drawCalls += batcher.Draw(std::exchange(inBackdrop, length), length, coversScreen);
    }
    // This also binds the target again if the backdrop was just drawn to.
    if (inBackdrop > 0) target.Cover(*backdrop);
    drawCalls += batcher.Draw(inBackdrop, quads.size(), coversScreen);
}

}  // namespace Engine
