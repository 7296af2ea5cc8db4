#pragma once

#include <string>

#include "engine/core/RunStatics.h"
#include "engine/scene/Component.h"
#include "platform/messaging/PushService.h"

namespace AFramework::CloudService {

/// Registers for push messages once the cloud gate is open.
class CloudMessaging final : public Engine::Component {
public:
    /// The latest registration token.
    static inline std::string CloudMessagingToken;
    static inline const bool kept = Engine::RunStatics::Keep(CloudMessagingToken);
    static inline Engine::Event<const std::string&> OnTokenReceived;
    static inline Engine::Event<const Platform::PushMessage&> OnMessageReceived;

    /// Asks at most once per install, and only a system that names an API level which needs it, as "... API-33 ...".
    static void AskForNotificationPermission(const std::string& operatingSystem);

private:
    void Start() override;
    void Init();
};

}  // namespace AFramework::CloudService
