#pragma once

#include "engine/scene/Singleton.h"
#include "events/GameEventPopup.h"

namespace PMQGameEvent {

/// Shows one event popup at a time, as a child of its own object and of the same size.
class GameEventPopupManager : public Engine::Singleton<GameEventPopupManager> {
public:
    /// A popup that is open already is set up again instead. Empty, with an error logged, when none could be made.
    Engine::Handle<GameEventPopup> Show(Engine::Handle<GameEvent> gameEvent, const std::string& popupPath);
    Engine::Handle<GameEventPopup> Show(Engine::Handle<GameEvent> gameEvent, const Engine::Template& refPopup);
    void Hide();
    /// Whether the scene has a manager with an open popup.
    static bool IsPopupOpen() { return I() && I()->currentGameEventPopup; }

    Engine::Event<> ShowGameEventPopup;
    /// Also when no popup was open.
    Engine::Event<> HideGameEventPopup;

private:
    void Awake() override { SetInstance(this); }
    Engine::Handle<GameEventPopup> Init(const Engine::Template& refPopup);
    void SetupCurrentGameEventPopup(Engine::Handle<GameEvent> gameEvent);
    Engine::Routine WaitUntilInitialized(Engine::Handle<GameEventPopup> popup);
    Engine::Routine WaitUntilReadyToDestroy(Engine::Handle<GameEventPopup> popup);

    Engine::Handle<GameEventPopup> currentGameEventPopup;
};

}  // namespace PMQGameEvent
