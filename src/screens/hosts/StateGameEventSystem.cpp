/*
 * Shows its content before the base entry, fades it after the base exit, and ignores the caller's
 * isAnim.
 */
#include "screens/hosts/StateGameEventSystem.h"

#include "level/states/StateManager.h"

void StateGameEventSystem::OnEnter(bool) {
    ShowContent();
    GameState::OnEnter(true);
}

void StateGameEventSystem::OnExit(bool) {
    GameState::OnExit(true);
    FadeContentOut();
}

void StateGameEventSystem::OnCloseClicked() {
    StateManager::I().ExitPopUp();
}
