/*
 * Ties letter keys to actions of the running game, so that a tester can call up a hint, a freeze,
 * a popup or a win at once.
 */
#include "engine/system/Input.h"
#include "level/board/GameManager.h"
#include "level/hud/ClockController.h"
#include "level/hud/StateGame.h"
#include "level/states/StateManager.h"

using namespace Engine;

void GameManager::CheatKeyBoard() {
    // The tests are independent, so several keys pressed together each take effect.
    const auto pressed = [](char letter) { return Input::KeyDown(Input::Key{letter}); };
    if (pressed('S')) UpdateGameData();
    if (pressed('H')) OnHint();
    if (pressed('G')) OnFreeze();
    if (pressed('C')) OnContinue01();
    if (pressed('R')) StateManager::I().LoadPopup("Rating");
    if (pressed('T')) ClockController->SetRemainTime(0);
    if (pressed('M')) CheatNextLevel();
    // Adds 45 * 60 = 2700 to the play time counter.
    if (pressed('L')) playTime.durationCounter += 45 * 60;
}

void GameManager::CheatNextLevel() {
    KeepWin(Hud().StarCount);
    OnClear();
    AfterClockAddStar();
}
