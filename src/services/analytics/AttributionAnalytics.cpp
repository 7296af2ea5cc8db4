#include "services/analytics/AttributionAnalytics.h"

#include "platform/analytics/AnalyticsServices.h"

namespace AFramework::Analytics {

using Platform::AttributionService;

void AttributionAnalytics::Track(const std::string& eventName, const Parameters& parameters) {
    if (auto* service = AttributionService::Installed()) service->SendEvent(eventName, parameters.AsTexts());
}

std::string AttributionAnalytics::AttributionId() const {
    const auto* service = AttributionService::Installed();
    return InitSuccess && service ? service->InstallId() : "";
}

}  // namespace AFramework::Analytics
