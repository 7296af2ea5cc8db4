#include "services/analytics/CloudAnalytics.h"

#include "platform/analytics/AnalyticsServices.h"
#include "services/analytics/IPDetector.h"
#include "services/framework/CloudInstance.h"
#include "services/framework/Utility.h"

namespace AFramework::Analytics {

using CloudService::CloudInstance;
using Platform::AnalyticsService;

void CloudAnalytics::Track(const std::string& eventName, Parameters& parameters) {
    auto* service = AnalyticsService::Installed();
    if (!service || !CloudInstance::HasInstance()) return;
    if (const std::string address = IPDetector::Instance().GetIPAddress(); !address.empty()) parameters["ip"] = address;
    service->LogEvent(eventName, parameters.AsTextsAndNumbers());
}

void CloudAnalytics::Track(const std::string& eventName, const Parameters& parameters) {
    Parameters copy = parameters;
    Track(eventName, copy);
}

void CloudAnalytics::Send(const std::string& eventName, const Parameters& parameters) {
    if (auto* service = AnalyticsService::Installed()) service->LogEvent(eventName, parameters.AsTextsAndNumbers());
}

void CloudAnalytics::Init(const std::vector<std::string>&) {
    mUDID = Utility::GetUDID();
    CloudInstance::ChecAndTryInit([this, self = shared_from_this()] { OnCloudReady(); });
}

void CloudAnalytics::OnCloudReady() {
    auto* service = AnalyticsService::Installed();
    if (!service) return;
    service->SetUserId(mUDID);
    service->SetCollectionEnabled(true);
    Track(AnalyticsService::loginEvent);
    InitSuccess = true;
}

}  // namespace AFramework::Analytics
