#pragma once

#include "events/GameEventManager.h"

namespace MetaLayer::MissionPass {

/// Adds the pass to the game's events, its button to the home screen's column of event buttons, and the grant of a
/// bought pass to the store.
void AddMissionPass(PMQGameEvent::GameEventManager& manager);

}  // namespace MetaLayer::MissionPass
