#pragma once

#include "level/states/GameState.h"

/// Sells the packs of the seasonal offer.
class StateEventOffer final : public GameState {
public:
    static inline bool ShouldShowWithoutAnim = false;

    static int EventOfferIndex() { return -1; }
    static bool HasSomeThingToBuy() { return false; }
};
