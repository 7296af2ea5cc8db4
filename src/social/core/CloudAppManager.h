#pragma once

#include <optional>

#include "engine/core/RunStatics.h"
#include "engine/scene/Singleton.h"
#include "platform/cloud/Authentication.h"
#include "social/core/Answer.h"

namespace SocialServices {

using BoolEvent = Engine::Event<bool>;

/// The social layer's gate: no sign-in, document operation or function call starts before the cloud is ready.
class CloudAppManager final : public Engine::Singleton<CloudAppManager> {
public:
    /// Game seconds between two failed checks.
    static constexpr float RetryInitDelayTime = 60;

    static bool IsInitialized() { return isInitialized; }
    static const std::optional<Platform::CloudUser>& CurrentUser();
    static bool IsLoggedIn() { return CurrentUser().has_value(); }

    /// The latest report holds, whoever makes it.
    void OnCloudInitialized(bool success);
    /// Renames the signed-in user at the authentication service.
    void ChangeDisplayName(const std::string& newName, Done callback);

    // Each adds that client to this object, unless it has one.
    void OnAddLeaderboardManager();
    void OnAddGuildManager();
    void OnAddShareManager();
    void OnAddFriendManager();

    /// Checks the cloud from its start until it is ready.
    bool autoInit = true;
    BoolEvent CloudInitEvent;

private:
    void Start() override;
    Engine::Routine InitCloudApp();
    Engine::Routine OnChangeDisplayName(std::string newName, Done callback);

    static inline bool isInitialized = false;
    static inline const bool kept = Engine::RunStatics::Keep(isInitialized);
};

}  // namespace SocialServices
