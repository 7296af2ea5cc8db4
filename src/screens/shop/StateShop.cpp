/*
 * Runs the shop: entering shows a short first page without scrolling, More reveals the rest, and
 * Update() keeps the times current while the canvas is enabled. A purchase handler grants the
 * goods, hides the overlay and then corrects the rows, directly or from the coin animation's
 * callback. Which special row shows depends on SpecialOfferController, on whether the ads are
 * removed and on the home screen's offer button, so StateHome must exist before the shop is
 * entered.
 */
#include "screens/shop/StateShop.h"

#include "engine/ui/ScrollView.h"
#include "level/hud/StateGame.h"
#include "level/states/StateManager.h"
#include "screens/coins/CoinPart.h"
#include "screens/common/ExtensionMethods.h"
#include "screens/common/LightEffect.h"
#include "screens/common/OfferwallButton.h"
#include "screens/ending/StateTimeUp.h"
#include "screens/home/StateHome.h"
#include "screens/offers/SpecialOfferController.h"
#include "screens/overlay/RestorePanel.h"
#include "screens/shop/RemoveAdButtonController.h"
#include "screens/shop/ShopRows.h"
#include "services/ads/AdsManager.h"
#include "services/ads/BannerCalculator.h"
#include "services/ads/OfferwallManager.h"
#include "services/analytics/CloudAnalytics.h"
#include "services/analytics/TrackingManager.h"
#include "services/purchases/IAPManager.h"
#include "services/startup/RemoteConfigMgr.h"

using namespace Engine;
using AFramework::Ads::AdsManager;
using AFramework::Analytics::TrackingManager;

namespace {

StateHome& Home() {
    return StateManager::I().StateHome;
}

void Show(const ShopBundle& row, bool shown) {
    row.Owner().SetActive(shown);
}

}  // namespace

void StateShop::OnEnter(bool isAnim) {
    RemoveAdButtonController::I().OnOpenShop();
    ShowContent();
    AdsManager::I().HideBanner();
    if (const auto banner = BannerCalculator::I()) banner->HideBannerBackground();
    GameState::OnEnter(isAnim);
    ExtensionMethods::SetAlpha(background, 1);

    // Must come before ShowSpecialRows(), which may show Super again; in the other order Super
    // would end up hidden.
    for (const auto& row : DisableOnEnterObjects) row->SetActive(false);
    ButtonMoreOffers->SetActive(true);
    CoinValue->UpdateCoinText();
    ShowSpecialRows();
    Scroll->StopMovement();
    Scroll->SetVerticalPosition(1);
    Scroll->vertical = false;
    // Fills in the times at once instead of leaving the old texts up until the next frame.
    Update();

    const auto hideOverlay = [] { RestorePanel::I().InstantHide(); };
    // Dropping the old subscriptions first keeps a repeated entry from piling up handlers.
    offerwallHandlers.clear();
    offerwallHandlers.push_back(OfferwallManager::I().onOWShow.Subscribe(hideOverlay));
    offerwallHandlers.push_back(OfferwallManager::I().onOWShowFailed.Subscribe(hideOverlay));
}

void StateShop::OnExit(bool isAnim) {
    // These include the counters of the booster popups, which may be waiting underneath with an
    // old amount.
    for (const auto& counter : CoinParts) counter->UpdateCoinText();
    RemoveAdButtonController::I().EnterHome();
    const Handle<StateTimeUp> timeUp = StateManager::I().StateTimeUp;
    // The banner stays away while the time-up screen is showing. If that screen does not exist, it
    // counts as not showing.
    if (!timeUp || !timeUp->Canvas().IsEnabled()) {
        AdsManager::I().ShowBanner();
        if (const auto banner = BannerCalculator::I()) banner->ShowBannerBackgroud();
    }
    FadeContentOut();
    GameState::OnExit(isAnim);
    StateManager::I().StateGame->UpdateBoosterUI();
    Home().UpdateSpecialOfferAvailability();
    offerwallHandlers.clear();
}

void StateShop::Update() {
    if (!Canvas().IsEnabled()) return;
    for (const auto& countdown : TimeLefts) countdown->text = Home().TimeLeft->text;
    UpdateFreeCoins();
    UpdateVideoCoins();
}

void StateShop::UpdateQuanlityText() {
    const std::pair<Handle<ShopBundle>, Goods> bundles[] = {
        {SpecialBeginner, Bundles::Beginner},
        {Master, Bundles::Master},
        {Super, Bundles::Super},
        {Mega, Bundles::Mega},
        {Giant, Bundles::Giant},
        {Legend, Bundles::Legend},
    };
    // A row shows one number for all its boosters, so each bundle in this table needs equal
    // levelBoosters and startBoosters, as Beginner has 5 and 5. A bundle with 5 and 3 would
    // promise five magnets and grant three.
    for (const auto& [row, goods] : bundles) row->UpdateUI(goods.coins, goods.levelBoosters, goods.levelBoosters);
    for (std::size_t i = 0; i < Packs.size(); ++i) Packs[i]->UpdateUI(Bundles::CoinPacks[i].coins);
}

void StateShop::ShowSpecialRows() {
    const SpecialOfferController& offer = SpecialOfferController::I();
    const bool isOn = offer.CanShowSpecial() && Home().ButtonSpecialOffer->IsActive();
    // ShouldShowRemoveAd() chooses between the two special rows, so at most one is shown. Without
    // an offer, Super takes the place on the first page.
    Show(SpecialBeginner, isOn && !offer.ShouldShowRemoveAd());
    Show(SpecialNoAds, isOn && offer.ShouldShowRemoveAd());
    if (!isOn) Show(Super, true);
}

void StateShop::AfterBoughSpecialPack() {
    if (!SpecialOfferController::CanShowSpecialBeginer()) {
        Show(SpecialBeginner, false);
        Show(Super, true);
    }
    // With the ads still on, both no-ads rows can still be sold and stay as they are.
    if (!AdsManager::I().IsAdsRemoved()) return;
    Show(SpecialNoAds, false);
    Show(NoAd, false);
    // A beginner offer that is still up keeps its place, and Super is then left as it was.
    if (!SpecialBeginner->Owner().IsActive()) Show(Super, true);
}

void StateShop::OnCloseClicked() {
    StateManager::I().ExitPopUp();
}

void StateShop::OnMoreClicked() {
    for (const auto& row : DisableOnEnterObjects) row->SetActive(true);
    // The loop above has just shown every listed row, so No Ads is hidden again if the ads are
    // gone already or the special row offers the same removal with coins.
    if (AdsManager::I().IsAdsRemoved() || SpecialNoAds->IsActiveAndEnabled()) Show(NoAd, false);
    ButtonMoreOffers->SetActive(false);
    Offerwall->SetActive(RemoteConfigMgr::enableOfferwall);
    if (RemoteConfigMgr::enableOfferwall)
        AFramework::Analytics::CloudAnalytics::Track("OfferWall_View", {{"location", "Home"}});
    Scroll->vertical = true;
}

void StateShop::OnOWClicked() {
    OpenOfferwall("Home");
}

void StateShop::OnClicked() {
    RestorePanel::I().Show(RestorePanel::timedText);
}

void StateShop::OnClickRemoveAdShop() {
    TrackingManager::I().TrackEvent("clickButton", "name", "removeAdShop");
}

void StateShop::OnClickRemoveAdSpecialShop() {
    TrackingManager::I().TrackEvent("clickButton", "name", "removeAdSpecialShop");
}

void StateShop::OnBuyProduct(const std::string& id) {
    // WhileAlive ties the callback to this shop, since it captures `this` and the purchase may
    // finish later.
    SpecialOfferController::BuyRemoveAds(id, WhileAlive([this] { OnBoughtSpecialNoAds(); }));
}

void StateShop::OnBoughtBeginner() {
    SpecialOfferController::RecordBeginnerBought("sceneShop");
    Deliver(Bundles::Beginner, true);
    SpecialOfferController::I().ResetSepecialOffer();
}

void StateShop::OnBoughtSpecialNoAds() {
    Deliver(Bundles::SpecialNoAds, true);
    // AfterBoughSpecialPack() checks IsAdsRemoved() from the coin animation's callback, so the
    // removal has to be recorded by then.
    AdsManager::I().PurchaseRemoveAds();
    SpecialOfferController::I().ResetSepecialOffer();
}

void StateShop::OnBoughtNoAds() {
    AdsManager::I().PurchaseRemoveAds();
    SpecialOfferController::I().ResetSepecialOffer();
    RestorePanel::I().InstantHide();
    // No coins are delivered here, so there is no animation to make this call.
    AfterBoughSpecialPack();
}

void StateShop::Deliver(const Goods& goods, bool isFromSpecial) {
    // Granting comes first, so delivery does not depend on the animation being finished.
    goods.Grant();
    RestorePanel::I().InstantHide();
    DoAnimIncreaseGem(goods.coins, isFromSpecial);
}

// The home screen's branch passes no callback and leaves the rows alone; ShowSpecialRows() chooses
// the special rows afresh at the next entry.
void StateShop::DoAnimIncreaseGem(int volume, bool isFromSpecial) {
    // What was paid for just before a kill arrives at the next start, on the home screen.
    if (!Canvas().IsEnabled()) return Home().CoinQuanlity->DoAnimIncreaseGem(volume);
    CoinValue->DoAnimIncreaseGem(volume, [this, isFromSpecial] {
        // Only a special purchase can change which rows are on offer, while the sparkle plays for
        // ordinary packs too.
        if (isFromSpecial) AfterBoughSpecialPack();
        CoinShiny->DoAnim();
    });
}
