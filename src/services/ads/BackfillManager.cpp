/*
 * Loads, holds and shows one interstitial and one rewarded ad from a second network, each in its
 * own Slot. A request first passes CheckCanUseBackFill, which starts the network if needed, then
 * turns the bid into a floor price and loads an ad. The loaded ad goes into its slot together with
 * its event handlers, and Show adds the caller's callback. From then on the ad's events send the
 * analytics and finish the callback through Slot::End. A callback that is still stored marks an ad
 * as being shown, and the request methods rely on that.
 */
#include "services/ads/BackfillManager.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/resources/Assets.h"
#include "services/analytics/CloudAnalytics.h"
#include "services/analytics/TrackingManager.h"
#include "services/startup/RemoteConfigMgr.h"

namespace AFramework::Ads {

using namespace Engine;
using Analytics::CloudAnalytics;
using Analytics::TrackingManager;
using Platform::BackfillAd;
using Platform::BackfillNetwork;

namespace {

/// The price of a thousand showings, in cents.
int FloorOf(double bid) {
    // A bid of 0.0123 dollars gives 0.0123 * 1000 * 100 = 1230. A bid of 0.000004 gives 0.4, which
    // rounds to 0, and the request methods do not send a positive bid that small.
    return RoundToInt(float(bid * 1000 * 100));
}

float Dollars(const Platform::PaidValue& value) {
    // Micros are millionths of a currency unit: 12300 gives 0.0123. The currency itself is not
    // converted.
    return float(value.micros) / 1e6f;
}

const char* FormatName(AdsType type) {
    switch (type) {
        case AdsType::Banner: return "banner";
        case AdsType::Interstitial: return "interstitial";
        case AdsType::RewardedVideo: return "rewarded_video";
        default: return "unknown";
    }
}

}  // namespace

// Removes the ad and its handlers but leaves endCallback and the reason, so whoever must forget
// the callback has to clear it as well, as AbandonInterstitial does.
void BackfillManager::Slot::Drop() {
    handlers.clear();
    data.reset();
    loading = false;
}

void BackfillManager::Slot::End(bool result) {
    // The member is emptied before the call, so a second ending event finds nothing to call, and a
    // callback that shows another ad can store its own here.
    if (const Callback callback = std::exchange(endCallback, {})) callback(result);
}

void BackfillManager::Start() {
    if (auto* network = BackfillNetwork::Installed()) {
        network->SetPausesAppInBackground(true);
        network->SetReportsOnMainThread(true);
    }
    // The answer is not needed; the call is made to start the network early, so that later
    // requests can find it running.
    CheckCanUseBackFill();
}

bool BackfillManager::CheckCanUseBackFill() {
    if (!RemoteConfigMgr::dynamicFloorEnable || !BackfillNetwork::Installed()) return false;
    if (SdkReady()) return true;
    // False still counts as a value, so SdkReady holds during the start and a second check does
    // not start the network again. It is set before Initialize so as not to overwrite an immediate
    // answer. A failure empties it, and the next check tries again.
    _isInitialized = false;
    BackfillNetwork::Installed()->Initialize([](bool succeeded) {
        if (!succeeded) Log::Error("Back fill - the network did not start.");
        _isInitialized = succeeded ? std::optional(true) : std::nullopt;
    });
    return false;
}

// ---- Interstitial

void BackfillManager::RequestInterstitialAds(double bidValue) {
    if (!CheckCanUseBackFill()) return;
    // A held ad that can no longer be shown, with no callback waiting, has expired and may be
    // replaced. With a callback waiting it is on screen and must stay. While a request is in
    // flight the slot holds no ad, so this is false and the request is left alone.
    const bool hasExpired = interstitial.data && !interstitial.CanShow() && !interstitial.endCallback;
    if (interstitial.loading && !hasExpired) return;
    interstitial.Drop();
    mLatestBidValue = bidValue;

    BackfillNetwork::Extras extras;
    // A negative bid asks for an ad without a floor and sends no bid event. Zero is sent as a
    // floor of 0, while a positive bid that rounds to 0 ends the request before `loading` is set.
    if (bidValue >= 0) {
        TrackingManager::I().TrackEvent("df_inter_send_bid", {{"bid_value", bidValue > 0 ? Json(bidValue) : Json(0)}});
        if (bidValue > 0 && FloorOf(bidValue) < 1) return;
        extras[BackfillNetwork::floorExtra] = std::to_string(FloorOf(bidValue));
    }
    // Set before the call, so that a failure answered at once can still clear it.
    interstitial.loading = true;
    BackfillNetwork::Installed()->LoadInterstitial(
        InterstitialId, extras, WhileAlive([this](auto ad, const auto& error) { OnInterstitialLoaded(ad, error); }));
}

void BackfillManager::OnInterstitialLoaded(std::shared_ptr<BackfillAd> ad, const std::string& error) {
    // The result is worked out here because the move below leaves `ad` empty. On success `loading`
    // stays set, which blocks new requests while the ad can be shown; on failure Drop clears it,
    // so the next request goes through.
    Platform::EventParameters response{{"result", ad ? "success" : "failed"}, {"bid_value", mLatestBidValue}};
    if (ad) {
        Log::Info("Back fill - interstitial loaded: {}", ad->ResponseInfo().text);
        interstitial.data = std::move(ad);
        RegisterInterEventHandlers();
    } else {
        Log::Error("Back fill - interstitial failed to load: {}", error);
        response["reason"] = error;
        interstitial.Drop();
    }
    TrackingManager::I().TrackEvent("df_inter_response", response);
}

void BackfillManager::RegisterInterEventHandlers() {
    RegisterEventHandlers(interstitial, InterstitialId);
    // This comes on top of the shared payment handler and sets the bid to beat beside the price
    // actually paid.
    interstitial.handlers.push_back(interstitial.data->onPaid.Subscribe([this](const Platform::PaidValue& value) {
        TrackingManager::I().TrackEvent("df_inter_showed",
                                        {{"bid_value", mLatestBidValue}, {"win_bid_value", Dollars(value)}});
    }));
}

bool BackfillManager::IsInterstitialAvailable() {
    return CheckCanUseBackFill() && interstitial.CanShow();
}

bool BackfillManager::ShowInterstitialAds(Callback callback, const std::string& reason) {
    return Show(interstitial, std::move(callback), reason, {});
}

void BackfillManager::AbandonInterstitial() {
    // Without a waiting callback nothing was being shown, so a loaded ad is kept for later.
    // Otherwise Drop also removes the handlers, and late events of that ad go unheard.
    if (std::exchange(interstitial.endCallback, {})) interstitial.Drop();
}

// ---- Rewarded

void BackfillManager::RequestRewardedAds(double bidValue) {
    // Here `loading` covers only the request itself, so a held ad that is not being shown is
    // dropped and replaced by the new request.
    if (!CheckCanUseBackFill() || rewarded.loading || rewarded.endCallback) return;
    rewarded.Drop();

    BackfillNetwork::Extras extras;
    // Unlike for the interstitial, a bid of zero sends no floor.
    if (bidValue > 0) {
        if (FloorOf(bidValue) < 1) return;
        extras[BackfillNetwork::floorExtra] = std::to_string(FloorOf(bidValue));
    }
    rewarded.loading = true;
    const auto onLoaded = [this](std::shared_ptr<BackfillAd> ad, const std::string& error) {
        rewarded.loading = false;
        if (!ad) return Log::Error("Back fill - rewarded ad failed to load: {}", error);
        Log::Info("Back fill - rewarded ad loaded: {}", ad->ResponseInfo().text);
        rewarded.data = std::move(ad);
        RegisterRewardedEventHandlers();
    };
    BackfillNetwork::Installed()->LoadRewarded(RewardedId, extras, WhileAlive(onLoaded));
}

void BackfillManager::RegisterRewardedEventHandlers() {
    RegisterEventHandlers(rewarded, RewardedId);
}

bool BackfillManager::IsRewardedAdsAvailable() {
    return CheckCanUseBackFill() && rewarded.CanShow();
}

bool BackfillManager::ShowRewardedAds(Callback callback, const std::string& reason) {
    // An earned reward calls End(true), which empties the callback, so the End(false) on closing
    // does nothing. If the video is closed without a reward, that End(false) is the one the
    // callback gets.
    return Show(rewarded, std::move(callback), reason, WhileAlive([this] { rewarded.End(true); }));
}

// ---- Either type

bool BackfillManager::Show(Slot& slot, Callback callback, const std::string& reason, Action onReward) {
    if (!slot.CanShow()) {
        Log::Error("Back fill - {} ad is not ready yet.",
                   slot.type == AdsType::Interstitial ? "Interstitial" : "rewarded");
        if (callback) callback(false);
        return false;
    }
    // Stored before Show, since a failure to open may be reported during that call and End needs
    // the callback then.
    slot.endCallback = std::move(callback);
    slot.reason = reason;
    slot.data->Show(std::move(onReward));
    return true;
}

void BackfillManager::RegisterEventHandlers(Slot& slot, const std::string& unitId) {
    BackfillAd& ad = *slot.data;
    // The handlers refer to the slot and are kept in it, so the slot must outlive them; both slots
    // are members of the manager.
    const auto on = [&slot](Event<>& report, const char* what, Action handler) {
        slot.handlers.push_back(report.Subscribe([&slot, what, handler] {
            Log::Info("Back fill - {} {}", FormatName(slot.type), what);
            handler();
        }));
    };
    on(ad.onOpened, "opened", [&slot] { TrackingManager::I().TrackAdsShow(slot.type); });
    on(ad.onImpression, "was seen", [&slot] { TrackingManager::I().TrackAdsComplete(slot.type, slot.reason); });
    on(ad.onClicked, "was clicked", [&slot] { TrackingManager::I().TrackAdsClick(slot.type); });
    on(ad.onClosed, "closed", [&slot] {
        slot.loading = false;
        // A reward that was earned has been told by now.
        slot.End(slot.type == AdsType::Interstitial);
    });
    slot.handlers.push_back(ad.onFailedToOpen.Subscribe([&slot](const std::string& error) {
        Log::Error("Back fill - {} failed to open: {}", FormatName(slot.type), error);
        slot.loading = false;
        slot.End(false);
    }));
    slot.handlers.push_back(ad.onPaid.Subscribe([&slot, unitId](const Platform::PaidValue& value) {
        TrackPaidAdEvents(value, unitId, slot.type, slot.data->ResponseInfo());
    }));
}

void BackfillManager::TrackPaidAdEvents(const Platform::PaidValue& value, const std::string& adUnit, AdsType adsType,
                                        const Platform::AdResponseInfo& response) {
    const std::string platform = Assets::SettingText("backfill.name");
    // One payment goes out as two events with different field names, so adding up both would count
    // it twice.
    CloudAnalytics::Send("ad_revenue_sdk", {{"mediation_type", platform},
                                            {"ad_unit", FormatName(adsType)},
                                            {"precision", value.precision},
                                            {"valuemicros", value.micros},
                                            {"ad_network", response.adapterName},
                                            {"value", Dollars(value)},
                                            {"currency", value.currencyCode}});
    CloudAnalytics::Send("ad_impression", {{"ad_platform", platform},
                                           {"ad_source", response.adapterName},
                                           {"ad_unit_name", adUnit},
                                           {"ad_format", FormatName(adsType)},
                                           {"currency", value.currencyCode},
                                           {"value", Dollars(value)}});
}

}  // namespace AFramework::Ads
