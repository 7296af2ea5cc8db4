/*
 * Runs the seasonal offer from opening to payout. The remote text gives the layout, and the number
 * stored under that text gives the progress; ShowLayout turns the two into a state for
 * EventOfferResourceChanger. A buy button leads through OnBuyProduct to the IAPManager, whose
 * answer comes back to the handlers bound in Start or to OnPurchaseFail. Deliver then records the
 * progress, grants the goods and closes the popup, or pays out on the home screen if the popup is
 * not open.
 */
#include "screens/offers/StateEventOffer.h"

#include "engine/core/TextForms.h"
#include "engine/core/WallClock.h"
#include "level/data/GameData.h"
#include "level/packs/SpecialEventPackManager.h"
#include "level/states/StateManager.h"
#include "screens/audio/AudioSystem.h"
#include "screens/coins/CoinPart.h"
#include "screens/common/TimeFromEventHelper.h"
#include "screens/home/StateHome.h"
#include "screens/overlay/RestorePanel.h"
#include "screens/shop/Goods.h"
#include "services/analytics/GameEventLog.h"
#include "services/purchases/IAPManager.h"
#include "services/purchases/Products.h"
#include "services/startup/RemoteConfigMgr.h"

using namespace Engine;
using PemaroLibs::IAPManager;

namespace {

// A layout number, unlike firstPackBought, which has the same value but counts progress.
constexpr int christmasLayout = 2;
constexpr int firstPackBought = 2;
constexpr int allBought = 3;
constexpr int lastPack = 3;

constexpr float closeButtonDelay = 3;
constexpr float closeButtonFade = 0.2f;
constexpr float closeDelay = 1.25f;
constexpr float badgeTilt = 10;
constexpr float badgeSwingTime = 2;
constexpr float titleLow = 615.5f;
constexpr float titleHigh = 622;

/// After a kill, the payment may arrive in a run whose offer is another or not known yet.
constexpr char offerBeingBoughtKey[] = "EventOfferBeingBought";

// Falls back on the present offer when no purchase has been noted yet.
std::string OfferBeingBought() {
    return Settings::GetString(offerBeingBoughtKey, RemoteConfigMgr::eventOffer);
}

}  // namespace

int StateEventOffer::EventOfferIndex() {
    return RemoteConfigMgr::eventOffer.empty() ? -1 : Settings::GetInt(RemoteConfigMgr::eventOffer);
}

bool StateEventOffer::HasSomeThingToBuy() {
    return EventOfferIndex() < allBought &&
           SpecialEventPackManager::GetEndDate(RemoteConfigMgr::eventOffer) > WallClock::LocalNow();
}

int StateEventOffer::GetEventOfferIndex() {
    const std::vector<std::string> fields = TextForms::Split(RemoteConfigMgr::eventOffer, ',');
    // The third field is the layout, so a shorter text gives -1. A third field of 1 gives 1, while
    // 5 lies beyond christmasLayout and gives -1.
    if (fields.size() < 3) return -1;
    const int layout = TextForms::ParseInt(fields[2], TextForms::Parsing::Lenient).value_or(-1);
    return layout >= 0 && layout <= christmasLayout ? layout : -1;
}

void StateEventOffer::Start() {
    IAPManager& purchases = IAPManager::I();
    // WhileAlive ties each handler to this object, as it captures `this` and a payment can arrive
    // much later.
    purchases.BindAction(Products::EventOffer01, WhileAlive([this] { OnBoughtPack01(); }));
    purchases.BindAction(Products::EventOffer02, WhileAlive([this] { OnBoughtPack02(); }));
    purchases.BindAction(Products::EventOffer03, WhileAlive([this] { OnBoughtPack03(); }));
}

// ---- Opening and closing

void StateEventOffer::OnEnter(bool /*isAnim*/) {
    // Reads the flag and clears it in one step, so it holds for a single opening. The argument is
    // ignored in favour of it.
    const bool animated = !std::exchange(ShouldShowWithoutAnim, false);
    UpdateDiscountText();
    TimeFromEventHelper::OnEventExecute(StateHome::AutoShowSpecialOffer);
    const int layout = GetEventOfferIndex();
    // ExitPopUp blocks input after a purchase, so each opening has to allow it again.
    _canvasGroup->interactable = true;
    animated ? AnimateEntry(layout) : ShowContent();
    ShowLayout(layout);
    GameState::OnEnter(animated);
    UpdateCoinQuanlity();
}

void StateEventOffer::AnimateEntry(int layout) {
    auto& closeLook = BtnClose->Owner().Require<CanvasGroup>();
    Tweens::Kill(closeLook);
    closeLook.alpha = 0;
    BtnClose->interactable = false;
    // The close button stays hidden and dead for 3 seconds, and can be pressed from the moment its
    // 0.2 second fade begins.
    Tweens::Fade(closeLook, 1, closeButtonFade).Delayed(closeButtonDelay).OnStart([this] {
        BtnClose->interactable = true;
    });
    if (layout >= 0) AudioSystem::playEffect(layout == christmasLayout ? "christmas" : "Achievement 3", 1);
    FadeContentIn();
}

void StateEventOffer::ShowLayout(int layout) {
    if (layout < 0) return;
    // The poster layouts 0 and 1 equal their enum values and can be cast. Christmas also needs the
    // progress: 0 gives Xmas, 2 gives Xmas1Pack, and 3 returns without touching the look.
    if (layout != christmasLayout) return EventOfferResourceChanger::I()->SetState(EventOfferState(layout));
    const int progress = EventOfferIndex();
    if (progress > firstPackBought) return;
    const auto state = progress == firstPackBought ? EventOfferState::Xmas1Pack : EventOfferState::Xmas;
    EventOfferResourceChanger::I()->SetState(state);
    PlayAnimation(state);
    _lightDecor->SetActive(true);
}

void StateEventOffer::OnExit(bool isAnim) {
    StateManager::I().StateHome->UpdateEventOfferAvailable();
    GameState::OnExit(isAnim);
    Tweens::Kill(_canvasGroup);
    // The decorations stop after the fade, so the player does not see them freeze or vanish.
    Tweens::Fade(_canvasGroup, 0, durationOut).OnComplete([this] {
        KillSequenceBadge();
        EventOfferResourceChanger::I()->StopAnimationLight();
        _lightDecor->SetActive(false);
    });
}

void StateEventOffer::OnCloseClicked() {
    StateManager::I().ExitPopUp();
}

void StateEventOffer::Update() {
    if (Canvas().IsEnabled()) TimeLeft->text = StateManager::I().StateHome->TimeLeftEventOffer->text;
}

void StateEventOffer::UpdateDiscountText() {
    const Platform::StoreProduct* product = IAPManager::I()->GetProductByKey(Products::EventOffer02);
    // The fixed price stands in while the store has no product to show.
    discoutText->text = product ? product->metadata.localizedPriceString : "$24.99";
}

void StateEventOffer::UpdateCoinQuanlity() {
    CoinQuanlity->UpdateCoinText();
}

// ---- Buying

void StateEventOffer::OnPurchaseClicked() {
    RestorePanel::I().Show(RestorePanel::timedText);
}

void StateEventOffer::OnBuyPack1() {
    OnBuyProduct(Products::EventOffer01);
}

void StateEventOffer::OnBuyPack2() {
    OnBuyProduct(Products::EventOffer02);
}

void StateEventOffer::OnBuyPack3() {
    OnBuyProduct(Products::EventOffer03);
}

void StateEventOffer::OnBuyProduct(const std::string& id) {
    // Noted before the purchase starts, so that a payment arriving in a later run is still
    // credited to the offer it was made for.
    Settings::SetString(offerBeingBoughtKey, RemoteConfigMgr::eventOffer);
    IAPManager::I()->BuyProduct(id, WhileAlive([this] { OnPurchaseFail(); }));
}

void StateEventOffer::OnPurchaseFail() {
    RestorePanel::I().Hide(PemaroLibs::IAPMessage::FAIL_PURCHASE);
}

void StateEventOffer::OnBoughtPack01() {
    // A poster offer has a single pack, so buying it goes straight to the final progress.
    Deliver(1, allBought, Bundles::Holiday);
}

void StateEventOffer::OnBoughtPack02() {
    Deliver(2, firstPackBought, Bundles::Christmas1);
}

void StateEventOffer::OnBoughtPack03() {
    Deliver(lastPack, allBought, Bundles::Christmas2);
}

void StateEventOffer::OnBoughtPack(int index) {
    const std::string offer = OfferBeingBought();
    Log::Info("Event offer {}: {}", offer, index);
    if (!offer.empty()) Settings::SetInt(offer, index);
}

void StateEventOffer::Deliver(int pack, int progress, const Goods& goods) {
    GameEventLog::TrackEventOffer(pack);
    // Comes before the popup closes or the home screen refreshes, because both lead to
    // UpdateEventOfferAvailable, which should find the new progress.
    OnBoughtPack(progress);
    // The last pack also brings the Christmas toys, for as long as the offer runs.
    if (pack == lastPack) {
        SpecialEventPackManager::UnlockSpecialEventPack(ESpecialEventPack::Christmas_2021, OfferBeingBought());
    }
    RestorePanel::I().InstantHide();
    goods.GrantBoosters();
    // A payment can arrive while the popup is closed. Then the home screen flies the coins and is
    // refreshed here; otherwise OnExit does that refresh.
    if (Canvas().IsEnabled()) {
        DoAnimIncreaseGem(goods.coins);
        ExitPopUp();
    } else {
        StateManager::I().StateHome->DoAnimIncreaseGem(goods.coins);
        StateManager::I().StateHome->UpdateEventOfferAvailable();
    }
}

void StateEventOffer::DoAnimIncreaseGem(int amount) {
    // The balance is raised first, so the coins do not depend on the animation reaching its end.
    GameData::IncreaseGem(amount);
    CoinQuanlity->DoAnimIncreaseGem(amount);
}

void StateEventOffer::ExitPopUp() {
    // The coin fly drops the shield a moment before this, which would be time enough to buy the pack again.
    _canvasGroup->interactable = false;
    Tweens::After(*this, closeDelay, [] { StateManager::I().ExitPopUp(); });
}

// ---- Decorations

void StateEventOffer::PlayAnimation(EventOfferState state) {
    if (state < EventOfferState::Xmas) return;
    const bool showsBoth = state == EventOfferState::Xmas;
    if (showsBoth) PlayAnimBadge(RtBadgeBasic, false);
    // With both packs shown the badges swing against each other: the first starts at 10 degrees
    // and this one at -10, each taking 2 seconds per sweep. Alone, it starts at 10.
    PlayAnimBadge(RtBadgeSanta, showsBoth);
    PlayAnimTitle();
}

void StateEventOffer::PlayAnimBadge(Handle<Object> rect, bool isReverse) {
    if (!rect) return;
    const float start = isReverse ? -badgeTilt : badgeTilt;
    rect->SetLocalEuler({0, 0, start});
    Tweens::LocalRotate(rect, {0, 0, -start}, badgeSwingTime)
        .Eased(Ease::InOutQuad)
        .Looped(Tween::Forever, Tween::Loop::Yoyo);
}

void StateEventOffer::PlayAnimTitle() {
    if (!RtTitle) return;
    Tweens::Kill(RtTitle);
    // Starting from the low point keeps the bob between 615.5 and 622, one second each way,
    // wherever the last one was stopped.
    RtTitle->SetAnchoredPosition({0, titleLow});
    Tweens::LocalMoveY(RtTitle, titleHigh, 1).Looped(Tween::Forever, Tween::Loop::Yoyo);
}

void StateEventOffer::KillSequenceBadge() {
    for (const auto& decoration : {RtBadgeBasic, RtBadgeSanta, RtTitle}) {
        if (decoration) Tweens::Kill(decoration);
    }
}
