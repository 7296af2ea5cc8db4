#pragma once

#include "level/states/GameState.h"

/// Presents the product of the special offer's present cycle.
class StateSpecialOffer final : public GameState {
public:
    static inline bool ShouldShowWithoutAnim = false;
};
