#pragma once

#include "engine/core/RunStatics.h"
#include "events/GameEvent.h"
#include "events/GameEventConfig.h"
#include "events/hosts/GameEventIAPManager.h"
#include "events/hosts/GameEventVibrateManager.h"
#include "events/hosts/IGameEventManager.h"

namespace PMQGameEvent {

/// Holds the scene's timed events: reads the remote event list, hands the game's flow on to every event in list
/// order, and carries their texts to and from the cloud save.
class GameEventManager : public Engine::Component {
public:
    /// The one that woke last; empty once it is gone.
    static Engine::Handle<GameEventManager> I() { return instance; }
    static inline Engine::HostSlot<IGameEventManager> Delegate;

    /// The remote values are in: fetches now, or as soon as a manager wakes.
    static void FetchConfig();
    /// A list that is missing or unreadable changes nothing.
    void FetchConfigForAllGameEvents();
    /// Empty until a list has been read.
    const std::optional<GameEventConfig>& Config() const { return config; }

    /// The last visit that comes before the list is replayed when it arrives.
    void OnEnterHome(int enterHomeCount);
    /// These four are dropped until the list has arrived.
    void OnPlayGame() { TellEvents(&GameEvent::PlayGame); }
    void OnRestorePreviousGame() { TellEvents(&GameEvent::RestorePreviousGame); }
    void OnCompleteLevel() { TellEvents(&GameEvent::CompleteLevel); }
    void OnLevelFail() { TellEvents(&GameEvent::LevelFail); }

    Engine::Handle<GameEvent> GetGameEvent(const GameEventInfo& info) const;
    /// Types that have no event are skipped.
    std::vector<Engine::Handle<GameEvent>> GetGameEvents(const std::vector<const GameEventInfo*>& infos) const;
    void AddEvent(Engine::Handle<GameEvent> gameEvent);
    /// Whether some event's template folder has that in its name.
    bool ContainEvent(std::string_view packageName) const;

    /// Pairs of an event type's Id and its saved text.
    std::vector<std::pair<std::string, std::string>> GetAllGameEventData() const;
    /// Events that the object does not mention are left alone.
    void SetAllGameEventData(const Json& serverData);
    void DeteteAllGameEventData();

    /// Connects the three bridges. Outside of run time it also adds the adapters that are missing.
    void InitAdapters(bool isRunTime);

    static std::string GetCachedConfig();
    static void SetCachedConfig(const std::string& configData);
    static void CacheConfig(const std::string& eventString);

    std::string ParameterKey = "GameEvent";
    std::vector<Engine::Handle<GameEvent>> gameEvents;
    Engine::Handle<GEIAP_Adapter> IAPAdapter;
    Engine::Handle<GEVibrate_Adapter> VibrateAdapter;
    Engine::Handle<GEAudio_Adapter> AudioAdapter;

private:
    void Awake() override;
    /// A copy, since an event may add another while it is being told something.
    std::vector<Engine::Handle<GameEvent>> LiveEvents() const;
    void TellEvents(void (GameEvent::*news)());

    static inline Engine::Handle<GameEventManager> instance;
    static inline bool waitingForFetchConfig = false;
    static inline const bool kept = Engine::RunStatics::Keep(waitingForFetchConfig);

    std::optional<GameEventConfig> config;
    int waitingForEnterHomeCall = -1;
};

}  // namespace PMQGameEvent
