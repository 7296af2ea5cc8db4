#include "matchpass/game/MissionPassSetup.h"

#include "engine/scene/Scene.h"
#include "matchpass/bridges/MissionPassGameEventDelegates.h"
#include "matchpass/home/MissionPassButton.h"
#include "matchpass/layout/PassLayouts.h"
#include "matchpass/panels/MissionPassPanelShop.h"
#include "screens/home/StateHome.h"
#include "services/purchases/IAPManager.h"
#include "services/purchases/Products.h"
#include "theme/Widget.h"

namespace MetaLayer::MissionPass {

using namespace Engine;
using namespace Theme;

namespace {

constexpr char folder[] = "MissionPass";

/// Round, like the other buttons down the home screen's side, with the season's decoration made on top.
Handle<Button> LayOutHomeButton(Widget slot) {
    const Widget button = slot.Tappable("MissionPass", 200, 214, {});
    const Widget face = button.Part("Face");
    face.Picture("Kit/Disc", 184).Tinted(Ink.WithAlpha(0.3f)).At(0, 10);
    face.Picture("Kit/Disc", 184).Tinted(Cream).At(0, 18);
    face.Picture("Kit/Disc", 162).Tinted(Gold.main).At(0, 18);
    face.Picture("Effects/Glow", 180).Tinted(White.WithAlpha(0.8f)).At(0, 24);
    face.Picture("Icons/Ticket", 140).At(0, 28);
    face.Card(204, 62, Gold).At(0, -72);
    return button.As<Button>();
}

}  // namespace

void AddMissionPass(PMQGameEvent::GameEventManager& manager) {
    RegisterPassTemplates(folder);
    auto* home = Scene::Find<StateHome>();
    if (!home || !home->EventButtons) return Log::Error("The home screen has no place for the pass's button");

    const Widget slot = Widget(*home->EventButtons).Group("MissionPassEvent").Sized(200, 214);
    auto& bridge = slot->Add<MissionPassGameEventDelegates>();
    bridge.wakeOrder = -1;
    auto& event = slot->Add<MissionPassGameEvent>();
    event.PrefabFolderPath = event.ConfigFilesFolderPath = folder;
    bridge.missionPassGameEvent = event;

    auto& button = slot->Add<MissionPassButton>();
    button._button = LayOutHomeButton(slot);
    button.missionPassGameEvent = event;
    event.missionPassButton = button;
    manager.AddEvent(event);

    // Every payment activates the pass, also one that arrives after a restart or once the shop is gone.
    if (const auto purchases = PemaroLibs::IAPManager::I())
        purchases->BindAction(Products::SeasonPass, [] { MissionPassPanelShop::ActivatePass(); });
}

}  // namespace MetaLayer::MissionPass
