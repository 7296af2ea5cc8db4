#pragma once

#include "engine/scene/Component.h"

namespace PMQGameEvent {

/// Runs the timed game events.
class GameEventManager : public Engine::Component {
public:
    static Engine::Handle<GameEventManager> I() { return nullptr; }
    void OnPlayGame() {}
    void OnRestorePreviousGame() {}

    /// The remote values are there; a manager that wakes later fetches its configuration then.
    static void FetchConfig() { waitingForFetchConfig = true; }

    static inline bool waitingForFetchConfig = false;
};

}  // namespace PMQGameEvent
