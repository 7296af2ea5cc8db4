/*
 * Passes the game's ad requests to the mediation network and keeps the state that tells when each
 * may be made. Init has to come first, since the request loops do nothing without its
 * configuration. A banner is requested by the loop, while a full-screen ad is shown on demand: the
 * callback is stored, a watchdog is armed, and then the ad is started. The network's reports, or
 * the watchdog if none come, lead to the one place that ends the ad and calls back.
 */
#include "services/ads/MediationAdapter.h"

#include "engine/Engine.h"
#include "platform/crashes/CrashReportService.h"
#include "services/ads/AdsManager.h"
#include "services/ads/BackfillManager.h"
#include "services/ads/BannerCalculator.h"
#include "services/analytics/GameEventLog.h"
#include "services/framework/MainThreadDispatcher.h"

namespace AFramework::Ads {

using namespace Engine;
using Platform::AdUnit;

namespace {

constexpr int bannerPatienceInPasses = 5;
/// The game is paused under an open ad, so this counts only the time in which none is to be seen.
constexpr float adPatienceSeconds = 5;

}  // namespace

void MediationAdapter::Init(std::shared_ptr<const BaseAdapterConfig> config) {
    Log::Info("Mediation network version: {}", Network().Version());
    // The cast gives null for null and for another network's configuration alike, and both are
    // refused before the network is touched.
    Config = std::dynamic_pointer_cast<const MediationAdapterConfig>(config);
    if (!Config) throw std::invalid_argument("MediationAdapter needs a MediationAdapterConfig");
    mConfig = Config;

    // A player without ads can still watch rewarded videos, so that unit is initialized in both
    // cases.
    if (AdsManager::I().IsAdsRemoved()) {
        Network().Initialize(Config->Platform().AppId, {AdUnit::RewardedVideo});
        LeaveBreadcrumb("Ads start: removed");
    } else {
        Network().Initialize(Config->Platform().AppId, {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Banner});
        Network().HideBanner();
        LeaveBreadcrumb("Ads start: full");
    }

    // The network's thread cannot make the dispatcher.
    MainThreadDispatcher::I();
    Listen(Network().onReport, [this](const Platform::MediationReport& report) { OnReport(report); });
    Network().TrackNetworkState(true);
    mInited = true;
}

void MediationAdapter::StartAdsThread(PerType<bool> status) {
    // The base may start a loop for videos here. With the flag cleared below, it ends at its next
    // check without having requested anything.
    BaseAdsAdapter::StartAdsThread(status);
    // The network loads videos by itself.
    mAdsEnable[std::size_t(AdsType::RewardedVideo)] = false;
}

void MediationAdapter::UpdateCustomSegment(const std::string& segmentName) {
    Network().SetSegment(segmentName);
}

void MediationAdapter::OnApplicationPause(bool paused) {
    Network().SetApplicationPaused(paused);
}

void MediationAdapter::LeaveBreadcrumb(const std::string& text) {
    if (auto* crashReports = Platform::CrashReportService::Installed()) crashReports->LeaveBreadcrumb(text);
}

bool MediationAdapter::IsTablet() {
    return BannerCalculator::IsTablet();
}

// ---- Banner

void MediationAdapter::ShowAdsBanner() {
    mBannerVisibility = true;
    Network().DisplayBanner();
    // Before the banner has loaded, listeners hear nothing yet: BannerAdLoadedEvent calls this
    // method again once there is something to see.
    if (mBannerLoadState == AdsLoadState::Loaded) AdsManager::EventOnBannerAdsChanged.Raise(true);
}

void MediationAdapter::HideAdsBanner() {
    mBannerVisibility = false;
    Network().HideBanner();
    AdsManager::EventOnBannerAdsChanged.Raise(false);
}

void MediationAdapter::RequestBannerAds() {
    if (mBannerLoadState == AdsLoadState::Loaded) {
        Log::Info("RequestBannerAds: Loaded");
    } else if (mBannerLoadState == AdsLoadState::Downloading) {
        Log::Info("RequestBannerAds: Downloading {}", downloadingCount);
        // Counting from 0, the fifth pass that still finds the request unanswered wraps 4 + 1 to 0
        // and resets the state. The sixth then takes the branch below and requests a new banner.
        downloadingCount = (downloadingCount + 1) % bannerPatienceInPasses;
        if (downloadingCount == 0) ResetBannerState();
    } else {
        Log::Info("RequestBannerAds: NEW");
        // The old banner goes before the new one is loaded. InitBanner leaves the new one hidden,
        // and BannerAdLoadedEvent decides whether it is shown.
        Network().DestroyBanner();
        InitBanner();
        Network().LoadBanner(AdapterBannerPosition(mBannerPosition));
        mBannerLoadState = AdsLoadState::Downloading;
    }
}

bool MediationAdapter::IsBannerStateLoadingOrLoaded() const {
    return mBannerLoadState == AdsLoadState::Downloading || mBannerLoadState == AdsLoadState::Loaded;
}

void MediationAdapter::InitBanner() {
    Network().Initialize(Config->Platform().AppId, {AdUnit::Banner});
    Network().HideBanner();
}

Platform::MediationNetwork::Edge MediationAdapter::AdapterBannerPosition(BannerPosition position) {
    using enum BannerPosition;
    using Edge = Platform::MediationNetwork::Edge;
    // The network knows just two edges, so the corners lose their side: TopLeft becomes Top, and
    // whatever is not at the top becomes Bottom.
    return position == Top || position == TopLeft || position == TopRight ? Edge::Top : Edge::Bottom;
}

// ---- Full-screen ads

bool MediationAdapter::IsInterstitialAvailable() {
    return Network().IsInterstitialReady() || (BackfillManager::I && BackfillManager::I->IsInterstitialAvailable());
}

bool MediationAdapter::IsRewardedVideoAvailable() const {
    return Network().IsRewardedVideoAvailable();
}

void MediationAdapter::RequestInterstitialAdsManual() {
    Network().LoadInterstitial();
}

bool MediationAdapter::ShowAdsInterstitial(Callback callback, const std::string& reason) {
    const Handle<BackfillManager> backfill = BackfillManager::I;
    const bool usesBackfill = backfill && backfill->IsInterstitialAvailable();
    // No ad will follow that could end this request, so the game is resumed at once and the
    // callback is dropped uncalled.
    if (!usesBackfill && !Network().IsInterstitialReady()) {
        AdsManager::ResumeGame();
        return false;
    }

    BaseAdsAdapter::ShowAdsInterstitial(std::move(callback), reason);
    // Armed before the ad is started, so that an end reported during the call below finds the
    // watchdog and kills it. Armed afterwards, it would end the same ad a second time.
    AwaitAd([this, backfill] {
        if (backfill) backfill->AbandonInterstitial();
        EndInterstitial(false);
    });
    if (usesBackfill) {
        backfill->ShowInterstitialAds(WhileAlive([this](bool wasShown) { EndInterstitial(wasShown); }), reason);
    } else {
        Network().ShowInterstitial();
    }
    return true;
}

bool MediationAdapter::ShowAdsReward(Callback callback, const std::string& reason) {
    // Checked before the base method is called, because that clears the callbacks that still wait
    // for an earlier video.
    if (!IsRewardedVideoAvailable()) return false;
    BaseAdsAdapter::ShowAdsReward(std::move(callback), reason);
    AwaitAd([this] { RewardedVideoAdShowFailedEvent(); });
    Network().ShowRewardedVideo();
    return true;
}

void MediationAdapter::AwaitAd(Action giveUp) {
    // Coming back from an ad is no new session.
    GameEventLog::sessionFlag = false;
    // One watchdog serves both kinds of full-screen ad, so the previous one must not fire into the
    // new ad.
    watchdog.Kill();
    watchdog = Tweens::After(*this, adPatienceSeconds, std::move(giveUp));
}

void MediationAdapter::EndInterstitial(bool wasShown) {
    watchdog.Kill();
    // The callback is taken out before it runs. A second end of the same ad then finds nothing to
    // call, and a callback that shows another ad keeps the callback and watchdog it has just
    // stored.
    if (const Callback callback = std::exchange(mInterstitialEndCallback, {})) callback(wasShown);
    mInterstitialShowing = false;
    AdsManager::ResumeGame();
    // The request loop loads no interstitials, so each end has to ask for the next one.
    RequestInterstitialAdsManual();
}

}  // namespace AFramework::Ads
