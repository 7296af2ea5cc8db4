#pragma once

#include "engine/scene/Object.h"

namespace MetaLayer::SupportLib {

/// Turns the object round the screen's axis without end, one turn in `secondsPerTurn`, each turn going on from the
/// last; `on` false stops it and hides the object.
void TurnForever(Engine::Object& object, bool on, float secondsPerTurn = 8);

}  // namespace MetaLayer::SupportLib
