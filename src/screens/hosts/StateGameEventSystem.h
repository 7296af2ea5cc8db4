#pragma once

#include "level/states/GameState.h"

/// An empty popup with a close button, for an event's screen that brings no frame of its own.
class StateGameEventSystem final : public GameState {
public:
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void OnCloseClicked();
};

void LayOutGameEventSystem(Engine::Object& root);
