#pragma once

#include "services/ads/AudioAdsManager.h"
#include "services/framework/SceneSingleton.h"

namespace AFramework::Ads {

/// The one entry point for ads. With no network attached, none is shown.
class AdsManager final : public SceneSingleton<AdsManager> {
public:
    using Callback = std::function<void(bool)>;

    void RegisterSaveData() {}
    bool IsAdsRemoved() const { return false; }
    bool IsAudioAdsIconPlaying() const { return false; }
    bool IsRewardShowing() const { return false; }
    void PurchaseRemoveAds() {}
    void ShowInterstitial(Callback callback, const std::string& /*reason*/, bool /*showLoading*/) { callback(false); }
    bool IsRewardAvailable() const { return false; }
    void ShowRewardVideo(Callback /*callback*/, const std::string& /*reason*/) {}
    void ShowBanner() {}
    void HideBanner() {}
    void ShowAudioAdsIcon(Callback callback, const std::string& /*reason*/) { callback(false); }
    void RemoveAudioAdsIcon() {}
    Engine::Handle<AudioAdsManager> AudioAdsMgr() const { return nullptr; }
};

}  // namespace AFramework::Ads
