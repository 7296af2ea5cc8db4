#pragma once

#include <optional>
#include <string>

#include "engine/scene/Object.h"
#include "platform/Service.h"

namespace Platform {

struct AudioImpression {
    std::string sessionId;
    std::string placementType;
    std::string placementId;
    std::string country;
    /// US dollars.
    double payableAmount = 0;
    std::string transactionId;
    std::string customTag;
};

/// A place in the game where a small icon stands while an ad is heard. The game goes on meanwhile.
class AudioIconAd {
public:
    enum class Position {
        TopLeft,
        TopCenter,
        TopRight,
        CenterLeft,
        Centered,
        CenterRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };
    enum class Sizing { Flexible, Strict };
    enum class CloseReason { AdCompleted, AdExpired, UserClose, VolumeChanged, UserCancel, RemovedByApp, Other };

    struct Layout {
        /// The rectangle in which the icon stands, and that rectangle's canvas. Without one it is the screen.
        Engine::Handle<Engine::Object> rect = {}, canvas = {};
        Position position = Position::Centered;
        /// Flexible takes the rectangle's height in place of `size`.
        Sizing sizing = Sizing::Strict;
        /// These two are in density-independent units.
        Engine::Vec2 offset{0};
        float size = 70;
    };

    virtual ~AudioIconAd() = default;

    /// For the next showing.
    virtual void SetLayout(const Layout& layout) = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual void Show() = 0;
    /// Does nothing while no ad plays.
    virtual void Remove() = 0;

    Engine::Event<bool> onAvailabilityChanged;
    Engine::Event<> onShow, onClick;
    Engine::Event<std::string> onShowFailed;
    Engine::Event<CloseReason> onClose;
    Engine::Event<std::optional<AudioImpression>> onImpression;
    Engine::Event<float> onReward;
};

/// The network of audio ads. It reports on the main thread.
class AudioAdNetwork : public Service<AudioAdNetwork> {
public:
    enum class LogLevel { None, Info, Debug };

    virtual void SetLogLevel(LogLevel level) = 0;
    virtual void Initialize(const std::string& appKey) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetApplicationPaused(bool paused) = 0;

    virtual void CreateIconAd(const std::string& placementId) = 0;
    /// Null until it is created; from then on it lives as long as the network.
    virtual AudioIconAd* IconAd(const std::string& placementId) = 0;
    virtual bool IsAnyAdPlaying() const = 0;

    Engine::Event<> onInitialized;
    Engine::Event<std::string> onInitializationFailed;
};

}  // namespace Platform
