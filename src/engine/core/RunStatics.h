#pragma once

#include <tuple>

#include "engine/core/Event.h"

/// Some values live for the whole run of the game, outside every scene, as statics: what the remote configuration said,
/// whether a service has started, who is signed in. A new run finds them as the program starts. A test program plays
/// many runs in one process, and puts them back between tests.
namespace Engine::RunStatics {

/// Registers how to put some statics back as a run finds them. Meant for the initialiser of a static beside them:
/// `const bool registered = RunStatics::Register([] { started = false; });`
bool Register(Action putBack);

/// Keeps the values that these statics hold now, to put them back. For the initialiser of a static that is defined
/// after them, so that it sees their initial values: `const bool kept = RunStatics::Keep(started, token);`
template <class... T>
bool Keep(T&... statics) {
    return Register([&statics..., initial = std::make_tuple(statics...)] { std::tie(statics...) = initial; });
}

/// Puts every registered static back. Between tests only, while no App runs.
void PutBack();

}  // namespace Engine::RunStatics
