#pragma once

#include "engine/core/DateTime.h"
#include "services/framework/SceneSingleton.h"

/// The cycle of the special offer. With no store attached, nothing is on offer.
class SpecialOfferController final : public AFramework::SceneSingleton<SpecialOfferController> {
public:
    void Tick() {}
    Engine::TimeSpan TimeToNextSpecialOffer() const { return {}; }
    bool CanShowSpecial() const { return false; }
    bool ShouldShowRemoveAd() const { return false; }
};
