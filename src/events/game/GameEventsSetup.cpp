/*
 * Builds the scene objects behind the events and ties granted rewards to the coin counter of the
 * home screen.
 */
#include "events/game/GameEventsSetup.h"

#include "engine/scene/Scene.h"
#include "engine/system/Device.h"
#include "events/EventLayouts.h"
#include "events/game/CustomGameEventDelegate.h"
#include "events/game/EventRehearsal.h"
#include "events/game/GameAdapters.h"
#include "screens/home/StateHome.h"

namespace PMQGameEvent {

using namespace Engine;

GameEventManager& BuildGameEvents() {
    Object& root = Scene::Create("GameEventManager");
    root.Add<CustomGameEventDelegate>().onRewardsGranted.Bind([] {
        // Looked up at each grant, because the home screen may not be there; then there is no
        // counter to refresh.
        if (auto* home = Scene::Find<StateHome>()) home->UpdateCoinQuanlity();
    });

    auto& manager = root.Add<GameEventManager>();
    // Has to come before InitAdapters: the lookup passes over names that are not registered yet.
    RegisterGameAdapters();
    manager.InitAdapters(false);

    LayOutEventPopups(Scene::Create("GameEventPopups"));
    LayOutClaimAll(Scene::Create("ClaimAll"));
    LayOutRewardBurst(Scene::Create("RewardBurst"));
    if (Device::IsQa()) LayOutEventRehearsal(Scene::Create("EventRehearsal"));
    return manager;
}

}  // namespace PMQGameEvent
