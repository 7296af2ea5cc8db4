#pragma once

#include <set>

#include "engine/scene/Object.h"
#include "platform/ads/MediationNetwork.h"
#include "platform/sandbox/Replies.h"

namespace Platform {

struct HouseAd;

/// Serves house ads. Loading one needs the device to be online; showing a loaded interstitial does not.
class MediationSandbox final : public MediationNetwork {
public:
    std::string Version() const override { return "sandbox"; }
    std::string UserPseudoId() const override;

    void Initialize(const std::string& appKey, const std::vector<AdUnit>& units) override;
    void SetSegment(const std::string& name) override { segment = name; }
    // Takes effect at the next video check, not at once.
    void TrackNetworkState(bool track) override { tracksNetwork = track; }
    void SetApplicationPaused(bool paused) override { isAppPaused = paused; }

    void LoadBanner(Edge edge) override;
    void DisplayBanner() override { SetBannerShown(true); }
    void HideBanner() override { SetBannerShown(false); }
    void DestroyBanner() override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitial != nullptr; }
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() const override { return video != nullptr; }
    void ShowRewardedVideo() override;

private:
    using Kind = MediationReport::Kind;

    // Asked when an answer arrives, so a connection lost since the request still makes the load
    // fail.
    bool CanLoad(AdUnit unit) const;
    const HouseAd& NextAd();
    void PlaceBanner(Edge edge);
    void SetBannerShown(bool shown);
    void KeepVideoLoaded();
    void LoadVideo();
    // The one way to change the video slot, because it also reports changes in availability.
    void SetVideo(const HouseAd* ad);
    void OnVideoClosed(bool watchedToEnd);

    void Report(const MediationReport& report);
    /// An action that reports this in the frame after it is called.
    Engine::Action Reporter(Kind kind);
    void ReportImpression(const char* adUnit, double revenue);

    Replies replies;
    std::set<AdUnit> units;
    std::string segment;
    bool isInitialized = false;
    bool tracksNetwork = false;
    bool isAppPaused = false;
    // Counts the ads drawn so far, so it is already one past the ad drawn last.
    int turn = 0;
    double lifetimeRevenue = 0;

    Engine::Handle<Engine::Object> banner;
    // Outlives the banner: destroying or replacing one does not reset it.
    bool isBannerShown = true;
    const HouseAd* interstitial = nullptr;
    const HouseAd* video = nullptr;
};

}  // namespace Platform
