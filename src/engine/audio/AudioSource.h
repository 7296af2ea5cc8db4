#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A voice on an object. It stops when it is disabled, deactivated or destroyed.
class AudioSource final : public Component, public Audio::Voice {
public:
    const Audio::Clip* clip = nullptr;
    /// Plays the clip whenever the source becomes active.
    bool playOnAwake = false;

    /// Plays `clip` from its beginning. Nothing without a clip, or while inactive.
    void Play(float delay = 0) {
        if (clip && IsActiveAndEnabled()) Voice::Play(*clip, delay);
    }

private:
    void OnEnable() override {
        if (playOnAwake) Play();
    }
    void OnDisable() override { Stop(); }
};

}  // namespace Engine
