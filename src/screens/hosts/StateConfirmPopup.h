#pragma once

#include "level/states/GameState.h"

namespace SocialServices::Demo::Advance {
class SocialConfirmManager;
}

/// The popup in which the social layer shows its questions. Only an answer closes it.
class StateConfirmPopup final : public GameState {
public:
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

    Engine::Handle<SocialServices::Demo::Advance::SocialConfirmManager> ConfirmManager;

private:
    void Awake() override;
};

void LayOutConfirmPopup(Engine::Object& root);
