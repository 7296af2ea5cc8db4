/*
 * Decides which offer buttons the home screen shows, keeps their countdowns running, and picks the
 * popup that opens by itself on entry. Availability comes from the remote settings, the player's
 * level and the offer controllers, and is written into the buttons' active state. The automatic
 * popup and the countdowns then read that state back, so the availability updates have to run
 * before them.
 */
#include "engine/core/TextForms.h"
#include "engine/core/WallClock.h"
#include "events/GameEventManager.h"
#include "level/data/GameData.h"
#include "level/states/StateManager.h"
#include "screens/common/TimeFromEventHelper.h"
#include "screens/home/StateHome.h"
#include "screens/offers/SpecialOfferController.h"
#include "screens/offers/StateEventOffer.h"
#include "screens/offers/StateSpecialOffer.h"
#include "screens/overlay/RestorePanel.h"
#include "screens/piggy/PiggyBankController.h"
#include "screens/piggy/StatePiggyBank.h"
#include "screens/shop/StateShop.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/TrackingManager.h"
#include "services/startup/RemoteConfigMgr.h"

using namespace Engine;

namespace {

constexpr int firstEventOfferLevel = 4;
constexpr int lastOpenOfferIndex = 2;

bool IsDueToday(const char* gate) {
    return TimeFromEventHelper::MeetConditionToExecuteNextEvent(gate, nullptr);
}

// The daily gate is asked first; CanBuy is not called on a day when the gate is closed.
bool IsPiggyBankDue() {
    return IsDueToday(StateHome::AutoShowPiggyBank) && PiggyBankController::CanBuy();
}

/// At launch a popup is simply there, as if the game had opened on it.
template <class Popup>
void ShowWithoutAnim(const std::string& name) {
    // The flag is static and so shared by every opening of this popup. It is lowered right after
    // the load, so that a later tap on the button opens the popup with its animation.
    Popup::ShouldShowWithoutAnim = true;
    StateManager::I().LoadPopup(name);
    Popup::ShouldShowWithoutAnim = false;
}

}  // namespace

// The first entry of a run counts as a launch if the current level is above 0; at level 0 it takes
// the same path as a later entry. At launch the special offer's gate comes first, and while it is
// open the piggy bank is not tried, even if ShowLaunchOffer finds nothing to show.
void StateHome::ShowAutomaticPopup() {
    const bool isLaunch = count == 0 && GameData::GetCurrentLevel() > 0;
    if (!isLaunch) {
        IsPiggyBankDue() ? OnPiggyBankClicked() : ShowDueEvents();
    } else if (IsDueToday(AutoShowSpecialOffer)) {
        ShowLaunchOffer();
    } else if (IsPiggyBankDue()) {
        ShowWithoutAnim<StatePiggyBank>("StatePiggyBank");
    }
}

// The event offer wins over the special offer. With neither button visible, nothing opens.
void StateHome::ShowLaunchOffer() {
    if (ButtonEventOffer->IsActiveInHierarchy() && StateEventOffer::HasSomeThingToBuy()) {
        ShowWithoutAnim<StateEventOffer>("StateEventOffer");
    } else if (ButtonSpecialOffer->IsActiveInHierarchy()) {
        ShowWithoutAnim<StateSpecialOffer>("StateSpecialOffer");
    }
}

void StateHome::ShowDueEvents() {
    const auto events = PMQGameEvent::GameEventManager::I();
    if (!events) return;
    // The loop does not stop at the first hit: each mission pass event that agrees to the number
    // of earlier entries is shown.
    for (const auto& event : events->GetGameEvents({&PMQGameEvent::GameEventConstant::MISSION_PASS})) {
        if (event->CheckAutoShow(count)) event->Show();
    }
}

// Turns the seasonal look on but not off: with an empty setting the objects keep the state they
// have.
void StateHome::ShowSeasonalLook() {
    if (RemoteConfigMgr::eventOffer.empty()) return;
    EventDecor->SetActive(true);
    PlaneBgr->SetActive(false);
    PlaneBgrEvent->SetActive(true);
}

void StateHome::UpdateSpecialOfferAvailability() {
    ButtonSpecialOffer->SetActive(SpecialOfferController::I().CanShowSpecial());
    UpdatePrizeBoxSprite();
    // Every purchase that removes the ads comes through here.
    UpdateNoAdsButton();
}

void StateHome::UpdatePrizeBoxSprite() {
    PrizeBox->sprite = SpecialOfferController::I().ShouldShowRemoveAd() ? BluePrizeBox : RedPrizeBox;
}

void StateHome::UpdateNoAdsButton() {
    ButtonNoAds->SetActive(!AFramework::Ads::AdsManager::I().IsAdsRemoved());
}

// The text before the first comma of the setting is the end date, and text that does not parse
// hides the button. Both limits are inclusive: offer index 2 at level 4 is offered, index 3 or
// level 3 is not. An end that has already passed still counts as offered here; the next countdown
// hides the button.
void StateHome::UpdateEventOfferAvailable() {
    const std::optional<DateTime> end = DateTime::Parse(TextForms::Split(RemoteConfigMgr::eventOffer, ',').front());
    const bool offered = end && StateEventOffer::EventOfferIndex() <= lastOpenOfferIndex &&
                         GameData::GetCurrentLevel() >= firstEventOfferLevel;
    if (offered) endDate = *end;
    ButtonEventOffer->SetActive(offered);
}

void StateHome::Update() {
    const auto& shop = StateManager::I().StateShop;
    // The special offer also ticks while the shop is open over a disabled home canvas, because the
    // shop copies the TimeLeft text.
    if (Canvas().IsEnabled() || (shop && shop->Canvas().IsEnabled())) UpdateSpecialOfferCountdown();
    if (Canvas().IsEnabled() && ButtonEventOffer->IsActive()) UpdateEventOfferCountdown();
}

void StateHome::UpdateSpecialOfferCountdown() {
    // Tick comes first so that the time read next is current.
    SpecialOfferController::I().Tick();
    const TimeSpan left = SpecialOfferController::I().TimeToNextSpecialOffer();
    if (left <= TimeSpan()) return ButtonSpecialOffer->SetActive(false);
    // Total hours are used because there is no field for days: 1 day, 2 hours, 5 minutes and 9
    // seconds reads 26:05:09.
    TimeLeft->text = fmt::format("{:02}:{:02}:{:02}", Narrow(left.TotalHours()), left.Minutes(), left.Seconds());
}

void StateHome::UpdateEventOfferCountdown() {
    // Clamping at zero keeps a passed end from showing negative time and lets the equality test
    // below catch it. Once the button is hidden, Update stops calling this.
    const TimeSpan left = std::max(endDate - WallClock::LocalNow(), TimeSpan());
    TimeLeftEventOffer->text = fmt::format("{:02}:{}", left.Days(), left.ClockText());
    if (left == TimeSpan()) ButtonEventOffer->SetActive(false);
}

void StateHome::OnSpecialClicked() {
    StateManager::I().LoadPopup("StateSpecialOffer");
}

void StateHome::OnEventClicked() {
    StateManager::I().LoadPopup("StateEventOffer");
}

void StateHome::OnNoAdsClicked() {
    RestorePanel::I().Show(RestorePanel::timedText);
}

// The purchase is recorded before the refresh, since UpdateSpecialOfferAvailability ends by asking
// AdsManager whether the ads are gone and hides the button accordingly.
void StateHome::OnNoAdsBought() {
    AFramework::Ads::AdsManager::I().PurchaseRemoveAds();
    RestorePanel::I().InstantHide();
    UpdateSpecialOfferAvailability();
}

void StateHome::OnClickRemoveAdHome() {
    AFramework::Analytics::TrackingManager::I().TrackEvent("clickButton", "name", "removeAdHome");
}
