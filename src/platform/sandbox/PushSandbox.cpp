/*
 * Answers a registration through Replies with a token made by SandboxId, provided that the answer
 * succeeds and the device is online when it arrives.
 */
#include "platform/sandbox/PushSandbox.h"

#include <utility>

#include "engine/system/Device.h"
#include "platform/sandbox/Outcomes.h"
#include "platform/sandbox/SandboxId.h"

namespace Platform {

void PushSandbox::Register() {
    static constexpr char service[] = "messaging";
    // Calls made while an answer is pending are ignored.
    if (std::exchange(isRegistering, true)) return;
    replies.Answer(service, [this](bool succeeded) {
        isRegistering = false;
        if (!succeeded || !Engine::Device::IsOnline()) return;
        tokenReceived.Raise(SandboxId(service));
        if (Outcomes::Is(service, "message")) messageReceived.Raise({"sandbox", "The toys miss you!"});
    });
}

}  // namespace Platform
