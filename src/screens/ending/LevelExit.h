#pragma once

#include <string>

#include "engine/core/Event.h"

/// The steps by which the popups over a level lead out of it.
namespace LevelExit {

/// Shows an interstitial if one is due, and then calls `leave` whatever came of it. That must close the top popup:
/// until it does, no tap gets through.
void AfterInterstitial(const std::string& placement, Engine::Action leave);
/// Closes the top popup, switches to the home screen and clears the table.
void GoHome();

}  // namespace LevelExit
