/*
 * Keeps the cycle of the special offer in Settings and decides from it which product is on sale.
 * Init starts a new cycle when the old one has run out, Tick refreshes the remaining time, and the
 * static queries combine the cycle's number with what the player owns.
 */
#include "screens/offers/SpecialOfferController.h"

#include "level/states/StateManager.h"
#include "screens/common/TimeFromEventHelper.h"
#include "screens/home/StateHome.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/TrackingManager.h"
#include "services/purchases/IAPManager.h"

using namespace Engine;
using AFramework::Ads::AdsManager;

void SpecialOfferController::Init() {
    if (TimeFromEventHelper::MeetConditionToExecuteNextEvent(keyEvent, totoalWaitingHour)) ResetSepecialOffer();
}

void SpecialOfferController::ResetSepecialOffer() {
    TimeFromEventHelper::OnEventExecute(keyEvent);
    // The missing value reads as -1, so the first cycle gets number 0. The saturating sum stops at
    // the largest int instead of wrapping.
    Settings::SetInt(refreshTime, SaturatingAdd(RefreshTime(), 1));
    StateManager::I().StateHome->UpdatePrizeBoxSprite();
}

int SpecialOfferController::RefreshTime() {
    return Settings::GetInt(refreshTime, -1);
}

void SpecialOfferController::Tick() {
    const TimeSpan left = TimeSpan::FromHours(totoalWaitingHour) - TimeFromEventHelper::TimeFromEvent(keyEvent);
    timeToNextSpecialOffer = std::max(left, TimeSpan());
}

bool SpecialOfferController::CanShowSpecial() {
    return CanShowSpecialBeginer() || !AdsManager::I().IsAdsRemoved();
}

bool SpecialOfferController::CanShowSpecialBeginer() {
    return Settings::GetInt(BEGINNER_KEY) != 1;
}

bool SpecialOfferController::ShouldShowRemoveAd() {
    // Even cycles offer the beginner bundle and odd ones the ad removal: cycle 0 gives false,
    // cycle 1 true. Once the bundle is bought, even cycles give true as well, until the ads are
    // removed.
    return !AdsManager::I().IsAdsRemoved() && (RefreshTime() % 2 == 1 || !CanShowSpecialBeginer());
}

void SpecialOfferController::RecordBeginnerBought(const std::string& location) {
    Settings::SetInt(BEGINNER_KEY, 1);
    AFramework::Analytics::TrackingManager::I().TrackEvent("boughtBeginnerSpecial", "location", location);
}

void SpecialOfferController::BuyRemoveAds(const std::string& id, Action onBought) {
    if (id.find("RemoveAds") == std::string::npos) return;
    // The callback is set before the purchase starts, so it is in place whenever the result comes.
    PemaroLibs::IAPManager::UICallback = std::move(onBought);
    PemaroLibs::IAPManager::I()->BuyProduct(id);
}
