#pragma once

#include "engine/Engine.h"

/// Shows and hides its object's image with a wipe.
class TransitionEffect final : public Engine::Component {
public:
    void Show() { WipeTo(1); }
    void Hide() { WipeTo(0); }
    /// Hidden at once.
    void Stop() {
        Engine::Tweens::Kill(Picture());
        Picture().fillAmount = 0;
    }

    float duration = 0.6f;

private:
    Engine::Image& Picture() const { return Owner().Require<Engine::Image>(); }

    void WipeTo(float amount) {
        Engine::Tweens::Kill(Picture());
        Engine::Tweens::Fill(Picture(), amount, duration);
    }
};
