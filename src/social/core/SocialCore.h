#pragma once

#include "engine/scene/Object.h"

namespace SocialServices {

/// Gives the object all that a scene needs for signing in and reaching the cloud: the logger, the gate, the document
/// and function clients, the user's document, the sign-in controller and the provider that works.
void AddSocialCore(Engine::Object& object);

}  // namespace SocialServices
