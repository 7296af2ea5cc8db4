#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Knows the player as the ad-quality service does.
class AdQualityManager final : public Engine::Component {
public:
    static inline Engine::Handle<AdQualityManager> I;

    const std::string& UserPseudoID() const { return _userPseudoID; }

private:
    std::string _userPseudoID;
};
