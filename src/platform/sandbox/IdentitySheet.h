#pragma once

#include "platform/identity/IdentityProvider.h"

namespace Platform {

/// Asks for a name and a password until the backend accepts them, cannot be reached, or the player gives up.
void ShowIdentitySheet(std::function<void(const LoginResult&)> onClosed);

}  // namespace Platform
