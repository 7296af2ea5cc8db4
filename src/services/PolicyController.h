#pragma once

#include "engine/scene/Component.h"

/// Shows the privacy policy inside the game.
class PolicyController final : public Engine::Component {
public:
    static inline Engine::Handle<PolicyController> Instance;

    void ShowPolicy() {}
};
