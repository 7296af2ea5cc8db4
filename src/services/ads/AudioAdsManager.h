#pragma once

#include "engine/scene/Component.h"

/// The icon of an audio ad.
class AudioAdsManager final : public Engine::Component {
public:
    void UpdateAudioIconRect(float /*y*/) {}
};
