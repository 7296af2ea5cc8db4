#pragma once

#include "level/states/GameState.h"

/// Follows a lost level that the player chose not to continue.
class StateFail final : public GameState {
public:
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

    /// The level comes back with the same toys.
    void OnRestartClicked();
    void OnHomeClicked();
};

void LayOutFail(Engine::Object& root);
