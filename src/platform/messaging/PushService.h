#pragma once

#include <string>

#include "engine/core/Event.h"
#include "platform/Service.h"

namespace Platform {

struct PushMessage {
    std::string sender;
    std::string text;
};

/// Messages that the cloud sends to this install, which it knows by a token.
class PushService : public Service<PushService> {
public:
    /// Call it after subscribing: the token arrives on a later frame.
    virtual void Register() = 0;

    Engine::Event<const std::string&> tokenReceived;
    Engine::Event<const PushMessage&> messageReceived;
};

}  // namespace Platform
