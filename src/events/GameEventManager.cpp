/*
 * Keeps the scene's events in step with the remote list, the home screen and the cloud save. Until
 * a list has been read, config is empty: level news is dropped, while a home visit is remembered
 * and replayed. A fetch asked for before any manager is awake is remembered in a static flag,
 * which Awake acts on. Calls to the events go through LiveEvents, a pruned copy of gameEvents.
 */
#include "events/GameEventManager.h"

#include "common/JsonRead.h"
#include "engine/Engine.h"
#include "events/rewards/OwedRewards.h"

namespace PMQGameEvent {

using namespace Engine;
using namespace DynamicReward;

namespace {
constexpr std::string_view KeyCacheConfig = "GameEventConfigCache";
}

// The tickets are listed now, not inside the delayed call, so a reward that is kept in between is
// not granted here as well. The instance is set before the waiting fetch runs, because events that
// call FetchEvents while being told look the manager up through I().
void GameEventManager::Awake() {
    // Whatever is owed by now was left by an earlier run or scene. A frame later the host has woken too.
    Tweens::After(*this, 0,
                  [leftOver = OwedRewards::Tickets()] { std::ranges::for_each(leftOver, OwedRewards::Grant); });

    instance = this;
    if (waitingForFetchConfig) Guarded([this] { FetchConfigForAllGameEvents(); });
    InitAdapters(true);
    gameEvents = LiveEvents();
}

void GameEventManager::FetchConfig() {
    // With a manager awake this clears the flag and fetches at once; without one it leaves the
    // request for the next Awake.
    waitingForFetchConfig = !instance;
    if (instance) instance->FetchConfigForAllGameEvents();
}

void GameEventManager::FetchConfigForAllGameEvents() {
    waitingForFetchConfig = false;
    const std::string text = RemoteText(ParameterKey);
    if (text.empty()) return;
    auto list = GameEventConfig::Parse(text);
    if (!list) return Log::Error("GameEventManager: the remote value {} is not a JSON object", ParameterKey);

    // Stored before the events are told, since TellEvents does nothing without a list and the
    // events read their records through Config().
    config = std::move(list);
    TellEvents(&GameEvent::FetchConfig);
    // Zero is a real visit, so -1 stands for none. If OnEnterHome(0) came early, it stored 0 and
    // only refreshed the buttons; now 0 >= 0 holds, each event gets EnterHome(0), and the value
    // returns to -1.
    if (waitingForEnterHomeCall >= 0) OnEnterHome(waitingForEnterHomeCall);
}

void GameEventManager::OnEnterHome(int enterHomeCount) {
    if (config) {
        for (GameEvent& event : LiveEvents()) event.EnterHome(enterHomeCount);
        waitingForEnterHomeCall = -1;
    } else {
        waitingForEnterHomeCall = enterHomeCount;
        for (GameEvent& event : LiveEvents()) event.RefreshInHomeButton();
    }
}

void GameEventManager::TellEvents(void (GameEvent::*news)()) {
    if (!config) return;
    for (GameEvent& event : LiveEvents()) (event.*news)();
}

std::vector<Handle<GameEvent>> GameEventManager::LiveEvents() const {
    auto live = gameEvents;
    // Removes handles that compare equal to an empty one, so that the loops may turn the rest into
    // references.
    std::erase(live, Handle<GameEvent>());
    return live;
}

Handle<GameEvent> GameEventManager::GetGameEvent(const GameEventInfo& info) const {
    // If two events share a type, the first in the list is returned.
    for (GameEvent& event : LiveEvents()) {
        if (&event.GameEventType() == &info) return event;
    }
    return nullptr;
}

std::vector<Handle<GameEvent>> GameEventManager::GetGameEvents(const std::vector<const GameEventInfo*>& infos) const {
    std::vector<Handle<GameEvent>> found;
    for (const GameEventInfo* info : infos) {
        if (const auto event = GetGameEvent(*info)) found.push_back(event);
    }
    return found;
}

void GameEventManager::AddEvent(Handle<GameEvent> gameEvent) {
    // Prunes the list before it grows; an event that is in it already is not added again.
    gameEvents = LiveEvents();
    if (std::ranges::count(gameEvents, gameEvent) == 0) gameEvents.push_back(gameEvent);
}

bool GameEventManager::ContainEvent(std::string_view packageName) const {
    return std::ranges::any_of(LiveEvents(), [&](const auto& event) {
        return event->PrefabFolderPath.find(packageName) != std::string::npos;
    });
}

std::vector<std::pair<std::string, std::string>> GameEventManager::GetAllGameEventData() const {
    std::vector<std::pair<std::string, std::string>> texts;
    for (GameEvent& event : LiveEvents()) {
        if (auto text = event.GetData()) texts.emplace_back(event.GameEventType().Id, std::move(*text));
    }
    return texts;
}

void GameEventManager::SetAllGameEventData(const Json& serverData) {
    for (GameEvent& event : LiveEvents()) {
        const Json& value = JsonRead::Member(serverData, event.GameEventType().Id);
        // Text is passed on as it is, without JSON quotes, and any other value as its JSON form:
        // "abc" arrives as abc, an object as its dump. A null counts as not mentioned and leaves
        // the event's progress alone.
        if (!value.is_null()) event.SetData(value.is_string() ? value.get<std::string>() : JsonRead::Dump(value));
    }
}

void GameEventManager::DeteteAllGameEventData() {
    for (GameEvent& event : LiveEvents()) event.SetData("");
}

void GameEventManager::InitAdapters(bool isRunTime) {
    // Each bridge gets the current adapter and returns the one to hold from now on, so the results
    // must be stored back.
    IAPAdapter = GameEventIAPManager::InitWithAdapter(IAPAdapter, Owner(), isRunTime);
    VibrateAdapter = GameEventVibrateManager::InitWithAdapter(VibrateAdapter, Owner(), isRunTime);
    AudioAdapter = GameEventAudioManager::InitWithAdapter(AudioAdapter, Owner(), isRunTime);
}

std::string GameEventManager::GetCachedConfig() {
    return Settings::GetString(KeyCacheConfig);
}

void GameEventManager::SetCachedConfig(const std::string& configData) {
    Settings::SetString(KeyCacheConfig, configData);
}

void GameEventManager::CacheConfig(const std::string& eventString) {
    // Empty text never replaces a cached list, and unchanged text is not written again.
    if (!eventString.empty() && eventString != GetCachedConfig()) SetCachedConfig(eventString);
}

}  // namespace PMQGameEvent
