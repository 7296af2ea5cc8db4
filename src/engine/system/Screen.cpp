/*
 * Keeps the metrics of the current picture and derives from them the safe area, the canvas and the
 * conversions between pixels and canvas units. Set replaces them as a whole, and the other
 * functions work out their answers anew at each call.
 */
#include "engine/system/Screen.h"

namespace Engine::Screen {
namespace {

Metrics current;

}  // namespace

Metrics Metrics::OfSize(glm::ivec2 size) {
    const Metrics usual;
    // The density grows with the diagonal, so the size in inches stays: 540x960 has 172 dpi, and
    // 1080x1920 gets 344.
    return {.size = size, .dpi = usual.dpi * glm::length(Vec2(size)) / glm::length(Vec2(usual.size))};
}

Vec2 Size() {
    return current.size;
}

Box SafeArea() {
    const Insets& unsafe = current.unsafe;
    return {{unsafe.left, unsafe.bottom}, Size() - Vec2(unsafe.right, unsafe.top)};
}

float Dpi() {
    return current.dpi;
}

float UnitsPerDip() {
    constexpr float baselineDpi = 160;
    // At 540x960 and 172 dpi the canvas scale is 0.5, which gives 172 / 160 / 0.5 = 2.15 units.
    return Dpi() / baselineDpi / CanvasScale();
}

bool IsTablet() {
    constexpr float leastPixels = 800;
    constexpr float leastInches = 6.5f;
    return std::max(Size().x, Size().y) >= leastPixels && glm::length(Size()) / Dpi() >= leastInches;
}

float CanvasScale() {
    // The tighter axis decides. At 1080x2400 the scale is min(1, 1.25) = 1, and the canvas grows
    // to 1080x2400 units.
    return std::min(Size().x / ReferenceSize.x, Size().y / ReferenceSize.y);
}

Box CanvasBox() {
    return {ToCanvas(Vec2(0)), ToCanvas(Size())};
}

Vec2 ToCanvas(Vec2 pixel) {
    return (pixel - Size() / 2.0f) / CanvasScale();
}

Vec2 ToPixels(Vec2 canvasPoint) {
    return canvasPoint * CanvasScale() + Size() / 2.0f;
}

void Set(Metrics metrics) {
    current = metrics;
    // At least one pixel each way, or CanvasScale could be zero and ToCanvas would divide by it.
    current.size = glm::max(metrics.size, 1);
}

}  // namespace Engine::Screen
