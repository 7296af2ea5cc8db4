/*
 * Passes haptic calls on to the shared host, and drops them while there is none.
 */
#include "events/hosts/GameEventVibrateManager.h"

#include "events/hosts/AdapterTypes.h"

namespace PMQGameEvent {

using namespace Engine;

void GameEventVibrateManager::TriggerLightImpact() {
    if (host) host->TriggerLightImpact();
}

void GameEventVibrateManager::TriggerMediumImpact() {
    if (host) host->TriggerMediumImpact();
}

void GameEventVibrateManager::TriggerHeavyImpact() {
    if (host) host->TriggerHeavyImpact();
}

Handle<GEVibrate_Adapter> GameEventVibrateManager::InitWithAdapter(Handle<GEVibrate_Adapter> adapter, Object& owner,
                                                                   bool isRunTime) {
    // No bridge name is given, so this lookup traces no steps, unlike those for sound and
    // purchases.
    if (!adapter && !isRunTime) adapter = AdapterTypes<GEVibrate_Adapter>::AddFirstKnown(owner, "Vibrate");
    if (adapter) SetDelegate(adapter->InitDelegate());
    return adapter;
}

}  // namespace PMQGameEvent
