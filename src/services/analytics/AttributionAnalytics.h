#pragma once

#include "services/analytics/IAnalytic.h"

namespace AFramework::Analytics {

/// The client of the install-attribution service, which gets every value as text.
class AttributionAnalytics final : public IAnalytic {
public:
    /// To this service alone.
    static void Track(const std::string& eventName, const Parameters& parameters = {});

    /// The service reads its own keys, so the arguments are not looked at.
    void Init(const std::vector<std::string>&) override { InitSuccess = true; }
    using IAnalytic::TrackEvent;
    void TrackEvent(const std::string& eventName, Parameters& parameters) override { Track(eventName, parameters); }

    /// The service's id of this install; empty before Init.
    std::string AttributionId() const;
};

}  // namespace AFramework::Analytics
