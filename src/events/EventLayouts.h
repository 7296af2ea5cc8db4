#pragma once

#include "engine/scene/Object.h"

namespace PMQGameEvent {

/// The container of event popups: it blocks the screen behind an open one, and hides a dismissed one at once.
void LayOutEventPopups(Engine::Object& root);

/// These two also register the templates of their cells and icons.
void LayOutClaimAll(Engine::Object& root);
void LayOutRewardBurst(Engine::Object& root);

}  // namespace PMQGameEvent
