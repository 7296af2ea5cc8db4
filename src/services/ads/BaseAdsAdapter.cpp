/*
 * Runs a request loop for each ad type that is switched on, and records who waits for a
 * full-screen ad. StartAdsThread starts and stops the loops, which call request methods that a
 * derived adapter overrides. Such an adapter also calls the two show methods here, to store
 * callback and reason before it starts an ad.
 */
#include "services/ads/BaseAdsAdapter.h"

#include "engine/system/Device.h"

namespace AFramework::Ads {

using namespace Engine;

namespace {

constexpr float waitTime = 6;
constexpr float preventTime = 2;
constexpr float wait30s = 30;
/// Keeps the first requests of the types apart.
constexpr float staggerTime = 2;

}  // namespace

void BaseAdsAdapter::StartAdsThread(PerType<bool> status) {
    if (!mConfig) return;
    for (std::size_t type = 0; type < status.size(); ++type) {
        // The new flag is stored before the loop starts, because the loop reads it as its
        // condition.
        if (std::exchange(mAdsEnable[type], status[type]) == status[type]) continue;
        std::exchange(mAdsThreadHolder[type], {}).Stop();
        if (status[type]) mAdsThreadHolder[type] = StartRoutine(CRAutoRequestThread(AdsType(type)));
    }
}

// Only the banner is requested from here: the other two are loaded in answer to the network's reports.
Routine BaseAdsAdapter::CRAutoRequestThread(AdsType type) {
    if (type != AdsType::RewardedVideo) co_await Seconds(mConfig->AdsFirstDelayTime + staggerTime * float(type));
    while (mAdsEnable.at(std::size_t(type))) {
        if (type == AdsType::Banner) {
            RequestBannerAds();
            // A pass takes 6 + 2 = 8 seconds, or 30 + 2 = 32 after an offline reset, which makes
            // the next pass request afresh.
            const bool isCutOff = !Device::IsOnline() && IsBannerStateLoadingOrLoaded();
            if (isCutOff) ResetBannerState();
            co_await Seconds(isCutOff ? wait30s : waitTime);
        }
        co_await Seconds(preventTime);
    }
}

bool BaseAdsAdapter::ShowAdsInterstitial(Callback callback, const std::string& reason) {
    mIntersReason = reason;
    mInterstitialEndCallback = std::move(callback);
    return false;
}

bool BaseAdsAdapter::ShowAdsReward(Callback callback, const std::string& reason) {
    mRewardReason = reason;
    mVideoRewardCallback.clear();
    if (callback) AddRewardCallback(std::move(callback));
    return false;
}

}  // namespace AFramework::Ads
