#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace AFramework::CloudService {

/// Tells the game who is signed in. In a scene, it has the cloud gate checked.
class CloudAuth final : public Engine::Component {
public:
    /// "" while nobody is.
    static std::string userID();

private:
    void Awake() override;
    /// Signing in is left to the social layer.
    static void SignInAnonymously() {}
};

}  // namespace AFramework::CloudService
