/*
 * Runs the special offer's popup. OnEnter asks SpecialOfferController which product is due and
 * shows its column. A finished purchase arrives at OnBoughtRemoveAdSpecial or OnBoughtMics, which
 * record what was bought and then share CloseAndPay for the coins and the refresh of the home
 * screen.
 */
#include "screens/offers/StateSpecialOffer.h"

#include "level/states/StateManager.h"
#include "screens/coins/CoinPart.h"
#include "screens/common/TimeFromEventHelper.h"
#include "screens/home/StateHome.h"
#include "screens/offers/SpecialOfferController.h"
#include "screens/overlay/RestorePanel.h"
#include "screens/shop/Goods.h"
#include "screens/shop/RemoveAdButtonController.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/TrackingManager.h"
#include "services/purchases/IAPUtilities.h"

using namespace Engine;

void StateSpecialOffer::OnEnter(bool /*isAnim*/) {
    // The flag is used up here, so the opening after this one is animated again unless it is set
    // anew.
    const bool animated = !std::exchange(ShouldShowWithoutAnim, false);
    if (coinPart) coinPart->UpdateCoinText();
    TimeFromEventHelper::OnEventExecute(StateHome::AutoShowSpecialOffer);
    RemoveAdButtonController::I().OnOpenSpecialOffer();
    animated ? FadeContentIn() : ShowContent();
    const bool sellsNoAds = SpecialOfferController::ShouldShowRemoveAd();
    RemoveAdpart->SetActive(sellsNoAds);
    MicsPart->SetActive(!sellsNoAds);
    GameState::OnEnter(animated);
}

void StateSpecialOffer::OnExit(bool isAnim) {
    RemoveAdButtonController::I().EnterHome();
    FadeContentOut();
    GameState::OnExit(isAnim);
}

void StateSpecialOffer::Update() {
    // The home screen keeps the countdown; this copies its text while the popup is open.
    if (Canvas().IsEnabled()) TimeLeft->text = StateManager::I().StateHome->TimeLeft->text;
}

void StateSpecialOffer::OnCloseClick() {
    StateManager::I().ExitPopUp();
}

void StateSpecialOffer::OnClicked() {
    RestorePanel::I().Show(RestorePanel::timedText);
}

void StateSpecialOffer::OnClickRemove() {
    AFramework::Analytics::TrackingManager::I().TrackEvent("clickButton", "name", "removeAdSceneSpecialOffer");
}

void StateSpecialOffer::OnBuyProduct(const std::string& id) {
    SpecialOfferController::BuyRemoveAds(id, WhileAlive([this] { OnBoughtRemoveAdSpecial(); }));
}

void StateSpecialOffer::OnBoughtRemoveAdSpecial() {
    // Ownership is recorded before CloseAndPay, whose last step has the home screen work out again
    // whether there is still an offer.
    AFramework::Ads::AdsManager::I().PurchaseRemoveAds();
    CloseAndPay(Bundles::SpecialNoAds.coins);
}

void StateSpecialOffer::OnBoughtMics() {
    SpecialOfferController::RecordBeginnerBought("sceneSpecialOffer");
    Bundles::Beginner.GrantBoosters();
    CloseAndPay(Bundles::Beginner.coins);
}

void StateSpecialOffer::CloseAndPay(int coins) {
    // The payment may come when the popup is already closed, and exiting then could close another
    // one. The coins fly on the home screen in either case.
    if (Canvas().IsEnabled()) StateManager::I().ExitPopUp();
    RestorePanel::I().InstantHide();
    StateManager::I().StateHome->DoAnimIncreaseGem(coins);
    StateManager::I().StateHome->UpdateSpecialOfferAvailability();
}

void StateSpecialOffer::OnPurchaseFail() {
    RestorePanel::I().Hide(PemaroLibs::IAPMessage::FAIL_PURCHASE);
}
