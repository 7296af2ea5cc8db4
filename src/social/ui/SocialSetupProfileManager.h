#pragma once

#include "engine/scene/Component.h"
#include "social/core/Answer.h"

namespace SocialServices::Demo::Advance {

/// Asks the player for a name and a country.
class SocialSetupProfileManager final : public Engine::Component {
public:
    static bool NeedToSetProfile();
    /// In a scene without the popup it answers false, and then throws.
    static void DetectAndSetCountryIfExist(Done callback);
};

}  // namespace SocialServices::Demo::Advance
