#include "app/Scenes.h"
#include "engine/system/Device.h"
#include "level/board/BoardLayout.h"
#include "level/hud/StateGame.h"
#include "level/qa/CheatManager.h"
#include "level/states/StateManager.h"
#include "screens/home/StateHome.h"

// One line for each part of the scene. They wake in this order.
void BuildMainScene() {
    BuildBoard();

    StateManager& states = StateManager::I();
    // It enters the first screen when it starts, so all else must have started by then.
    states.wakeOrder = 100;
    states.AddState("Game", LayOutGame);
    states.AddState("Home", LayOutHome);

    if (Engine::Device::IsQa()) BuildCheatPanel();
}
