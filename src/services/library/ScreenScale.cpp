/*
 * Fits its object and the main camera's height to the screen's shape; InitScale must run before
 * the camera is moved.
 */
#include "services/library/ScreenScale.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

using namespace Engine;

namespace {
constexpr float fullAspect = 9.0f / 16;
constexpr float fullCameraHeight = 0.55f;
}  // namespace

void ScreenScale::Awake() {
    InitScale();
    if (Camera* camera = Camera::Main()) {
        const Vec3 position = camera->Owner().Position();
        camera->Owner().SetPosition({position.x, _ratioScale * fullCameraHeight, position.z});
    }
}

void ScreenScale::InitScale() {
    // 1080 x 2400 gives 0.45 / 0.5625 = 0.8, and a camera height of 0.44. A 3:4 screen would give
    // 1.33 and is held at 1.
    _ratioScale = std::min(Screen::Size().x / Screen::Size().y / fullAspect, 1.0f);
    Owner().SetScale(_ratioScale);
    Log::Info("ScreenScale - _ratioScale: {}", _ratioScale);
}
