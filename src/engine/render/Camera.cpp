/*
 * Converts points between the world, the viewport and the screen of a perspective camera.
 * WorldToViewport and ViewportToWorld do the arithmetic with HalfSpread; the screen versions only
 * scale by PixelSize.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/system/Screen.h"

namespace Engine {

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(All(), [](const Camera* camera) { return !camera->pictureSize; });
    return found == All().end() ? nullptr : *found;
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 seen = WorldToView() * glm::vec4(world, 1);
    // A point level with the camera has no projection, and the division below would be by zero.
    if (seen.z == 0) return Vec3(0);
    // At 60 degrees HalfSpread().y is about 0.577, so a point 5.77 up at distance 10 gets 0.5 +
    // 0.5 = 1, the top edge.
    return {Vec2(seen) / (2 * seen.z * HalfSpread()) + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    const Vec3 seen = Vec3((Vec2(viewport) * 2.0f - 1.0f) * HalfSpread(), 1) * viewport.z;
    return Owner().Position() + Owner().Rotation() * seen;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    return WorldToViewport(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    return ViewportToWorld(screen / Vec3(PixelSize(), 1));
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    const Vec3 origin = ScreenToWorld({pixel, nearPlane});
    return {origin, Normalized(ScreenToWorld({pixel, farPlane}) - origin)};
}

Vec2 Camera::PixelSize() const {
    return pictureSize ? glm::max(glm::round(*pictureSize * Screen::CanvasScale()), 1.0f) : Screen::Size();
}

Mat4 Camera::WorldToView() const {
    // The translation acts on a point first, so the rotation is undone about the camera itself.
    return glm::translate(glm::mat4_cast(glm::inverse(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::Projection() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), PixelSize().x / PixelSize().y, nearPlane, farPlane);
}

Vec2 Camera::HalfSpread() const {
    return PixelSize() / PixelSize().y * std::tan(glm::radians(fieldOfView) / 2);
}

}  // namespace Engine
