#pragma once

#include "events/GameEvent.h"

namespace PMQGameEvent {

/// The base of an event's popup; it sits on the root of the popup's template.
class GameEventPopup : public Engine::Component {
public:
    virtual void InitWithGameEvent(Engine::Handle<GameEvent> event) { gameEvent = event; }
    /// In a frame after the popup has set `initialized`.
    virtual void OnShow() {}
    virtual void OnDismiss() {
        if (gameEvent) gameEvent->OnHide();
    }

    Engine::Handle<GameEvent> gameEvent;
    /// The popup sets this itself once its content is ready.
    bool initialized = false;
    /// Game seconds from dismissal to destruction.
    float waitingForDestroyTime = 1;
};

}  // namespace PMQGameEvent
