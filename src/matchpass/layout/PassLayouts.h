#pragma once

#include <string>

namespace MetaLayer::MissionPass {

/// Registers the pass's popup, its panels in every shipped theme and their parts, under `folder` (the event's
/// template folder).
void RegisterPassTemplates(const std::string& folder);

/// The number of themes that have templates; an event's theme beyond them shows theme 0.
inline constexpr int ShippedThemes = 2;

}  // namespace MetaLayer::MissionPass
