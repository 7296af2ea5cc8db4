#pragma once

#include "common/Json.h"
#include "engine/core/Math.h"

/// What a player sees now: the fields of the answer to "see".
Json Sight();

/// Between the engine's pixels, which count from the bottom, and the protocol's, which count from the top.
Engine::Vec2 FlipY(Engine::Vec2 pixel);
