#pragma once

#include <string>

#include "theme/Widget.h"

namespace MetaLayer::MissionPass {

class MissionPassGameEvent;

/// Registers the pass's popup, its panels in every shipped theme and their parts, under `folder` (the event's
/// template folder).
void RegisterPassTemplates(const std::string& folder);

/// Puts the pass into `column`: its event, the event's bridge and the round home button, which the event shows and
/// hides. `folder` holds its assets and templates.
MissionPassGameEvent& AddPassEvent(Theme::Widget column, const std::string& folder);

/// The number of themes that have templates; an event's theme beyond them shows theme 0.
inline constexpr int ShippedThemes = 2;

}  // namespace MetaLayer::MissionPass
