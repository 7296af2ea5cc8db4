/*
 * Hands the confirm manager a callback that opens and closes this popup, and passes true for the
 * animation on entry and exit, whatever the caller asked.
 */
#include "screens/hosts/StateConfirmPopup.h"

#include "level/states/StateManager.h"
#include "social/ui/SocialConfirmManager.h"

void StateConfirmPopup::Awake() {
    Engine::Log::Info("StateConfirmPopup: hosting the confirm dialogs");
    ConfirmManager->Setup(
        [](bool shown) { shown ? StateManager::I().LoadPopup("StateConfirmPopup") : StateManager::I().ExitPopUp(); });
}

void StateConfirmPopup::OnEnter(bool) {
    GameState::OnEnter(true);
    FadeContentIn();
}

void StateConfirmPopup::OnExit(bool) {
    GameState::OnExit(true);
    FadeContentOut();
}
