#pragma once

#include "platform/messaging/PushService.h"
#include "platform/sandbox/Replies.h"

namespace Platform {

/// Hands out a token. Set to "message", it follows that with a greeting.
class PushSandbox final : public PushService {
public:
    void Register() override;

private:
    Replies replies;
    bool isRegistering = false;
};

}  // namespace Platform
