/*
 * Waits for the cloud gate, then forwards push tokens and messages to static events and, last,
 * considers the notification permission. The permission step runs even on a device without a push
 * service.
 */
#include "services/startup/CloudMessaging.h"

#include "engine/core/Log.h"
#include "engine/core/TextForms.h"
#include "engine/storage/Settings.h"
#include "engine/system/Device.h"
#include "services/framework/CloudInstance.h"

using namespace Engine;

namespace AFramework::CloudService {
namespace {

// Also the name under which the request is remembered, so renaming it would make existing installs
// ask again.
constexpr char requestedKey[] = "POST_NOTIFICATIONS_requested";
constexpr int firstLevelThatAsks = 33;

std::optional<int> ApiLevel(const std::string& operatingSystem) {
    constexpr std::size_t levelLength = 3;
    // The first dash counts: in "... API-33 ..." the three characters after it are "33 ", which
    // gives 33. Text without a dash has no level.
    const std::size_t dash = operatingSystem.find('-');
    if (dash == std::string::npos) return std::nullopt;
    return TextForms::ParseInt(operatingSystem.substr(dash + 1, levelLength), TextForms::Parsing::Lenient);
}

}  // namespace

void CloudMessaging::Start() {
    CloudInstance::ChecAndTryInit(WhileAlive([this] { Init(); }));
}

void CloudMessaging::Init() {
    if (auto* push = Platform::PushService::Installed()) {
        Listen(push->tokenReceived, [](const std::string& token) {
            // Stored before the event is raised, so that a listener reading the static token finds
            // the new one.
            CloudMessagingToken = token;
            OnTokenReceived.Raise(token);
        });
        Listen(push->messageReceived, [](const Platform::PushMessage& message) { OnMessageReceived.Raise(message); });
        push->Register();
    }
    AskForNotificationPermission(Device::OperatingSystem());
}

void CloudMessaging::AskForNotificationPermission(const std::string& operatingSystem) {
    const int requested = Settings::GetInt(requestedKey);
    Log::Info("{}: {}", requestedKey, requested);
    const auto level = ApiLevel(operatingSystem);
    if (requested != 0 || !level) return;

    Log::Info("API level: {}", *level);
    if (*level < firstLevelThatAsks) return;
    Log::Info("API level {} or later asks for the notification permission", firstLevelThatAsks);
    if (Device::HasNotificationPermission()) return;
    Log::Info("Requesting the notification permission");
    Device::RequestNotificationPermission();
    // Set only after a real request. A device below level 33 stays unmarked and can still be asked
    // after a system upgrade.
    Settings::SetInt(requestedKey, 1);
}

}  // namespace AFramework::CloudService
