#pragma once

#include <optional>

#include "engine/scene/Listed.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// A perspective view along its object's +z; at Euler (90, 0, 0) it looks down on the board.
/// Screen points are pixels from the bottom left, viewport points run from 0 to 1, and the z of either is the
/// distance in front of the camera.
class Camera : public Listed<Camera> {
public:
    /// The active camera that draws to the screen, or null.
    static Camera* Main();

    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    /// Starts on the near plane; its direction has length one.
    Ray ScreenToRay(Vec2 pixel) const;

    Vec2 PixelSize() const;
    Mat4 WorldToView() const;
    Mat4 Projection() const;

    /// Vertical.
    float fieldOfView = 60;
    float nearPlane = 0.5f;
    float farPlane = 60;
    LayerMask layers = AllLayers;
    Color background = Transparent;
    /// In canvas units. With it, the camera draws not to the screen but a picture of this size, without shadows,
    /// for a CameraImage to show.
    std::optional<Vec2> pictureSize;
    /// What it drew last; kept up to date by the renderer.
    const std::shared_ptr<LiveTexture> picture = std::make_shared<LiveTexture>();

private:
    /// Half of what it sees at a distance of one.
    Vec2 HalfSpread() const;
};

}  // namespace Engine
