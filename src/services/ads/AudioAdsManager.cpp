/*
 * Starts an audio ad network, creates one icon placement on it and turns that placement's events
 * into tracking calls and a result for the caller. The network has to start first: OnInitialized
 * then creates the placement and subscribes to it, and without a placement a request to show is
 * answered with false. ShowIconAd stores the callback and the location, and a later close or
 * failure event passes the result to that callback through End. The layout methods only forward to
 * the placement.
 */
#include "services/ads/AudioAdsManager.h"

#include "engine/Engine.h"
#include "engine/resources/Assets.h"
#include "services/ads/AdRevenue.h"
#include "services/analytics/CloudAnalytics.h"
#include "services/analytics/TrackingManager.h"

using namespace Engine;
using AFramework::Analytics::TrackingManager;
using Platform::AudioAdNetwork;
using Platform::AudioIconAd;

namespace {

// How long the callback is kept after a close before the timer in OnClose drops it.
constexpr float forgetSeconds = 0.2f;
// Added to the height given to UpdateAudioIconRect: a `y` of 100 puts the rectangle at 104.
constexpr float iconLift = 4;
/// In the order of CloseReason.
constexpr const char* closeReasons[] = {"AdCompleted", "AdExpired",    "UserClose", "VolumeChanged",
                                        "UserCancel",  "RemovedByApp", "Other"};

std::string PlacementId() {
    return Assets::SettingText("audioAds.iconPlacementId");
}

void Track(const char* event) {
    Log::Info("AudioAdsManager - {}", event);
    TrackingManager::I().TrackEvent(event);
}

}  // namespace

// Looks the placement up afresh on each call and keeps no pointer, so every caller has to check
// for null.
AudioIconAd* AudioAdsManager::Placement() {
    AudioAdNetwork* network = AudioAdNetwork::Installed();
    return network ? network->IconAd(PlacementId()) : nullptr;
}

void AudioAdsManager::Initialize() {
    AudioAdNetwork* network = AudioAdNetwork::Installed();
    if (!network) return;
    // The exchange sets the flag and reads its old value in one step, so a second call while the
    // start is pending adds no second pair of handlers.
    if (!network->IsInitialized() && !std::exchange(_isInitializationInProgress, true)) {
        // A failed attempt leaves its subscriptions here, and a retry replaces them.
        initializationHandlers.clear();
        initializationHandlers.push_back(network->onInitialized.Subscribe([this] { OnInitialized(); }));
        initializationHandlers.push_back(network->onInitializationFailed.Subscribe([this](const std::string& error) {
            _isInitializationInProgress = false;
            Log::Error("Initialization Failed: {}", error);
        }));
    }
    network->SetLogLevel(AudioAdNetwork::LogLevel::Debug);
    // Comes after the handlers are in place, so that a result reported during the call itself is
    // not missed.
    network->Initialize(Assets::SettingText("audioAds.appKey"));
}

void AudioAdsManager::OnInitialized() {
    _isInitializationInProgress = false;
    initializationHandlers.clear();
    AudioAdNetwork::Installed()->CreateIconAd(PlacementId());
    AudioIconAd* ad = Placement();
    if (!ad) return;

    Listen(ad->onAvailabilityChanged, [](bool available) { Log::Info("AudioAdsManager - available: {}", available); });
    Listen(ad->onShow, [] { Track("ADS_AUDIO_ICON_SHOW"); });
    Listen(ad->onShowFailed, [this](const std::string& description) {
        Log::Error("AudioAdsManager - show failed: {}", description);
        End(false);
    });
    Listen(ad->onClick, [] { Track("ADS_AUDIO_ICON_CLICK"); });
    Listen(ad->onClose, [this](AudioIconAd::CloseReason reason) { OnClose(reason); });
    Listen(ad->onImpression, OnImpression);
    Listen(ad->onReward, [](float amount) { Log::Info("AudioAdsManager - reward: {}", amount); });
}

void AudioAdsManager::OnApplicationPause(bool paused) {
    if (auto* network = AudioAdNetwork::Installed()) network->SetApplicationPaused(paused);
}

// ---- Showing

void AudioAdsManager::ShowIconAd(Callback callback, const std::string& reason) {
    // Sets the layout before Show on each request, which replaces one set earlier through another
    // overload.
    UpdateSettings(AudioIconRect, GameCanvas);
    AudioIconAd* ad = Placement();
    if (!ad || !ad->IsAvailable()) {
        if (callback) callback(false);
        return;
    }
    _iconAdEndCallback = std::move(callback);
    _reason = reason;
    // The new number makes a timer left by the previous showing stop matching, so it leaves the
    // callback stored above alone. All three members are set before Show, in case an event arrives
    // during that call.
    ++showing;
    ad->Show();
}

void AudioAdsManager::RemoveIconAd() {
    if (AudioIconAd* ad = Placement()) ad->Remove();
}

void AudioAdsManager::RemoveAd() {
    // The order matters: IsAdPlaying is true only with a placement, and a placement exists only
    // with an installed network, so the pointer used after it is not null.
    if (IsAdPlaying() && AudioAdNetwork::Installed()->IsAnyAdPlaying()) RemoveIconAd();
}

bool AudioAdsManager::IsAdPlaying() const {
    return Placement() && Placement()->IsPlaying();
}

void AudioAdsManager::OnClose(AudioIconAd::CloseReason reason) {
    Log::Info("AudioAdsManager - closed: {}", closeReasons[int(reason)]);
    const bool completed = reason == AudioIconAd::CloseReason::AdCompleted;
    // The callback may well start the next showing.
    const std::string location = _reason;
    // The number is captured before End runs, because the callback may raise it. If showing 3
    // closes and its callback starts showing 4, the timer compares 4 with 3 and keeps the new
    // callback; if nothing new has started, it drops the old one.
    Tweens::After(*this, forgetSeconds, [this, closed = showing] {
        if (showing == closed) _iconAdEndCallback = {};
    });
    End(completed);
    if (completed) TrackingManager::I().TrackEvent("ADS_AUDIO_ICON_COMPLETE", "location", location);
}

void AudioAdsManager::End(bool completed) {
    // Calls a copy, since the callback may start the next showing and so overwrite the member
    // while it is still running.
    if (const Callback callback = _iconAdEndCallback) callback(completed);
}

void AudioAdsManager::OnImpression(const std::optional<Platform::AudioImpression>& data) {
    // An impression without data adds no revenue and sends no event.
    if (!data) return;
    // The placement's id is the network's to know, like the app's key, and stays out of the log.
    Log::Info("Audio impression\n session: {}\n type: {}\n country: {}\n amount: {}\n transaction: {}\n tag: {}",
              data->sessionId, data->placementType, data->country, data->payableAmount, data->transactionId,
              data->customTag);

    Platform::EventParameters revenue{{"mediation_type", AFramework::Ads::MediationName()},
                                      {"ad_unit", data->placementType},
                                      {"ad_network", Assets::SettingText("audioAds.name")},
                                      {"adFormat", "audio"},
                                      {"country", data->country},
                                      {"instance_id", data->placementId}};
    AFramework::Ads::AddRevenueAndProgress(revenue, data->payableAmount);
    AFramework::Analytics::CloudAnalytics::Track("ad_revenue_addition", revenue);
}

// ---- Placing the icon

void AudioAdsManager::UpdateAudioIconRect(float y) {
    AudioIconRect->localPosition.y = y + iconLift;
}

void AudioAdsManager::UpdateSettings(int xOffset, int yOffset) {
    SetLayout({.position = AudioIconAd::Position::BottomLeft, .offset = {xOffset, yOffset}, .size = 70});
}

void AudioAdsManager::UpdateSettings(Handle<Object> linkRect, Handle<Object> linkCanvas) {
    SetLayout({linkRect, linkCanvas, AudioIconAd::Position::CenterLeft, AudioIconAd::Sizing::Flexible});
}

void AudioAdsManager::UpdateSettings(Object& iconAnchor) {
    // Only the rectangle is given; the position and sizing keep the defaults of Layout.
    SetLayout({.rect = iconAnchor});
}

void AudioAdsManager::SetLayout(const AudioIconAd::Layout& layout) {
    if (AudioIconAd* ad = Placement()) ad->SetLayout(layout);
}
