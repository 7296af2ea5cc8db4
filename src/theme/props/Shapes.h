#pragma once

#include <span>

#include "engine/render/Mesh.h"

/// The meshes from which props are put together.
namespace Theme::Shapes {

/// A flat rectangle in x and z that faces up. Its texture reads upright on the board.
Engine::Mesh Sheet(Engine::Vec2 size);

/// A closed path in x and z, anticlockwise from above, whose last point is its first.
std::vector<Engine::Vec2> RoundedRectangle(Engine::Vec2 size, float radius);

/// A round bar with open ends that follows a level path.
Engine::Mesh Bar(std::span<const Engine::Vec2> path, float radius);

/// A profile of (radius, y) points turned about the y axis. Its outside is on the right of the profile's way.
Engine::Mesh Turned(std::span<const Engine::Vec2> profile);

}  // namespace Theme::Shapes
