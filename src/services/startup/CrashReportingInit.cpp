/*
 * Runs its own cloud readiness check and, on success, activates crash reports and then push
 * logging. A failed check is logged and starts neither.
 */
#include "services/startup/CrashReportingInit.h"

#include "platform/cloud/CloudConnection.h"
#include "platform/crashes/CrashReportService.h"
#include "platform/messaging/PushService.h"

using namespace Engine;
using namespace Platform;

void CrashReportingInit::Start() {
    CloudConnection::Instance().CheckReadiness().ContinueWith(WhileAlive([this](const Task<>& check) {
        if (check.Succeeded()) return Activate();
        Log::Error("Could not resolve all cloud dependencies: {}", check.Error().what());
    }));
}

void CrashReportingInit::Activate() {
    if (auto* reports = CrashReportService::Installed()) reports->Activate();
    auto* push = PushService::Installed();
    // Crash reporting is already on here, so a device without push still gets it.
    if (!push) return;
    Listen(push->tokenReceived, [](const std::string&) { Log::Info("Received a registration token"); });
    Listen(push->messageReceived,
           [](const PushMessage& message) { Log::Info("Received a new message from: {}", message.sender); });
    // Registered last, so that both listeners are in place for the first token.
    push->Register();
}
