#pragma once

#include "engine/scene/Component.h"

namespace SocialServices::Demo::Advance {

/// Shows the social layer's questions below its own object.
class SocialConfirmManager : public Engine::Component {
public:
    /// The host is told true before a dialog shows, and false once it is answered.
    void Setup(std::function<void(bool)> host) { showHost = std::move(host); }

private:
    std::function<void(bool)> showHost;
};

}  // namespace SocialServices::Demo::Advance
