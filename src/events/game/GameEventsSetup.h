#pragma once

#include "events/GameEventManager.h"

namespace PMQGameEvent {

/// Adds the manager, joined to the game, with the popup container, the claim-all panel and the reward burst to the
/// scene that is being built. The events themselves are added to the manager that it returns.
GameEventManager& BuildGameEvents();

}  // namespace PMQGameEvent
