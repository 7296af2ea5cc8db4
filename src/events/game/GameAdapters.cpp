/*
 * Forwards the events' calls for sound, purchases and haptics to the game's own managers.
 * RegisterGameAdapters enters the three classes in AdapterTypes by name; each bridge later finds
 * one there, adds it to an object and takes the host from its InitDelegate. The adapters keep no
 * state of their own.
 */
#include "events/game/GameAdapters.h"

#include "events/hosts/AdapterTypes.h"
#include "screens/audio/AudioSystem.h"
#include "services/library/VibrateManager.h"
#include "services/purchases/IAPManager.h"

namespace PMQGameEvent {

using namespace Engine;
using PemaroLibs::IAPManager;
using PemaroLibs::Vibrate::VibrateManager;

void GEAudio_PemaroLibsAdapter::PlaySound(const std::string& soundName, float volume) {
    AudioSystem::playEffect(soundName, volume);
}

Handle<Object> GEAudio_PemaroLibsAdapter::PlaySoundLoop(const std::string& soundName, float volume) {
    return AudioSystem::playEffectLoop(soundName, volume);
}

void GEAudio_PemaroLibsAdapter::RemoveEffect(Handle<Object> removeObject) {
    AudioSystem::RemoveEffect(removeObject);
}

void GEAudio_PemaroLibsAdapter::PauseMusicInGame() {
    AudioSystem::PauseMusic();
}

void GEAudio_PemaroLibsAdapter::ResumeMusicInGame() {
    AudioSystem::ResumeMusic();
}

void GEIAP_PemaroLibsAdapter::UpdateLocalizationPrice(Handle<Text> priceText, const std::string& purchaseID) {
    Log::Info("IGameEventIAPManager.UpdateLocalizationPrice: {}, ID: {}", priceText->Owner().name, purchaseID);
    IAPManager::I()->SetPrice(priceText, purchaseID, "");
}

void GEIAP_PemaroLibsAdapter::PurchaseIAP(const std::string& purchaseID, Action onPurchaseSucceeded) {
    Log::Info("IGameEventIAPManager.PurchaseIAP: ID: {}", purchaseID);
    // Set before BuyProduct, so that it is in place whenever the store answers. The captures are
    // copies, as the references passed in may be gone by then.
    IAPManager::UICallback = [purchaseID, onPurchaseSucceeded] {
        Log::Info("IGameEventIAPManager.onPurchaseSucceeded: ID: {}", purchaseID);
        onPurchaseSucceeded();
    };
    IAPManager::I()->BuyProduct(purchaseID);
}

void GEVibrate_PemaroLibsAdapter::TriggerLightImpact() {
    VibrateManager::Haptic(Device::Haptic::LightImpact);
}

void GEVibrate_PemaroLibsAdapter::TriggerMediumImpact() {
    VibrateManager::Haptic(Device::Haptic::MediumImpact);
}

void GEVibrate_PemaroLibsAdapter::TriggerHeavyImpact() {
    VibrateManager::Haptic(Device::Haptic::HeavyImpact);
}

// Each name has to match what AddFirstKnown builds, letter by letter: the service Audio with the
// family PemaroLibs gives PMQGameEvent.GEAudio_PemaroLibsAdapter. Under a different name the class
// would not be found.
void RegisterGameAdapters() {
    AdapterTypes<GEAudio_Adapter>::Register<GEAudio_PemaroLibsAdapter>("PMQGameEvent.GEAudio_PemaroLibsAdapter");
    AdapterTypes<GEIAP_Adapter>::Register<GEIAP_PemaroLibsAdapter>("PMQGameEvent.GEIAP_PemaroLibsAdapter");
    AdapterTypes<GEVibrate_Adapter>::Register<GEVibrate_PemaroLibsAdapter>("PMQGameEvent.GEVibrate_PemaroLibsAdapter");
}

}  // namespace PMQGameEvent
