#pragma once

#include "level/states/GameState.h"

/// Unlocks the next toy pack while its bar fills up, then leads on to the popup that shows it.
class StateNewPackProgress final : public GameState {
public:
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

    void IncreaseProgressAnimation();

    /// Unfolds, and then the bar in it fades in.
    Engine::Handle<Engine::Object> ProgressParent;
    Engine::Handle<Engine::CanvasGroup> ProgressCvg;
    Engine::Handle<Engine::Image> ProgressImage;
    Engine::Handle<Engine::Text> ProgressText;

private:
    void Start() override;
};

void LayOutNewPackProgress(Engine::Object& root);
