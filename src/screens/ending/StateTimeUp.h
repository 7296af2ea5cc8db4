#pragma once

#include "level/states/GameState.h"

/// Offers to continue a lost level.
class StateTimeUp final : public GameState {
public:
    /// The clock ran out; otherwise the holder is full.
    static inline bool IsTimeUp = false;

    void UpdateCoinText() {}
};
