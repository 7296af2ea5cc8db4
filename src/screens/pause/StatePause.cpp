/*
 * Lets one choice through per opening and carries it out. Each way out first asks TakeChoice, so a
 * second tap does nothing until OnEnter clears the flag for the next opening. Closing may pass
 * through an ad before the level resumes.
 */
#include "screens/pause/StatePause.h"

#include "level/board/GameManager.h"
#include "level/hud/ComboBar.h"
#include "level/states/StateManager.h"
#include "screens/ending/LevelExit.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameEventLog.h"
#include "services/analytics/TrackingManager.h"

using namespace Engine;
using AFramework::Ads::AdsManager;

void StatePause::OnEnter(bool isAnim) {
    hasChosen = false;
    OptionsPopup::OnEnter(isAnim);
}

void StatePause::OnKeyBack() {
    // The back key goes home instead of resuming, and is ignored while the state manager is busy.
    if (!StateManager::I().IsBusy()) OnHomeClicked();
}

void StatePause::OnRestartClicked() {
    if (!TakeChoice()) return;
    StateManager::I().ExitPopUp();
    StateManager::I().LoadPopup("StateBoosterSelect");
    Log::Info("Restart -> IncreaseStartIndex");
    GameManager::I().IncreaseStartIndex();
    AFramework::Analytics::TrackingManager::I().TrackEvent("Pause_Restart");
    GameEventLog::TrackEventLevelStart("restart");
}

void StatePause::OnHomeClicked() {
    if (TakeChoice()) LevelExit::AfterInterstitial("PauseHome", LevelExit::GoHome);
}

void StatePause::OnCloseClicked() {
    if (!TakeChoice()) return;
    // The callback ignores the ad's result, so the level resumes either way. Without an ad, the
    // combo has to be resumed here.
    if (StateManager::I().CanShowInterGeneral()) {
        // After any attempt at an ad, the ads manager restarts the combo bar.
        AdsManager::I().ShowInterstitial(WhileAlive([](bool) { Resume(); }), "PauseClose", false);
    } else {
        Resume();
        ComboBar::ResumeCombo();
    }
}

void StatePause::Resume() {
    StateManager::I().ExitPopUp();
    GameManager::I().OnResume();
}
