#pragma once

#include <atomic>

#include "engine/core/RunStatics.h"
#include "services/ads/AdapterConfig.h"
#include "services/ads/AudioAdsManager.h"
#include "services/framework/ISaveData.h"
#include "services/framework/SceneSingleton.h"

namespace AFramework::Ads {

class BaseAdsAdapter;

/// The one entry point for ads; it outlives scene loads. A `reason` names the placement for analytics.
/// Nothing is shown until its record has been loaded, or on a device without an ad network.
class AdsManager final : public SceneSingleton<AdsManager>, public ISaveData {
public:
    using Callback = std::function<void(bool)>;

    struct SaveData {
        bool RemoveAdsWithDuration = false;
        bool RemoveAds = false;
        int RewardAdsViewed = 0;
    };

    // ---- The record

    void RegisterSaveData() override;
    Json GetData() const override;
    /// Also starts the ads.
    void SetData(const std::string& data) override;
    void Init();
    void UpdateCustomSegment(const std::string& segmentName);
    std::shared_ptr<const MediationAdapterConfig> CurrentConfig() const { return adapterConfig; }

    /// Rewarded videos stay available even then.
    bool IsAdsRemoved() const;
    bool IsRemoveAdForever() const { return mSaveData.RemoveAds; }
    bool IsRemoveAdWithDuration() const { return mSaveData.RemoveAdsWithDuration; }
    void PurchaseRemoveAds();

    // ---- Full-screen ads, one at a time

    /// The callback is always called, once: with true when the ad has closed, with false when none was shown.
    void ShowInterstitial(Callback callback, const std::string& reason, bool showLoading);
    /// The same without the overlay that leads in. Always returns false.
    bool ShowInterstitial01(Callback callback, const std::string& reason, bool showLoading);
    /// The callback gets whether the reward was earned. It is not called when there is no video to show.
    void ShowRewardVideo(Callback callback, const std::string& reason);
    bool IsRewardAvailable() const { return adapter && isRewardedVideoAvailable; }
    bool IsRewardShowing() const;
    int GetRewardAdsViewNumber() const { return mSaveData.RewardAdsViewed; }
    void OnRewardAdsViewed(bool rewarded);

    static void PauseGameAtBackground();
    static void ResumeGame();

    // ---- The banner

    void ShowBanner();
    void HideBanner();
    void SetBannerPosition(BannerPosition position);
    /// Shows the banner once IsBannerReady is set.
    Engine::Routine C_ShowBanner();

    // ---- The audio icon

    void ShowAudioAdsIcon(Callback callback, const std::string& reason);
    void RemoveAudioAdsIcon();
    bool IsAudioAdsIconPlaying() const { return _audioAdsMgr && _audioAdsMgr->IsAdPlaying(); }
    Engine::Handle<AudioAdsManager> AudioAdsMgr() const { return _audioAdsMgr; }

    /// The placement of the latest full-screen ad.
    static inline std::string LastLocationShowAds;
    static inline bool IsBannerReady = false;
    static inline const bool kept = Engine::RunStatics::Keep(LastLocationShowAds, IsBannerReady);
    /// A loaded banner was displayed, or the banner was hidden.
    static inline Engine::Event<bool> EventOnBannerAdsChanged;

    std::shared_ptr<const MediationAdapterConfig> adapterConfig;
    BannerPosition defaultBannerPosition = BannerPosition::Bottom;
    Engine::Handle<AudioAdsManager> _audioAdsMgr;

private:
    void Awake() override { Owner().KeepAcrossScenes(); }
    Engine::Routine UpdateSegment();
    void StartRequestLoops();
    /// Wraps the callback of the ad that is about to be shown.
    Callback EndingTheAd(Callback callback);

    /// Written by the network's thread.
    std::atomic<bool> isRewardedVideoAvailable = false;
    Engine::Handle<BaseAdsAdapter> adapter;
    bool mInited = false;
    SaveData mSaveData;
    /// From the request for a full-screen ad until its callback.
    bool isAdUnderWay = false;
};

}  // namespace AFramework::Ads

/// Adds the ad managers, the banner's strip and the level's ad break to the main scene, after its screens.
void BuildAds();
