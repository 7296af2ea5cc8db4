#include "services/analytics/IPDetector.h"

#include "engine/core/RunStatics.h"
#include "engine/core/TextForms.h"
#include "engine/resources/Assets.h"
#include "engine/storage/Settings.h"
#include "engine/system/IpAddress.h"
#include "platform/cloud/CloudConnection.h"

using namespace Engine;
using Platform::CloudConnection;

namespace {

constexpr char storedKey[] = "current_ip";
const bool registered = RunStatics::Register([] { IPDetector::SetInstance({}); });

}  // namespace

IPDetector& IPDetector::Instance() {
    static IPDetector instance;
    return instance;
}

void IPDetector::RequestIP(Component& component) {
    if (CloudConnection::Exists()) component.StartRoutine(LookUp());
}

Routine IPDetector::LookUp() {
    // With no host set, our own backend answers.
    const std::string endpoint = Assets::SettingText("ipLookup.host") + "/json";
    const std::string key = TextForms::EscapeUrl(Assets::SettingText("ipLookup.key"));
    const auto request = CloudConnection::Instance().Web().Get(endpoint + "?key=" + key);
    co_await Finished(request);

    if (request.Succeeded()) {
        Log::Info("{}:\nReceived: {}", endpoint, request.Result().body);
        OnReply(request.Result().body);
    } else {
        Log::Error("{}: {}", endpoint, request.Error().what());
        ipAddress = GetIPAddressFromPlayerData();
        Log::Info("Get IP from player data: {}", ipAddress);
    }
    Log::Info("IP address: {}", ipAddress);
}

void IPDetector::OnReply(const std::string& text) {
    ipAddress = JsonRead::String(JsonRead::Parse(text).value_or(nullptr), "query");
    if (!IsIPAddress()) {
        ipAddress = GetIPAddressFromPlayerData();
        Log::Info("IP get from API not correct. Get IP from player data: {}", ipAddress);
    } else if (ipAddress != GetIPAddressFromPlayerData()) {
        SetIPAddressToPlayerData(ipAddress);
        Log::Info("Set ip {} to player data", ipAddress);
    }
}

std::string IPDetector::GetIPAddress() const {
    Log::Info("GetIPAddress");
    return IsIPAddress() ? ipAddress : "";
}

bool IPDetector::IsIPAddress() const {
    const auto version = IpVersionOf(ipAddress);
    if (version) Log::Info("we have IPv{}", *version);
    return version.has_value();
}

void IPDetector::SetIPAddressToPlayerData(const std::string& ip) {
    Settings::SetString(storedKey, ip);
}

std::string IPDetector::GetIPAddressFromPlayerData() {
    return Settings::GetString(storedKey);
}
