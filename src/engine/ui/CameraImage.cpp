/*
 * Draws a camera's picture through a sprite that is made once, in the constructor, so pictureSize
 * must be set before that.
 */
#include "engine/ui/CameraImage.h"

#include "engine/ui/Painter.h"

namespace Engine {

CameraImage::CameraImage(Camera& camera)
    : camera(camera), sprite(Sprite::FromTexture(camera.picture, camera.pictureSize.value())) {}

void CameraImage::Paint(Painter& painter, const Placement& placement) const {
    if (camera && camera->IsActiveAndEnabled()) painter.Rectangle(placement, {sprite, color}, placement.box);
}

}  // namespace Engine
