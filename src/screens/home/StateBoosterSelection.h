#pragma once

#include "level/states/GameState.h"

/// Offers the magnet and the extra time before a level.
class StateBoosterSelection final : public GameState {
public:
    static bool IsMagnetActive() { return Engine::Settings::GetInt("magnetActive") == 1; }
    static bool IsTimeActive() { return Engine::Settings::GetInt("timeActive") == 1; }
};
