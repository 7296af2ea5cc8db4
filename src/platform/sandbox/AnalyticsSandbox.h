#pragma once

#include "platform/analytics/AnalyticsServices.h"
#include "platform/sandbox/Journal.h"
#include "platform/sandbox/Replies.h"

namespace Platform {

/// Stands in for all three analytics services. Their events go to "analytics.jsonl" in the data folder.
class AnalyticsSandbox final : public AnalyticsService, public AttributionService, public AppEventService {
public:
    static constexpr std::uintmax_t maxFileBytes = 512 * 1024;

    /// Raised with each event that is kept, as {sink, name, params}; the sinks are "cloud", "attribution", "social".
    static Engine::Event<const Json&>& Recorded();

    void SetUserId(const std::string& id) override { user["id"] = id; }
    void SetUserProperty(const std::string& name, const std::string& value) override { user[name] = value; }
    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

    std::string InstallId() const override;
    void SendEvent(const std::string& name, const EventParameters& texts) override;

    bool IsInitialized() const override { return isInitialized; }
    void Initialize(Engine::Action onReady) override;
    void ReportActivation() override;

private:
    void Record(const char* sink, const std::string& name, const EventParameters& parameters, const Json& sender = {});

    Journal journal{"analytics.jsonl", maxFileBytes};
    Replies replies;
    Json user;
    bool isCollecting = false;
    bool isInitialized = false;
};

}  // namespace Platform
