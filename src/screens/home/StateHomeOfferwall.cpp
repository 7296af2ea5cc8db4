/*
 * Connects the home screen to the offerwall: it shows the button if the remote setting allows, and
 * answers the wall's events. A dismissed wall leads to a balance check, a ready reward to spending
 * the balance, and the processing, awarded and failed events raise or lower the loading overlay.
 */
#include "level/states/StateManager.h"
#include "screens/common/OfferwallButton.h"
#include "screens/home/StateHome.h"
#include "screens/overlay/RestorePanel.h"
#include "services/ads/OfferwallManager.h"
#include "services/analytics/CloudAnalytics.h"
#include "services/analytics/GameEventLog.h"
#include "services/startup/RemoteConfigMgr.h"

using AFramework::Analytics::CloudAnalytics;

namespace {

constexpr char location[] = "Home";

void HideOverlay() {
    RestorePanel::I().InstantHide();
}

void OnWallDismissed() {
    HideOverlay();
    OfferwallManager::I().CheckNewBalance();
}

void OnRewardAwarded(int /*amount*/) {
    HideOverlay();
    StateManager::I().LoadPopup("OpenChestOfferwall");
    CloudAnalytics::Track("OfferWall_Claim");
}

}  // namespace

void StateHome::UpdateOfferwallButton() {
    ButtonOfferwall->SetActive(RemoteConfigMgr::enableOfferwall);
    if (RemoteConfigMgr::enableOfferwall) CloudAnalytics::Track("OfferWall_View", {{"location", location}});
}

void StateHome::ListenToOfferwall() {
    OfferwallManager& wall = OfferwallManager::I();
    // Dropping the earlier subscriptions keeps a repeated call from handling an event twice.
    offerwallHandlers.clear();
    offerwallHandlers.push_back(wall.onOWDismissed.Subscribe(OnWallDismissed));
    offerwallHandlers.push_back(wall.onOWRewardAwardReady.Subscribe([this] {
        // While this screen is disabled the balance is left unspent by this handler.
        if (IsEnabled()) OfferwallManager::I().SpendAllBalance();
    }));
    // The overlay stays up until the awarded or the failed handler hides it.
    offerwallHandlers.push_back(wall.onOWRewardAwardProcessing.Subscribe([] { RestorePanel::I().Show("LOADING..."); }));
    offerwallHandlers.push_back(wall.onOWRewardAwarded.Subscribe(OnRewardAwarded));
    offerwallHandlers.push_back(wall.onOWRewardAwardFailed.Subscribe(HideOverlay));
    // Checked after subscribing, so that the handlers are in place for whatever the check reports.
    if (RemoteConfigMgr::enableOfferwall) wall.CheckNewBalance();
}

void StateHome::OnOWClicked() {
    OpenOfferwall(location);
}

void StateHome::OnDirectVideoClicked() {
    GameEventLog::sessionFlag = false;
    OfferwallManager::I().ShowVideo();
}
