/*
 * Counts a session and asks for an interstitial on a return to the foreground. A false sessionFlag
 * skips one such return and is then set for the next.
 */
#include "services/startup/SplashAdCallback.h"

#include "engine/core/Log.h"
#include "level/data/GameData.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameEventLog.h"

void SplashAdCallback::DidEnterForeground() {
    auto& ads = AFramework::Ads::AdsManager::I();
    if (!GameEventLog::sessionFlag || ads.IsAdsRemoved() || ads.IsRewardShowing() || ads.IsAudioAdsIconPlaying()) {
        GameEventLog::sessionFlag = true;
        return;
    }
    GameData::IncreaseSession();
    ads.ShowInterstitial([](bool) { Engine::Log::Warning("splash ad"); }, "SplashAd", false);
}
