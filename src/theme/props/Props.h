#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

/// The furniture of the board, in world units, for a camera 17 units up that looks straight down.
/// Each builder fills the object that it is given. None adds a collider.
namespace Theme {

enum class Season { Regular, Winter };

Engine::Material TableMaterial(Season season);
/// The table top. It fills the view, and shows behind everything, even what lies below it.
Engine::MeshRenderer& BuildTable(Engine::Object& table, Season season = Season::Regular);

/// A felt-lined frame for the pile to lie in; `size` is the x and z of its rim's centre line.
void BuildPlayMat(Engine::Object& mat, Engine::Vec2 size);

inline constexpr int HolderSlots = 7;
inline constexpr Engine::Vec2 HolderSize{12.9f, 2.6f};
/// Held toys are a quarter larger than those of the pile, and seven of them fit across the screen only further from
/// the camera. So the holder belongs at this y, below the table; there the view is 13.6 x 24.2 units.
inline constexpr float HolderDepth = -4;

/// The holder's tray. Returns an empty object in the middle of each hollow, from the left.
std::vector<Engine::Handle<Engine::Object>> BuildHolder(Engine::Object& holder);

/// A hose of links that hang one unit apart from `top` down. Returns them from the top, which is kinematic, to the
/// mouth, which leans back towards the top of the screen and swings about two units either way under pushes of 400.
std::vector<Engine::Handle<Engine::RigidBody>> BuildChute(Engine::Object& chute, Engine::Vec3 top);

struct MagnetPoles {
    Engine::Handle<Engine::Object> left;
    Engine::Handle<Engine::Object> right;
};

/// A horseshoe magnet about 3 units wide that lies flat, with its poles towards the bottom of the screen.
MagnetPoles BuildMagnet(Engine::Object& magnet);

}  // namespace Theme
