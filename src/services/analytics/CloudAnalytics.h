#pragma once

#include "services/analytics/IAnalytic.h"

namespace AFramework::Analytics {

/// The client of the cloud's analytics. An event that comes before the cloud gate is open is dropped, not queued.
class CloudAnalytics final : public IAnalytic {
public:
    /// To this service alone. Adds "ip" to the parameters once the address is known.
    static void Track(const std::string& eventName, Parameters& parameters);
    static void Track(const std::string& eventName, const Parameters& parameters = {});
    /// To the service as they stand, without the address, for the reports that an ad network makes past this client.
    static void Send(const std::string& eventName, const Parameters& parameters);

    void Init(const std::vector<std::string>& args) override;
    using IAnalytic::TrackEvent;
    void TrackEvent(const std::string& eventName, Parameters& parameters) override { Track(eventName, parameters); }

private:
    void OnCloudReady();

    std::string mUDID;
};

}  // namespace AFramework::Analytics
