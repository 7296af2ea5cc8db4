/*
 * Decides when ads may run and keeps the record of removed ads and watched videos. Loading the
 * record in SetData starts the rest: the adapter, its request loops and the audio ads.
 * isAdUnderWay lets one full-screen ad through at a time; it is set before the adapter is called
 * and cleared by the callback that EndingTheAd wraps around the caller's. Where the adapter cannot
 * start an ad, the game is set running again.
 */
#include "services/ads/AdsManager.h"

#include "common/JsonRead.h"
#include "engine/audio/Audio.h"
#include "engine/system/Device.h"
#include "level/board/GameManager.h"
#include "level/data/GameData.h"
#include "level/hud/ComboBar.h"
#include "screens/overlay/RestorePanel.h"
#include "services/ads/BannerCalculator.h"
#include "services/ads/MediationAdapter.h"
#include "services/analytics/TrackingManager.h"
#include "services/framework/CloudInstance.h"
#include "services/framework/SaveGameManager.h"
#include "services/startup/RemoteConfigMgr.h"

namespace AFramework::Ads {

using namespace Engine;

namespace {

constexpr float adBreakLeadSeconds = 1;
constexpr float leadSeconds = 0.75f;
constexpr float bannerPollSeconds = 2;

/// A caller's fault must not leave the game paused.
void Tell(const AdsManager::Callback& callback, bool result) {
    if (callback) Guarded([&] { callback(result); });
}

void Refuse(const AdsManager::Callback& callback) {
    Tell(callback, false);
    AdsManager::ResumeGame();
}

void RestartAdTimers(bool anim) {
    if (auto* game = Scene::Find<GameManager>()) game->ResetInterTimeCounter(anim);
}

}  // namespace

// ---- The record

void AdsManager::RegisterSaveData() {
    SaveGameManager::I().RegisterMandatoryData("ads", *this);
}

Json AdsManager::GetData() const {
    // SetData reads the same three names, so a renamed key would lose the stored value.
    return {{"RemoveAdsWithDuration", mSaveData.RemoveAdsWithDuration},
            {"RemoveAds", mSaveData.RemoveAds},
            {"RewardAdsViewed", mSaveData.RewardAdsViewed}};
}

void AdsManager::SetData(const std::string& data) {
    const Json record = JsonRead::Parse(data).value_or(Json());
    if (!record.is_object()) {
        if (!data.empty()) Log::Error("AdsManager - the stored record cannot be read");
        DataChanged = true;
    }
    mSaveData = {JsonRead::Bool(record, "RemoveAdsWithDuration"), JsonRead::Bool(record, "RemoveAds"),
                 JsonRead::Int(record, "RewardAdsViewed")};
    // Hands the stored purchase on to GameData, and comes before the request loops, which ask
    // IsAdsRemoved.
    if (mSaveData.RemoveAds) GameData::OnRemoveAds();

    Init();
    StartRequestLoops();
    if (!IsAdsRemoved() && _audioAdsMgr) _audioAdsMgr->Initialize();
}

void AdsManager::Init() {
    // The exchange stands last, so a call that comes too early, without a configuration or a
    // network, does not use up the single initialisation.
    if (!adapterConfig || !Platform::MediationNetwork::Installed() || std::exchange(mInited, true)) return;
    adapter = Owner().AddChild("AdsAdapter").Add<MediationAdapter>();
    adapter->Init(CurrentConfig());
    adapter->SetBannerPosition(defaultBannerPosition);
    Listen(BaseAdsAdapter::InternalEventOnRewardAdsChanged,
           [this](bool available) { isRewardedVideoAvailable = available; });
    StartRoutine(UpdateSegment());
}

Routine AdsManager::UpdateSegment() {
    // The dynamic floor's segment goes before the custom one, and neither is looked at until the
    // cloud instance exists.
    co_await Until([] { return CloudService::CloudInstance::HasInstance(); });
    if (RemoteConfigMgr::dynamicFloorEnable && !RemoteConfigMgr::dynamicFloorSegment.empty()) {
        Log::Info("Back fill - Update segment: {}", RemoteConfigMgr::dynamicFloorSegment);
        UpdateCustomSegment(RemoteConfigMgr::dynamicFloorSegment);
    } else if (!RemoteConfigMgr::customSegment.empty()) {
        Log::Info("AdsManager - Update segment: {}", RemoteConfigMgr::customSegment);
        UpdateCustomSegment(RemoteConfigMgr::customSegment);
    }
}

void AdsManager::UpdateCustomSegment(const std::string& segmentName) {
    if (adapter) adapter->UpdateCustomSegment(segmentName);
}

void AdsManager::StartRequestLoops() {
    // Once ads are removed, the first two flags turn false and only the third stays on.
    if (adapter) adapter->StartAdsThread({!IsAdsRemoved(), !IsAdsRemoved(), true});
}

bool AdsManager::IsAdsRemoved() const {
    return IsRemoveAdForever() || IsRemoveAdWithDuration() || GameData::IsRemoveAds();
}

void AdsManager::PurchaseRemoveAds() {
    if (const auto strip = BannerCalculator::I()) strip->HideBannerBackground();
    GameData::OnRemoveAds();
    // Recorded and saved before the loops are started again, since their flags depend on this
    // record.
    mSaveData.RemoveAds = true;
    DataChanged = true;
    SaveGameManager::I().Save(true, true, true);
    HideBanner();
    StartRequestLoops();
}

// ---- Full-screen ads

void AdsManager::ShowInterstitial(Callback callback, const std::string& reason, bool /*showLoading*/) {
    const bool isAllowed = !RestorePanel::I().IsStarted() && !IsAdsRemoved();
    if (isAllowed && Device::IsOnline()) Analytics::TrackingManager::I().TrackEvent("ADS_INTERSTITIAL_CHANCE");
    // Tell rather than Refuse: resuming here would set the game running beneath the ad that is
    // under way.
    if (isAdUnderWay) return Tell(callback, false);
    if (!isAllowed) return Refuse(callback);

    // Held through the short wait as well, so that a second request in that time is turned away.
    isAdUnderWay = true;
    LastLocationShowAds = reason;
    const bool isAdBreak = reason == "Match";
    RestorePanel::I().Show(isAdBreak ? RestorePanel::adBreakText : "LOADING...");
    Tweens::After(*this, isAdBreak ? adBreakLeadSeconds : leadSeconds, [this, callback, reason] {
        // Cleared before the call, because ShowInterstitial01 turns down a request while it is
        // set.
        isAdUnderWay = false;
        RestorePanel::I().InstantHide();
        ShowInterstitial01(callback, reason, false);
    });
}

bool AdsManager::ShowInterstitial01(Callback callback, const std::string& reason, bool /*showLoading*/) {
    if (isAdUnderWay) {
        Tell(callback, false);
        return false;
    }
    // Set first: an ad that cannot be shown after all may end inside the call.
    isAdUnderWay = true;
    if (!IsAdsRemoved() && adapter && adapter->ShowAdsInterstitial(EndingTheAd(callback), reason)) {
        RestartAdTimers(true);
        // An ad that has already ended inside the call has cleared the flag, and pausing after
        // that could leave the game stopped.
        if (isAdUnderWay) PauseGameAtBackground();
    } else {
        isAdUnderWay = false;
        Refuse(callback);
    }
    return false;
}

void AdsManager::ShowRewardVideo(Callback callback, const std::string& reason) {
    if (isAdUnderWay) return;
    // The pause comes before the request, so a failed start has to undo both it and the flag.
    PauseGameAtBackground();
    isAdUnderWay = true;
    if (!adapter || !adapter->ShowAdsReward(EndingTheAd(std::move(callback)), reason)) {
        isAdUnderWay = false;
        return ResumeGame();
    }
    LastLocationShowAds = reason;
    RestartAdTimers(false);
    // Counts the view in the record, apart from the caller's own callback.
    adapter->AddRewardCallback([this](bool rewarded) { OnRewardAdsViewed(rewarded); });
}

AdsManager::Callback AdsManager::EndingTheAd(Callback callback) {
    return [this, callback = std::move(callback)](bool result) {
        // Cleared before the caller hears of the end, so that the callback can ask for another ad.
        isAdUnderWay = false;
        Tell(callback, result);
    };
}

bool AdsManager::IsRewardShowing() const {
    return adapter && adapter->RewardedVideoShowing();
}

void AdsManager::OnRewardAdsViewed(bool rewarded) {
    if (!rewarded) return;
    mSaveData.RewardAdsViewed = SaturatingAdd(mSaveData.RewardAdsViewed, 1);
    DataChanged = true;
}

void AdsManager::PauseGameAtBackground() {
    Audio::SetPaused(true);
    Time::SetScale(0);
    ComboBar::PauseComboBar();
}

void AdsManager::ResumeGame() {
    Audio::SetPaused(false);
    // Sets normal speed, whatever the scale was before the pause.
    Time::SetScale(1);
    ComboBar::ResumeComboBarWithDelay();
}

// ---- The banner and the audio icon

void AdsManager::ShowBanner() {
    if (!IsAdsRemoved() && adapter) adapter->ShowAdsBanner();
}

void AdsManager::HideBanner() {
    // Does not ask whether ads are removed: PurchaseRemoveAds calls this after recording the
    // purchase.
    if (adapter) adapter->HideAdsBanner();
}

void AdsManager::SetBannerPosition(BannerPosition position) {
    if (adapter) adapter->SetBannerPosition(position);
}

// Looks every two real seconds, so a time scale of 0 does not hold it up.
Routine AdsManager::C_ShowBanner() {
    while (!IsBannerReady) co_await RealSeconds(bannerPollSeconds);
    ShowBanner();
}

void AdsManager::ShowAudioAdsIcon(Callback callback, const std::string& reason) {
    if (IsAdsRemoved() || !_audioAdsMgr) return Tell(callback, false);
    _audioAdsMgr->ShowIconAd(std::move(callback), reason);
}

void AdsManager::RemoveAudioAdsIcon() {
    if (_audioAdsMgr) _audioAdsMgr->RemoveIconAd();
}

}  // namespace AFramework::Ads
