#pragma once

#include "engine/render/ParticleSystem.h"

/// Particle effects, each the argument of a ParticleSystem.
namespace Theme::Effects {

using Effect = std::vector<Engine::Emitter>;

/// On the board: the flash and the sparks of a match.
Effect MatchBurst();

// In the interface, where the object needs a ParticleImage as well.

/// Paper shot upwards that flutters down over the whole screen.
Effect Confetti();
/// One puff of sparks.
Effect SparkleBurst();
/// Glints that come and go in an area until they are stopped.
Effect Twinkle(Engine::Vec2 area);

}  // namespace Theme::Effects
