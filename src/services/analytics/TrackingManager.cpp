#include "services/analytics/TrackingManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/resources/Assets.h"
#include "engine/storage/Settings.h"
#include "services/analytics/AttributionAnalytics.h"
#include "services/analytics/CloudAnalytics.h"
#include "services/analytics/GameEventLog.h"
#include "services/analytics/IPDetector.h"
#include "services/analytics/SocialNetworkAnalytics.h"

using namespace Engine;

namespace AFramework::Analytics {
namespace {

using Ads::AdsType;

/// A stored count, some values of which are reported as "<event>_<count>".
struct Tally {
    std::string_view key;
    std::array<int, 3> milestones;

    /// The event of the milestone that this reaches, if it reaches one.
    std::optional<std::string> Count(std::string_view event) const {
        const int count = Settings::AddInt(key, 1);
        if (std::ranges::count(milestones, count) == 0) return std::nullopt;
        return fmt::format("{}_{}", event, count);
    }
};

constexpr Tally interAdView{"InterAdView", {15, 20, 30}};
constexpr Tally rewardAdView{"RewardAdView", {3, 5, 10}};
constexpr Tally adClick{"adClick", {5, 10, 15}};

std::optional<std::string> AdEvent(AdsType type, std::string_view moment) {
    constexpr std::array kinds = {"BANNER", "INTERSTITIAL", "REWARD"};
    if (std::size_t(type) >= kinds.size()) return std::nullopt;
    return fmt::format("ADS_{}_{}", kinds[std::size_t(type)], moment);
}

}  // namespace

void TrackingManager::Awake() {
    InitTracking();
    Owner().KeepAcrossScenes();
    IPDetector::Instance().RequestIP(*this);
}

std::string TrackingManager::AttributionKey() const {
    return Assets::SettingText("attribution.key");
}

std::string TrackingManager::AttributionAppId() const {
    return Assets::SettingText("attribution.appId");
}

void TrackingManager::InitTracking() {
    const auto attribution = std::make_shared<AttributionAnalytics>();
    LimitedAnalytics.push_back(attribution);
    attribution->Init({AttributionKey(), AttributionAppId()});
    AttributionId = attribution->AttributionId();

    Analytics.emplace_back(std::make_shared<SocialNetworkAnalytics>())->Init({});
    Analytics.emplace_back(std::make_shared<CloudAnalytics>())->Init({});
}

void TrackingManager::OnApplicationPause(bool paused) {
    for (const auto& client : Analytics) client->ApplicationOnPause(paused);
}

void TrackingManager::TrackEvent(const std::string& eventName, Parameters& parameters) {
    if (LimitedEventList.contains(eventName)) TrackLimitedEvent(eventName, parameters);
    if (!AttributionId.empty()) parameters["appsflyer_id"] = AttributionId;
    for (const auto& client : Analytics) client->TrackEvent(eventName, parameters);
}

void TrackingManager::TrackEvent(const std::string& eventName, const Parameters& parameters) {
    Parameters copy = parameters;
    TrackEvent(eventName, copy);
}

void TrackingManager::TrackEvent(const std::string& eventName, const std::string& key, const std::string& value) {
    TrackEvent(eventName, {{key, value}});
}

void TrackingManager::TrackLimitedEvent(const std::string& eventName, Parameters parameters) {
    for (const auto& client : LimitedAnalytics) client->TrackEvent(eventName, parameters);
}

void TrackingManager::TrackAdsShow(AdsType type) {
    const auto event = AdEvent(type, "SHOW");
    if (!event) return;
    TrackEvent(*event);
    if (type == AdsType::Banner) return;
    const Tally& shows = type == AdsType::Interstitial ? interAdView : rewardAdView;
    if (const auto milestone = shows.Count(*event)) TrackEvent(*milestone);
}

void TrackingManager::TrackAdsComplete(AdsType type, const std::string& reason) {
    if (const auto event = AdEvent(type, "COMPLETE")) TrackEvent(*event, "location", reason);
}

void TrackingManager::TrackAdsClick(AdsType type) {
    const auto milestone = adClick.Count("click_ad");
    if (const auto event = AdEvent(type, "CLICK")) TrackEvent(*event);
    TrackEvent("click_ad");
    if (!milestone) return;
    TrackEvent(*milestone);
    TrackLimitedEvent(*milestone);
}

void TrackingManager::TrackIAPAttribution(const PurchasedProduct& product) {
    if (!std::exchange(ShouldTrackIAP, false)) return;
    const std::string& currency = product.isoCurrencyCode;
    Log::Info("Purchase: {} {}", currency, product.localizedPrice);
    AttributionAnalytics::Track(
        "af_purchase", {{"af_currency", currency}, {"af_revenue", product.localizedPrice}, {"af_quantity", "1"}});
    AttributionAnalytics::Track("x_purchase");

    const auto price = float(product.localizedPrice);
    GameEventLog::InAppPurchaseEvent(product.localizedTitle, product.id, price, currency, price);
}

void TrackingManager::TrackIAPPurchase(const std::string& packageId, const std::string& receipt,
                                       const std::string& location) {
    Parameters parameters{{"packageId", packageId}};
    if (receipt.empty()) {
        Log::Info("Receipt not found");
    } else {
        parameters["receipt"] = receipt;
    }
    parameters["location"] = location;
    TrackEvent("IAP_SUCCESS", parameters);
}

}  // namespace AFramework::Analytics
