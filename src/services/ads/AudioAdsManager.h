#pragma once

#include "platform/ads/AudioAdNetwork.h"

/// Plays audio ads under a small icon on the game screen, while the level goes on.
class AudioAdsManager final : public Engine::Component {
public:
    using Callback = std::function<void(bool)>;

    void Initialize();
    /// The callback gets whether the ad played to its end; false at once when there is none.
    void ShowIconAd(Callback callback, const std::string& reason);
    void RemoveIconAd();
    /// The same, but only while this placement is playing.
    void RemoveAd();
    bool IsAdPlaying() const;

    /// Puts the icon's rectangle level with the ad break's countdown at `y`.
    void UpdateAudioIconRect(float y);
    /// These three place the next icon: from the screen's bottom left, at the left of a rectangle, or on an anchor.
    void UpdateSettings(int xOffset, int yOffset);
    void UpdateSettings(Engine::Handle<Engine::Object> linkRect, Engine::Handle<Engine::Object> linkCanvas);
    void UpdateSettings(Engine::Object& iconAnchor);

    Engine::Handle<Engine::Object> GameCanvas;
    Engine::Handle<Engine::Object> AudioIconRect;

private:
    /// Null until the network has started.
    static Platform::AudioIconAd* Placement();
    static void SetLayout(const Platform::AudioIconAd::Layout& layout);
    static void OnImpression(const std::optional<Platform::AudioImpression>& data);

    void OnApplicationPause(bool paused) override;
    void OnInitialized();
    void OnClose(Platform::AudioIconAd::CloseReason reason);
    void End(bool completed);

    std::vector<Engine::Subscription> initializationHandlers;
    bool _isInitializationInProgress = false;
    Callback _iconAdEndCallback;
    std::string _reason;
    /// Counts the showings, so that one's end does not touch the next.
    int showing = 0;
};
