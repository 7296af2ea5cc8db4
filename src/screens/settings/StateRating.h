#pragma once

#include "level/states/GameState.h"

/// Asks for a rating between two levels. Either answer leads on to the next one.
class StateRating final : public GameState {
public:
    void OnRateClicked();
    void OnCloseClicked();
};

void LayOutRating(Engine::Object& root);
