/*
 * Leads from a popup out of the level, with an interstitial on the way if the state manager allows
 * one now.
 */
#include "screens/ending/LevelExit.h"

#include "level/board/GameManager.h"
#include "level/states/StateManager.h"
#include "services/ads/AdsManager.h"

void LevelExit::AfterInterstitial(const std::string& placement, Engine::Action leave) {
    StateManager& states = StateManager::I();
    if (!states.CanShowInterGeneral()) return leave();
    states.EnableShield();
    // The ad's result is ignored, so leaving does not depend on whether it was watched.
    AFramework::Ads::AdsManager::I().ShowInterstitial(states.WhileAlive([leave](bool) { leave(); }), placement, false);
}

void LevelExit::GoHome() {
    StateManager::I().ExitPopUp();
    Engine::Tweens::After(StateManager::I(), 0, [] {
        StateManager::I().LoadState("Home");
        GameManager::I().OnGameToHome();
    });
}
