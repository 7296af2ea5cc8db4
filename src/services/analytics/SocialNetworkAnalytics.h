#pragma once

#include "services/analytics/IAnalytic.h"

namespace AFramework::Analytics {

/// The social network hears of each launch and each return to the app, and of no event.
class SocialNetworkAnalytics final : public IAnalytic {
public:
    void Init(const std::vector<std::string>& args) override;
    using IAnalytic::TrackEvent;
    void TrackEvent(const std::string&, Parameters&) override {}
    void ApplicationOnPause(bool paused) override;
};

}  // namespace AFramework::Analytics
