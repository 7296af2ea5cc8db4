#pragma once

#include "engine/scene/Object.h"

namespace PMQGameEvent {

/// Testers' buttons that play the claim-all panel and the reward burst with their sample rewards, which are granted
/// like any others.
class EventRehearsal : public Engine::Component {
public:
    void OnClaimAllClicked();
    void OnBurstClicked();
};

void LayOutEventRehearsal(Engine::Object& root);

}  // namespace PMQGameEvent
