#pragma once

#include "engine/core/Math.h"

namespace Theme {

/// The scale at which a toy has its true proportions, about 1.5 units across.
inline constexpr Engine::Vec3 ToyScale{27.5f, 17.6f, 27.5f};

/// Registers every toy of assets/Packs/packs.json as the template "Packs/<pack>/<toy>", in that file's order.
/// A toy is a MeshRenderer and a disabled Outline at ToyScale; it lies flat, and reads upright from above at yaw 180.
/// Its mesh and texture are built when they are first needed; adding a BoxCollider starts that in the background.
void RegisterToys();

}  // namespace Theme
