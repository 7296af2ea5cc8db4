/*
 * Turns the sound names that an event uses into the host's names and volumes, and plays them
 * through one host shared by all players. The list comes from a JSON asset. Each player remembers
 * its loops by the event's name, so that StopSound can end them.
 */
#include "events/hosts/GameEventAudioManager.h"

#include "common/JsonRead.h"
#include "events/GameEventElement.h"
#include "events/hosts/AdapterTypes.h"

namespace PMQGameEvent {

using namespace Engine;

// The pointer leads into the vector, so it holds only until the list changes.
const GameEventAudioItem* GameEventAudioList::GetAudioItem(std::string_view itemName) const {
    const auto item = std::ranges::find(MiniGameAudioItems, itemName, &GameEventAudioItem::AudioName);
    return item == MiniGameAudioItems.end() ? nullptr : &*item;
}

std::optional<GameEventAssetData> GameEventAssetData::Load(const std::string& path) {
    using namespace JsonRead;
    const auto asset = LoadDataAsset(path);
    if (!asset) return std::nullopt;
    GameEventAssetData data;
    for (const Json& item : Array(*asset, "sounds")) {
        // An entry without a Volumn gets 1.
        data.GameEventAudioList.MiniGameAudioItems.push_back(
            {String(item, "AudioName"), String(item, "RealName"), Float(item, "Volumn", 1)});
    }
    return data;
}

void GameEventAudioManager::PlaySound(const std::string& soundName, bool isLoop) {
    const GameEventAudioItem* item = miniGameAudioList.GetAudioItem(soundName);
    if (!item) return Log::Warning("GameEventAudioSystem - PlaySound {} not found", soundName);
    if (!isLoop) {
        if (host) host->PlaySound(item->RealName, item->Volumn);
    } else if (!loopSounds.contains(soundName)) {
        // Without a host the name is still taken, by an empty handle, until StopSound frees it.
        loopSounds[soundName] = host ? host->PlaySoundLoop(item->RealName, item->Volumn) : nullptr;
    }
}

void GameEventAudioManager::StopSound(const std::string& soundName) {
    // Taking the entry out frees the name, so the same sound can loop again.
    const auto loop = loopSounds.extract(soundName);
    if (!loop) return;
    if (host) host->RemoveEffect(loop.mapped());
    if (loop.mapped()) loop.mapped()->Destroy();
}

void GameEventAudioManager::SetDelegate(IGameEventAudioManager* newHost) {
    host = newHost;
    Log::Info("IGameEventAudioManager has set");
}

Handle<GEAudio_Adapter> GameEventAudioManager::InitWithAdapter(Handle<GEAudio_Adapter> adapter, Object& owner,
                                                               bool isRunTime) {
    // At run time a missing adapter stays missing, and the host that was set before is kept.
    if (!adapter && !isRunTime)
        adapter = AdapterTypes<GEAudio_Adapter>::AddFirstKnown(owner, "Audio", "GameEventAudioManager");
    if (adapter) SetDelegate(adapter->InitDelegate());
    return adapter;
}

}  // namespace PMQGameEvent
