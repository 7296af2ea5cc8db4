#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/EventParameters.h"

namespace AFramework::Analytics {

using Parameters = Platform::EventParameters;

/// The client of one analytics service. It must not fail on any parameter value: the next client would miss the event.
/// Its service may answer after it is gone, so it is owned by a shared pointer.
class IAnalytic : public std::enable_shared_from_this<IAnalytic> {
public:
    virtual ~IAnalytic() = default;

    virtual void Init(const std::vector<std::string>& args) = 0;
    /// May add to the parameters.
    virtual void TrackEvent(const std::string& eventName, Parameters& parameters) = 0;
    void TrackEvent(const std::string& eventName) {
        Parameters none;
        TrackEvent(eventName, none);
    }
    virtual void ApplicationOnPause(bool /*paused*/) {}

    bool InitSuccess = false;
};

}  // namespace AFramework::Analytics
