#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/Service.h"

namespace Platform {

enum class AdUnit { RewardedVideo, Interstitial, Banner };

/// What one showing of an ad has earned. Money is in US dollars.
struct Impression {
    /// "banner", "interstitial" or "rewarded_video".
    std::string adUnit;
    std::string adNetwork;
    std::string country;
    std::string instanceName;
    std::string instanceId;
    std::string placement;
    std::string precision;
    std::string ab;
    std::string segmentName;
    std::string auctionId;
    double revenue = 0;
    double lifetimeRevenue = 0;
    int conversionValue = 0;
};

struct MediationReport {
    enum class Kind {
        InitializationCompleted,
        ImpressionDataReady,

        RewardedAvailable,
        RewardedUnavailable,
        RewardedReady,
        RewardedLoadFailed,
        RewardedOpened,
        RewardedShowFailed,
        RewardedClicked,
        /// Before RewardedClosed or after it.
        Rewarded,
        RewardedClosed,

        InterstitialReady,
        InterstitialLoadFailed,
        InterstitialOpened,
        InterstitialShowSucceeded,
        InterstitialShowFailed,
        InterstitialClicked,
        InterstitialClosed,

        BannerLoaded,
        BannerLoadFailed,
        BannerClicked,
        BannerScreenPresented,
        BannerScreenDismissed,
        BannerLeftApplication,
    };

    Kind kind = Kind::InitializationCompleted;
    /// Of a failure.
    std::string error = {};
    /// Of an interstitial that is ready: the dollars that showing it would earn.
    double revenue = 0;
    std::optional<Impression> impression = {};
};

/// The network that picks banners, interstitials and rewarded videos among its advertisers.
/// The app is paused for as long as a full-screen ad is open.
class MediationNetwork : public Service<MediationNetwork> {
public:
    enum class Edge { Top, Bottom };

    virtual std::string Version() const = 0;
    /// The id under which the network knows this player.
    virtual std::string UserPseudoId() const = 0;

    /// May be called again to add units; only the first success is reported.
    virtual void Initialize(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
    virtual void SetSegment(const std::string& name) = 0;
    virtual void TrackNetworkState(bool track) = 0;
    virtual void SetApplicationPaused(bool paused) = 0;

    /// The banner takes the screen's width and a height that suits it.
    virtual void LoadBanner(Edge edge) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    /// May also be called from inside a report.
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    /// The network loads videos by itself.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    /// Raised on any thread, one report at a time.
    Engine::Event<const MediationReport&> onReport;
};

}  // namespace Platform
