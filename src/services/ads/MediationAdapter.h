#pragma once

#include "engine/tween/Tween.h"
#include "platform/ads/MediationNetwork.h"
#include "services/ads/BaseAdsAdapter.h"

namespace AFramework::Ads {

/// Puts the game's requests to the mediation network, which must be installed, and acts on its reports.
class MediationAdapter final : public BaseAdsAdapter {
public:
    // ---- Requests (MediationAdapter.cpp)

    /// Takes a MediationAdapterConfig.
    void Init(std::shared_ptr<const BaseAdapterConfig> config) override;
    void StartAdsThread(PerType<bool> status) override;
    void UpdateCustomSegment(const std::string& segmentName) override;

    void ShowAdsBanner() override;
    void HideAdsBanner() override;
    /// An ad that the back-fill network holds goes first: it has outbid this network's.
    bool ShowAdsInterstitial(Callback callback, const std::string& reason) override;
    bool ShowAdsReward(Callback callback, const std::string& reason) override;
    bool IsInterstitialAvailable() override;
    bool IsRewardedVideoAvailable() const override;
    void RequestInterstitialAdsManual();

    static Platform::MediationNetwork::Edge AdapterBannerPosition(BannerPosition position);
    static bool IsTablet();

    std::shared_ptr<const MediationAdapterConfig> Config;

private:
    static Platform::MediationNetwork& Network() { return *Platform::MediationNetwork::Installed(); }
    static void LeaveBreadcrumb(const std::string& text);

    void OnApplicationPause(bool paused) override;
    void RequestBannerAds() override;
    void ResetBannerState() override { mBannerLoadState = AdsLoadState::Idle; }
    bool IsBannerStateLoadingOrLoaded() const override;
    void InitBanner() override;
    /// A full-screen ad has been asked for. `giveUp` ends it if the network never does.
    void AwaitAd(Engine::Action giveUp);
    void EndInterstitial(bool wasShown);

    // ---- Reports (MediationAdapterReports.cpp). The first three run on the network's thread.

    void OnReport(const Platform::MediationReport& report);
    void SdkInitializationCompletedEvent();
    static void RewardedVideoAvailabilityChangedEvent(bool available);

    void HandleOnMainThread(const Platform::MediationReport& report);
    static void ImpressionSuccessEvent(const std::optional<Platform::Impression>& data);

    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdRewardedEvent();
    Engine::Routine RewardedVideoAdClosedEvent();
    void RewardedVideoAdShowFailedEvent();
    void CheckRewardAndCallbackToUser();

    void InterstitialAdLoadSuccessEvent(double revenue);
    void InterstitialAdLoadFailedEvent(const std::string& error);
    void InterstitialAdClosedEvent();
    void InterstitialAdShowFailedEvent() { EndInterstitial(false); }

    void BannerAdLoadedEvent();
    void BannerAdClickedEvent();

    AdsLoadState mBannerLoadState = AdsLoadState::Idle;
    /// Passes of the banner loop that found a request unanswered.
    int downloadingCount = 0;
    /// Interstitial loads that failed in a row.
    int mInterRetryAttempt = 0;
    bool mHaveRewarded = false;
    Engine::Tween watchdog;
};

}  // namespace AFramework::Ads
