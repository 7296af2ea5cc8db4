#pragma once

#include "level/board/GameManager.h"
#include "level/states/StateManager.h"

/// The first screen. It leads straight into the level.
class StateHome final : public GameState {
public:
    void OnEnter(bool) override {
        Engine::Tweens::After(*this, 0, [] {
            StateManager::I().LoadState("Game");
            GameManager::I().OnPlayClicked();
        });
    }

    void ShowTopRightFunctionButton() {}
    void HideTopRightFunctionButton() {}
    void UpdateCoinQuanlity() {}
};

inline void LayOutHome(Engine::Object& root) {
    StateManager::I().StateHome = root.Add<StateHome>();
    StateManager::I().StateHome->LayOutScreen(Theme::Layer::Screen);
}
