#include "matchpass/game/MissionPassSetup.h"

#include "engine/scene/Scene.h"
#include "matchpass/event/MissionPassGameEvent.h"
#include "matchpass/layout/PassLayouts.h"
#include "matchpass/panels/MissionPassPanelShop.h"
#include "screens/home/StateHome.h"
#include "services/purchases/IAPManager.h"
#include "services/purchases/Products.h"

namespace MetaLayer::MissionPass {

using namespace Engine;

namespace {

constexpr char folder[] = "MissionPass";

}  // namespace

void AddMissionPass(PMQGameEvent::GameEventManager& manager) {
    RegisterPassTemplates(folder);
    auto* home = Scene::Find<StateHome>();
    if (!home || !home->EventButtons) return Log::Error("The home screen has no place for the pass's button");

    manager.AddEvent(AddPassEvent(*home->EventButtons, folder));

    // Every payment activates the pass, also one that arrives after a restart or once the shop is gone.
    if (const auto purchases = PemaroLibs::IAPManager::I())
        purchases->BindAction(Products::SeasonPass, [] { MissionPassPanelShop::ActivatePass(); });
}

}  // namespace MetaLayer::MissionPass
