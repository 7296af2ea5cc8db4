#pragma once

#include "engine/scene/Component.h"

/// Counts down to an ad break in a level.
class AdBreakCountDown final : public Engine::Component {
public:
    void UpdateY(float /*y*/) {}
    void ResetAll(bool /*anim*/) {}
};
