#pragma once

#include <string>

#include "services/framework/SceneSingleton.h"

namespace AFramework::Analytics {

/// The one entry point for analytics events. With no client attached, an event goes nowhere.
class TrackingManager : public SceneSingleton<TrackingManager> {
public:
    void TrackEvent(const std::string& /*eventName*/) {}
};

}  // namespace AFramework::Analytics
