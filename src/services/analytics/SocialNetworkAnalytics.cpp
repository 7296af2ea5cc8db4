#include "services/analytics/SocialNetworkAnalytics.h"

#include "platform/analytics/AnalyticsServices.h"

namespace AFramework::Analytics {

using Platform::AppEventService;

void SocialNetworkAnalytics::Init(const std::vector<std::string>&) {
    auto* service = AppEventService::Installed();
    if (!service) return;
    const auto activate = [service, self = shared_from_this()] {
        service->ReportActivation();
        self->InitSuccess = true;
    };
    if (service->IsInitialized()) {
        activate();
    } else {
        service->Initialize(activate);
    }
}

void SocialNetworkAnalytics::ApplicationOnPause(bool paused) {
    auto* service = AppEventService::Installed();
    if (!paused && service && service->IsInitialized()) service->ReportActivation();
}

}  // namespace AFramework::Analytics
