#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "services/ads/AdapterConfig.h"
#include "services/ads/AdsType.h"

namespace AFramework::Ads {

/// What every ad network's adapter shares: the callbacks that wait for an ad's end, and a request loop for each type.
class BaseAdsAdapter : public Engine::Component {
public:
    using Callback = std::function<void(bool)>;
    template <class T>
    using PerType = std::array<T, std::size_t(AdsType::NUM)>;
    enum class AdsLoadState { Idle, Downloading, Loaded, Error };

    /// Raised on any thread when a rewarded video becomes available, or no longer is.
    static inline Engine::Event<bool> InternalEventOnRewardAdsChanged;

    virtual void Init(std::shared_ptr<const BaseAdapterConfig> /*config*/) { mInited = true; }
    /// Starts and stops the loops whose flag changes. Without a configuration it does nothing.
    virtual void StartAdsThread(PerType<bool> status);
    virtual void UpdateCustomSegment(const std::string& /*segmentName*/) {}

    /// Holds from the next banner that is requested.
    virtual void SetBannerPosition(BannerPosition position) { mBannerPosition = position; }
    virtual void ShowAdsBanner() { mBannerVisibility = true; }
    virtual void HideAdsBanner() { mBannerVisibility = false; }
    bool MBannerVisibility() const { return mBannerVisibility; }
    void SetMBannerVisibility(bool visible) { mBannerVisibility = visible; }

    /// These two return whether an ad is on its way; only then is the callback called, once, when it has ended.
    virtual bool ShowAdsInterstitial(Callback callback, const std::string& reason);
    virtual bool ShowAdsReward(Callback callback, const std::string& reason);
    /// It hears the outcome of the current video after those before it.
    void AddRewardCallback(Callback callback) { mVideoRewardCallback.push_back(std::move(callback)); }

    virtual bool IsInterstitialAvailable() { return false; }
    virtual AdsLoadState InterstitialLoadState() const { return AdsLoadState::Idle; }
    virtual bool IsRewardedVideoAvailable() const { return false; }
    virtual AdsLoadState RewardedVideoLoadState() const { return AdsLoadState::Idle; }
    /// A video is open, or its outcome is not settled yet.
    bool RewardedVideoShowing() const { return mRewardedVideoShowing; }
    virtual void ResetRewardReason() { mRewardReason.clear(); }
    virtual void ResetIntersReason() { mIntersReason.clear(); }

protected:
    virtual void AdsRequestCallback(AdsType /*type*/, bool /*result*/) {}
    /// It runs on game time, and so stands still under a full-screen ad.
    virtual Engine::Routine CRAutoRequestThread(AdsType type);
    virtual void RequestBannerAds() {}
    virtual void RequestInterstitialAds() {}
    virtual void RequestRewardAds() {}
    virtual void ResetBannerState() {}
    virtual bool IsBannerStateLoadingOrLoaded() const { return false; }
    virtual void InitBanner() {}

    bool mInited = false;
    std::shared_ptr<const BaseAdapterConfig> mConfig;
    BannerPosition mBannerPosition = BannerPosition::Bottom;
    PerType<bool> mAdsEnable{};
    PerType<Engine::RoutineHandle> mAdsThreadHolder;
    bool mBannerVisibility = true;
    std::vector<Callback> mVideoRewardCallback;
    Callback mInterstitialEndCallback;
    std::string mIntersReason;
    std::string mRewardReason;
    /// Of any full-screen ad.
    bool mInterstitialShowing = false;
    bool mRewardedVideoShowing = false;
};

}  // namespace AFramework::Ads
