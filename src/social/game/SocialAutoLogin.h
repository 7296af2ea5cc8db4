#pragma once

#include "engine/scene/Component.h"

namespace SocialServices::Demo::Advance {
class SocialLoginButtonManager;
}

/// Every few seconds of game time, has the account panel sign the player in if they need it.
class SocialAutoLogin final : public Engine::Component {
public:
    Engine::Handle<SocialServices::Demo::Advance::SocialLoginButtonManager> SLoginButtonManager;

private:
    void Update() override;

    float currentTime = 0;
};
