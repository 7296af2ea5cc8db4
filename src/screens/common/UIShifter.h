#pragma once

#include "engine/scene/Object.h"

/// Moves rectangles down from the top edge once, and further on a screen with a notch.
class UIShifter final : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::Object>> uiNeedShift;

private:
    void Start() override;
};
