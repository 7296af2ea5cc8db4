#pragma once

#include "engine/Engine.h"

/// The two halves of paying out coins or stars on screen.
namespace PrizeFly {

/// Scatters the piece from where it is, then flies it to the target, a little after the piece with the index before.
/// Returns that flight.
Engine::Tween Launch(Engine::Object& piece, const Engine::Object& target, int index);
/// Runs the label through the whole numbers between the two, in real time, and ends on `to`.
Engine::Routine Count(Engine::Handle<Engine::Text> label, double from, int to);

}  // namespace PrizeFly
