#pragma once

#include "engine/render/Mesh.h"
#include "theme/toys/Grid.h"

namespace Theme {

/// Blows a flat shape up into a plump, two-sided toy of the common size, about 1.5 units across.
/// The toy lies flat about the origin and reads upright from above at yaw 180. It has its true proportions on an
/// object of scale `restScale`. Its texture is the square of the mask.
Engine::Mesh Inflate(const Grid& mask, Engine::Vec3 restScale);

}  // namespace Theme
