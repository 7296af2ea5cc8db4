/*
 * Joins each bridge to the game with one class that is both the component its adapter lookup adds
 * and the host it calls.
 */
#pragma once

#include "events/hosts/GameEventAudioManager.h"
#include "events/hosts/GameEventIAPManager.h"
#include "events/hosts/GameEventVibrateManager.h"

// The game's sound, store and haptics as the events see them. The player's switches are the game's to check.

namespace PMQGameEvent {

// The names that arrive here are the game's own: GameEventAudioManager has already swapped
// AudioName for RealName.
class GEAudio_PemaroLibsAdapter final : public GEAudio_Adapter, public IGameEventAudioManager {
public:
    // Returns itself, so the host lives only as long as this component. The base class returns
    // null, which would leave the bridge without a host.
    IGameEventAudioManager* InitDelegate() override { return this; }

    void PlaySound(const std::string& soundName, float volume) override;
    Engine::Handle<Engine::Object> PlaySoundLoop(const std::string& soundName, float volume) override;
    void RemoveEffect(Engine::Handle<Engine::Object> removeObject) override;
    void PauseMusicInGame() override;
    void ResumeMusicInGame() override;
};

class GEIAP_PemaroLibsAdapter final : public GEIAP_Adapter, public IGameEventIAPManager {
public:
    IGameEventIAPManager* InitDelegate() override { return this; }

    void UpdateLocalizationPrice(Engine::Handle<Engine::Text> priceText, const std::string& purchaseID) override;
    // The success callback is needed after this call has returned, so it is taken by value.
    void PurchaseIAP(const std::string& purchaseID, Engine::Action onPurchaseSucceeded) override;
};

class GEVibrate_PemaroLibsAdapter final : public GEVibrate_Adapter, public IGameEventVibrateManager {
public:
    IGameEventVibrateManager* InitDelegate() override { return this; }

    void TriggerLightImpact() override;
    void TriggerMediumImpact() override;
    void TriggerHeavyImpact() override;
};

/// Makes the three known to GameEventManager::InitAdapters.
void RegisterGameAdapters();

}  // namespace PMQGameEvent
