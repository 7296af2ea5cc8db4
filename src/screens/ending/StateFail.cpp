/*
 * Tells the game events, if their manager exists, that the level was lost, plays the losing sound
 * and handles the two ways on. Home leaves through LevelExit, with an interstitial if one is due.
 */
#include "screens/ending/StateFail.h"

#include "events/GameEventManager.h"
#include "level/states/StateManager.h"
#include "screens/audio/AudioSystem.h"
#include "screens/ending/LevelExit.h"
#include "services/analytics/GameEventLog.h"
#include "services/analytics/TrackingManager.h"

void StateFail::OnEnter(bool isAnim) {
    if (const auto events = PMQGameEvent::GameEventManager::I()) events->OnLevelFail();
    AudioSystem::playEffect("Lose Orchestral", 0.7f);
    ShowContent();
    GameState::OnEnter(isAnim);
}

void StateFail::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    FadeContentOut();
}

void StateFail::OnRestartClicked() {
    // This popup must go before the next is loaded, because ExitPopUp closes whichever is on top.
    StateManager::I().ExitPopUp();
    StateManager::I().LoadPopup("StateBoosterSelect");
    AFramework::Analytics::TrackingManager::I().TrackEvent("Fail_Restart");
    GameEventLog::TrackEventLevelStart("replay");
}

void StateFail::OnHomeClicked() {
    LevelExit::AfterInterstitial("LoseHome", LevelExit::GoHome);
}
