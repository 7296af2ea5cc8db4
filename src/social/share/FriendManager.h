#pragma once

#include "engine/scene/Singleton.h"

namespace SocialServices {

/// The client for the player's friends.
class FriendManager final : public Engine::Singleton<FriendManager> {};

}  // namespace SocialServices
