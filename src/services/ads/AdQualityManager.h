#pragma once

#include "engine/scene/Component.h"
#include "platform/ads/MediationNetwork.h"

/// Knows the player as the ad network does, so that a complaint about an ad can be traced.
class AdQualityManager final : public Engine::Component {
public:
    static inline Engine::Handle<AdQualityManager> I;

    /// Empty on a device without an ad network.
    const std::string& UserPseudoID() const { return _userPseudoID; }

private:
    void Awake() override {
        I = this;
        if (const auto* network = Platform::MediationNetwork::Installed()) _userPseudoID = network->UserPseudoId();
    }

    std::string _userPseudoID;
};
