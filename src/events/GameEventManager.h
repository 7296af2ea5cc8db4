#pragma once

namespace PMQGameEvent {

/// Runs the timed game events.
class GameEventManager {
public:
    /// The remote values are there; a manager that wakes later fetches its configuration then.
    static void FetchConfig() { waitingForFetchConfig = true; }

    static inline bool waitingForFetchConfig = false;
};

}  // namespace PMQGameEvent
