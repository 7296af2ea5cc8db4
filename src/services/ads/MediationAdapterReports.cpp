/*
 * Turns the network's reports into callbacks, analytics and further requests. OnReport handles
 * initialization and video availability on the network's thread and queues the others for
 * HandleOnMainThread. A video goes from opened to closed, with its reward reported before or
 * shortly after the close, and is settled in CheckRewardAndCallbackToUser. Interstitials form a
 * chain in which an end or a failed load leads to the next load, and load results also prompt the
 * back-fill network. Banner reports set the state that the request loop reads.
 */
#include "screens/overlay/RestorePanel.h"
#include "services/ads/AdRevenue.h"
#include "services/ads/AdsManager.h"
#include "services/ads/BackfillManager.h"
#include "services/ads/BannerCalculator.h"
#include "services/ads/MediationAdapter.h"
#include "services/analytics/CloudAnalytics.h"
#include "services/analytics/GameEventLog.h"
#include "services/analytics/TrackingManager.h"
#include "services/framework/MainThreadDispatcher.h"

namespace AFramework::Ads {

using namespace Engine;
using Analytics::CloudAnalytics;
using Analytics::TrackingManager;
using Platform::MediationReport;
using enum MediationReport::Kind;

namespace {

/// How long after a video has closed its reward still counts.
constexpr float rewardPatienceSeconds = 2;
constexpr int mostRetryDoublings = 6;

// The bid is what the network's own loaded interstitial brings, or 0 when its load has failed.
void AskBackfill(double bid) {
    if (BackfillManager::I) BackfillManager::I->RequestInterstitialAds(bid);
}

}  // namespace

void MediationAdapter::OnReport(const MediationReport& report) {
    if (report.kind == InitializationCompleted) {
        SdkInitializationCompletedEvent();
    } else if (report.kind == RewardedAvailable || report.kind == RewardedUnavailable) {
        RewardedVideoAvailabilityChangedEvent(report.kind == RewardedAvailable);
    } else {
        // The report is captured by value, because the reference need not outlive this call while
        // the queued work runs later. WhileAlive covers an adapter that is gone by then.
        MainThreadDispatcher::Enqueue(WhileAlive([this, report] { HandleOnMainThread(report); }));
    }
}

void MediationAdapter::SdkInitializationCompletedEvent() {
    Log::Info("SdkInitializationCompletedEvent");
    // This runs on the network's thread, so the breadcrumb is left from the main one.
    MainThreadDispatcher::Enqueue([] { LeaveBreadcrumb("Ads ready"); });
    // The first link of the interstitial chain: from here on, EndInterstitial and
    // InterstitialAdLoadFailedEvent ask for the next load.
    RequestInterstitialAdsManual();
}

void MediationAdapter::RewardedVideoAvailabilityChangedEvent(bool available) {
    Log::Warning("RewardedVideoAvailabilityChangedEvent {}", available ? "True" : "False");
    // Raised on the network's thread, so listeners must not touch the scene from their handlers
    // directly.
    InternalEventOnRewardAdsChanged.Raise(available);
}

void MediationAdapter::HandleOnMainThread(const MediationReport& report) {
    switch (report.kind) {
        case ImpressionDataReady: return ImpressionSuccessEvent(report.impression);

        case RewardedReady: return Log::Info("RewardedVideoAdReadyEvent");
        case RewardedLoadFailed: return Log::Error("RewardedVideoAdLoadFailedEvent {}", report.error);
        case RewardedOpened: return RewardedVideoAdOpenedEvent();
        case RewardedShowFailed: return RewardedVideoAdShowFailedEvent();
        case RewardedClicked: return TrackingManager::I().TrackAdsClick(AdsType::RewardedVideo);
        case Rewarded: return RewardedVideoAdRewardedEvent();
        // A routine, because it may have to wait some frames for the reward.
        case RewardedClosed: StartRoutine(RewardedVideoAdClosedEvent()); return;

        case InterstitialReady: return InterstitialAdLoadSuccessEvent(report.revenue);
        case InterstitialLoadFailed: return InterstitialAdLoadFailedEvent(report.error);
        case InterstitialOpened: mInterstitialShowing = true; return;
        case InterstitialShowSucceeded: return TrackingManager::I().TrackAdsShow(AdsType::Interstitial);
        case InterstitialShowFailed: return InterstitialAdShowFailedEvent();
        case InterstitialClicked: return TrackingManager::I().TrackAdsClick(AdsType::Interstitial);
        case InterstitialClosed: return InterstitialAdClosedEvent();

        case BannerLoaded: return BannerAdLoadedEvent();
        // Error counts as neither loading nor loaded, so the next pass of the banner loop makes a
        // new request.
        case BannerLoadFailed: mBannerLoadState = AdsLoadState::Error; return;
        case BannerClicked: return BannerAdClickedEvent();
        default: return;
    }
}

void MediationAdapter::ImpressionSuccessEvent(const std::optional<Platform::Impression>& data) {
    if (!data) return Log::Info("ImpressionSuccessEvent without data");
    Log::Info("ImpressionSuccessEvent: {} from {} for {}", data->adUnit, data->adNetwork, data->revenue);

    Platform::EventParameters revenue{{"mediation_type", MediationName()},
                                      {"ad_unit", data->adUnit},
                                      {"ad_network", data->adNetwork},
                                      {"country", data->country},
                                      {"instance_name", data->instanceName},
                                      {"instance_id", data->instanceId},
                                      {"placement", data->placement},
                                      {"precision", data->precision},
                                      {"ab", data->ab},
                                      {"segment_name", data->segmentName},
                                      {"lifetime_revenue", data->lifetimeRevenue},
                                      {"conversion_value", data->conversionValue}};
    AddRevenueAndProgress(revenue, data->revenue);
    // A banner's impression goes out without param_placement, even when LastLocationShowAds is
    // set.
    const bool isFullScreen = data->adUnit == "interstitial" || data->adUnit == "rewarded_video";
    if (isFullScreen && !AdsManager::LastLocationShowAds.empty())
        revenue["param_placement"] = AdsManager::LastLocationShowAds;
    CloudAnalytics::Track("ad_revenue_sdk", revenue);

    // The same impression is tracked a second time under other parameter names, with its revenue
    // as a value in USD.
    CloudAnalytics::Track("ad_impression", {{"ad_platform", MediationName()},
                                            {"ad_source", data->adNetwork},
                                            {"ad_unit_name", data->instanceName},
                                            {"ad_format", data->adUnit},
                                            {"value", data->revenue},
                                            {"currency", "USD"}});
    LeaveBreadcrumb(
        fmt::format("ImpressionSuccessEvent - {} - {} - {}", data->adUnit, data->adNetwork, data->auctionId));
}

// ---- Rewarded video

void MediationAdapter::RewardedVideoAdOpenedEvent() {
    TrackingManager::I().TrackAdsShow(AdsType::RewardedVideo);
    // Cleared on opening, so that a reward left from an earlier video cannot count for this one.
    mHaveRewarded = false;
    mInterstitialShowing = mRewardedVideoShowing = true;
}

void MediationAdapter::RewardedVideoAdRewardedEvent() {
    mHaveRewarded = true;
    Log::Warning("RewardedVideoAdRewardedEvent");
}

Routine MediationAdapter::RewardedVideoAdClosedEvent() {
    Log::Warning("RewardedVideoAdClosedEvent");
    // Killed before the game resumes. The watchdog's time would otherwise run on during the wait
    // below, and it could settle the video as failed before the reward arrives.
    watchdog.Kill();
    AdsManager::ResumeGame();
    if (!mHaveRewarded) {
        RestorePanel::I().Show(RestorePanel::timedText);
        // The reward may be reported after the close, so up to 2 seconds of real time are allowed
        // for it. With frames of 0.5 seconds the budget falls to 1.5, 1 and 0.5, with a wait after
        // each, and ends at 0. A reward ends the wait at the next frame.
        float budget = rewardPatienceSeconds;
        while (!mHaveRewarded && (budget -= Time::Delta(Clock::Real)) > 0) co_await NextFrame();
        RestorePanel::I().InstantHide();
    }
    CheckRewardAndCallbackToUser();
}

void MediationAdapter::RewardedVideoAdShowFailedEvent() {
    watchdog.Kill();
    AdsManager::ResumeGame();
    // Cleared first, so that the callbacks hear false.
    mHaveRewarded = false;
    CheckRewardAndCallbackToUser();
}

void MediationAdapter::CheckRewardAndCallbackToUser() {
    // The list is emptied before the calls, so a callback added by one of them waits for the next
    // video and does not disturb the loop. If the video is settled again, nobody is called twice.
    const std::vector<Callback> callbacks = std::exchange(mVideoRewardCallback, {});
    if (mHaveRewarded && !callbacks.empty())
        TrackingManager::I().TrackAdsComplete(AdsType::RewardedVideo, mRewardReason);
    for (const Callback& callback : callbacks) callback(mHaveRewarded);
    // Reset after the calls, so RewardedVideoShowing() still holds while the callbacks run.
    mHaveRewarded = mInterstitialShowing = mRewardedVideoShowing = false;
}

// ---- Interstitial

void MediationAdapter::InterstitialAdLoadSuccessEvent(double revenue) {
    mInterRetryAttempt = 0;
    // Without a known revenue there is no bid to beat, and the back-fill network is not asked.
    if (revenue > 0) AskBackfill(revenue);
}

void MediationAdapter::InterstitialAdLoadFailedEvent(const std::string& error) {
    Log::Error("InterstitialAdLoadFailedEvent {}", error);
    // The count is raised before it is used: the first failure in a row waits 1 << 1 = 2 seconds,
    // the second 4, and the sixth and later ones 64. A successful load starts again at 2.
    const int pause = 1 << std::min(++mInterRetryAttempt, mostRetryDoublings);
    Tweens::After(*this, float(pause), [this] { RequestInterstitialAdsManual(); }).GameTime();
    Log::Error("RequestInterstitialAds in {}", pause);
    AskBackfill(0);
}

void MediationAdapter::InterstitialAdClosedEvent() {
    // Read before EndInterstitial, which empties the callback. A close that arrives after the
    // watchdog has given up finds none, and is not tracked as complete.
    const bool wasAwaited = bool(mInterstitialEndCallback);
    EndInterstitial(true);
    if (wasAwaited) TrackingManager::I().TrackAdsComplete(AdsType::Interstitial, mIntersReason);
}

// ---- Banner

void MediationAdapter::BannerAdLoadedEvent() {
    TrackingManager::I().TrackAdsShow(AdsType::Banner);
    mBannerLoadState = AdsLoadState::Loaded;
    // Ads may have been removed between the request and this report. The hidden banner still
    // counts as loaded, so the loop does not request another.
    if (AdsManager::I().IsAdsRemoved()) mBannerVisibility = false;
    if (!mBannerVisibility) return;
    BannerCalculator::OnBannerLoaded();
    ShowAdsBanner();
}

void MediationAdapter::BannerAdClickedEvent() {
    // The player leaves of their own accord, so coming back is a new session.
    GameEventLog::sessionFlag = true;
    TrackingManager::I().TrackAdsClick(AdsType::Banner);
}

}  // namespace AFramework::Ads
