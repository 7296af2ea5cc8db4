#pragma once

#include "engine/core/DateTime.h"
#include "services/framework/SceneSingleton.h"

/// The special offer runs in cycles of 48 hours that take turns with the beginner bundle and the removal of the ads,
/// until the player owns both. A cycle that runs out is renewed at the next start.
class SpecialOfferController final : public AFramework::SceneSingleton<SpecialOfferController> {
public:
    /// When the present cycle began.
    static constexpr char keyEvent[] = "special";
    /// The number of the present cycle, from 0.
    static constexpr char refreshTime[] = "refreshTime";
    /// 1 once the beginner bundle was bought. Only its capital tells it from keyEvent.
    static constexpr char BEGINNER_KEY[] = "Special";
    static constexpr int totoalWaitingHour = 48;

    /// Starts a new cycle if the last has run out.
    void Init();
    void ResetSepecialOffer();
    static int RefreshTime();

    void Tick();
    /// What the last Tick found to be left of the cycle; never negative.
    Engine::TimeSpan TimeToNextSpecialOffer() const { return timeToNextSpecialOffer; }

    static bool CanShowSpecial();
    static bool CanShowSpecialBeginer();
    /// Which of the two products is on offer.
    static bool ShouldShowRemoveAd();

    // For the two screens that sell the offer.
    static void RecordBeginnerBought(const std::string& location);
    /// Does nothing unless `id` is that of a remove-ads product.
    static void BuyRemoveAds(const std::string& id, Engine::Action onBought);

private:
    void Awake() override { Init(); }

    Engine::TimeSpan timeToNextSpecialOffer;
};
