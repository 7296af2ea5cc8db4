#pragma once

#include <map>

#include "platform/ads/AudioAdNetwork.h"
#include "platform/sandbox/Replies.h"

namespace Platform {

/// Plays a few seconds of music under an icon, "Sandbox/AudioAd", which "Sandbox/AudioClose" ends early.
class AudioAdSandbox final : public AudioAdNetwork {
public:
    void SetLogLevel(LogLevel) override {}
    void Initialize(const std::string& appKey) override;
    bool IsInitialized() const override { return isInitialized; }
    /// The icon belongs to the game's scene, and so rests whenever that does.
    void SetApplicationPaused(bool) override {}

    void CreateIconAd(const std::string& placementId) override;
    AudioIconAd* IconAd(const std::string& placementId) override;
    bool IsAnyAdPlaying() const override;

private:
    Replies replies;
    std::map<std::string, std::unique_ptr<AudioIconAd>> placements;
    bool isInitialized = false;
};

}  // namespace Platform
