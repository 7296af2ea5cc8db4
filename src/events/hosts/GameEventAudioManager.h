#pragma once

#include <map>
#include <optional>

#include "engine/core/HostSlot.h"
#include "engine/scene/Object.h"

namespace PMQGameEvent {

class IGameEventAudioManager {
public:
    virtual void PlaySound(const std::string& soundName, float volume) = 0;
    /// The object that plays the loop, if any. The caller hands it to RemoveEffect and then destroys it.
    virtual Engine::Handle<Engine::Object> PlaySoundLoop(const std::string& soundName, float volume) = 0;
    virtual void RemoveEffect(Engine::Handle<Engine::Object> removeObject) = 0;
    virtual void PauseMusicInGame() = 0;
    virtual void ResumeMusicInGame() = 0;

protected:
    ~IGameEventAudioManager() = default;
};

class GEAudio_Adapter : public Engine::Component {
public:
    virtual IGameEventAudioManager* InitDelegate() { return nullptr; }
};

struct GameEventAudioItem {
    /// What the event asks for.
    std::string AudioName;
    /// What the host plays.
    std::string RealName;
    float Volumn = 1;
};

struct GameEventAudioList {
    /// The first of that name, or null.
    const GameEventAudioItem* GetAudioItem(std::string_view itemName) const;

    std::vector<GameEventAudioItem> MiniGameAudioItems;
};

struct GameEventAssetData {
    /// From a data asset of the form {"sounds": [{"AudioName", "RealName", "Volumn"}]}; empty when it is missing.
    static std::optional<GameEventAssetData> Load(const std::string& path);

    PMQGameEvent::GameEventAudioList GameEventAudioList;
};

/// One event's sound player. All of them share one host, and are silent without it.
class GameEventAudioManager {
public:
    explicit GameEventAudioManager(GameEventAudioList list) : miniGameAudioList(std::move(list)) {}

    /// A name loops once at a time, until StopSound.
    void PlaySound(const std::string& soundName, bool isLoop = false);
    void StopSound(const std::string& soundName);

    static IGameEventAudioManager* GetDelegate() { return host.Get(); }
    static void SetDelegate(IGameEventAudioManager* newHost);
    /// Takes the adapter's host. Outside of run time a missing adapter is first added to `owner`.
    static Engine::Handle<GEAudio_Adapter> InitWithAdapter(Engine::Handle<GEAudio_Adapter> adapter,
                                                           Engine::Object& owner, bool isRunTime);

private:
    static inline Engine::HostSlot<IGameEventAudioManager> host;

    GameEventAudioList miniGameAudioList;
    std::map<std::string, Engine::Handle<Engine::Object>> loopSounds;
};

}  // namespace PMQGameEvent
