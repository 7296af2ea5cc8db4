#pragma once

#include "engine/audio/SoundObject.h"

/// One effect or piece of music of the AudioSystem.
class sfxCtrl final : public Engine::SoundObject {
private:
    void OnDestroy() override;
};
