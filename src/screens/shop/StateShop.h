#pragma once

#include "level/states/GameState.h"

/// Sells coins and bundles.
class StateShop final : public GameState {};
