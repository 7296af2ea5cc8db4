#pragma once

#include "matchpass/definition/MissionPassSpriteManager.h"

namespace MetaLayer::MissionPass {

/// The pass's sprite list, read once from the event's folder. Null while the event's bridge has not woken.
const MissionPassSpriteManager* PassSprites();

}  // namespace MetaLayer::MissionPass
