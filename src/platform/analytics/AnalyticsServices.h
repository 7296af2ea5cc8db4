#pragma once

#include "engine/core/Event.h"
#include "platform/Service.h"
#include "platform/analytics/EventParameters.h"

namespace Platform {

/// The cloud's analytics. It takes texts and numbers, and keeps nothing until collection is enabled.
class AnalyticsService : public Service<AnalyticsService> {
public:
    // The events and parameters that the service itself knows.
    static constexpr char loginEvent[] = "login";
    static constexpr char levelStartEvent[] = "level_start";
    static constexpr char levelEndEvent[] = "level_end";
    static constexpr char levelNameParameter[] = "level_name";
    static constexpr char successParameter[] = "success";
    static constexpr char priceParameter[] = "price";
    static constexpr char currencyParameter[] = "currency";
    static constexpr char valueParameter[] = "value";

    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

/// Tells which campaign brought an install, and what came of it. It takes texts only.
class AttributionService : public Service<AttributionService> {
public:
    virtual std::string InstallId() const = 0;
    virtual void SendEvent(const std::string& name, const EventParameters& texts) = 0;
};

/// The social network's count of app launches and returns.
class AppEventService : public Service<AppEventService> {
public:
    virtual bool IsInitialized() const = 0;
    /// `onReady` never runs when that fails.
    virtual void Initialize(Engine::Action onReady) = 0;
    virtual void ReportActivation() = 0;
};

}  // namespace Platform
