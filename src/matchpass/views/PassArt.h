#pragma once

#include "engine/ui/Image.h"
#include "matchpass/definition/MissionPassSpriteManager.h"

namespace MetaLayer::MissionPass {

/// The pass's sprite list, read once from the event's folder. Null while the event's bridge has not woken.
const MissionPassSpriteManager* PassSprites();

/// Shows `picture` on `image`. Without a picture the image is left out, since it would be drawn as a white tile.
void ShowPicture(Engine::Image& image, Engine::Sprite picture);

}  // namespace MetaLayer::MissionPass
