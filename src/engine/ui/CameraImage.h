#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Fills its rectangle with the picture of a camera that has a pictureSize. Shows nothing while that is inactive.
class CameraImage : public Graphic {
public:
    explicit CameraImage(Camera& camera);

    void Paint(Painter& painter, const Placement& placement) const override;

private:
    Handle<Camera> camera;
    Sprite sprite;
};

}  // namespace Engine
