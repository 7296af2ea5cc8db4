#pragma once

#include "engine/audio/AudioSource.h"

namespace Engine {

/// Makes its object one playing sound. It begins when the component starts and, unless it loops, destroys the object
/// after twice the clip's length in game time. Without a clip it destroys the object at once.
class SoundObject : public Component {
public:
    const Audio::Clip* sfx = nullptr;
    float volume = 1;
    bool loop = false;

    /// Empty until the component has started.
    Handle<AudioSource> AS;

    /// A paused sound does not age. One that is paused before it has started begins paused.
    void PauseSfx();
    void ResumeSfx();
    bool IsPaused() const { return isPause; }

private:
    void Start() override;
    void Update() override;

    float totalTime = 0;
    float curTime = 0;
    bool isPause = false;
};

}  // namespace Engine
