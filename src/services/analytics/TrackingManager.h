#pragma once

#include <map>

#include "engine/core/RunStatics.h"
#include "services/ads/AdsType.h"
#include "services/analytics/IAnalytic.h"
#include "services/framework/SceneSingleton.h"

namespace AFramework::Analytics {

/// What the store says of a product that was just bought.
struct PurchasedProduct {
    std::string id;
    std::string localizedTitle;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

/// The one entry point for analytics events. It starts the clients and the IP lookup, and outlives scene loads.
class TrackingManager : public SceneSingleton<TrackingManager> {
public:
    /// To every normal client. What is added on the way, such as the attribution id, stays in the parameters.
    void TrackEvent(const std::string& eventName, Parameters& parameters);
    void TrackEvent(const std::string& eventName, const Parameters& parameters = {});
    void TrackEvent(const std::string& eventName, const std::string& key, const std::string& value);
    /// To the attribution client alone.
    void TrackLimitedEvent(const std::string& eventName, Parameters parameters = {});
    /// The events that TrackEvent copies to the attribution client: every name in it, whatever its flag.
    static void SetLimitedEventList(std::map<std::string, bool> list) { LimitedEventList = std::move(list); }

    /// Shows and clicks are counted over the life of the install, and some counts are events of their own.
    virtual void TrackAdsShow(Ads::AdsType type);
    virtual void TrackAdsComplete(Ads::AdsType type, const std::string& reason);
    virtual void TrackAdsClick(Ads::AdsType type);

    /// Reports a purchase that ShouldTrackIAP announced, and clears that; a restored one is not revenue.
    void TrackIAPAttribution(const PurchasedProduct& product);
    void TrackIAPPurchase(const std::string& packageId, const std::string& receipt, const std::string& location);

    virtual std::string AttributionKey() const;
    virtual std::string AttributionAppId() const;

    static inline bool ShouldTrackIAP = false;
    /// The attribution service's id of this install, or empty.
    std::string AttributionId;

protected:
    virtual void InitTracking();

    std::vector<std::shared_ptr<IAnalytic>> Analytics;
    std::vector<std::shared_ptr<IAnalytic>> LimitedAnalytics;

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    static inline std::map<std::string, bool> LimitedEventList;
    static inline const bool kept = Engine::RunStatics::Keep(ShouldTrackIAP, LimitedEventList);
};

}  // namespace AFramework::Analytics
