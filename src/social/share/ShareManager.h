#pragma once

#include "engine/scene/Singleton.h"

namespace SocialServices {

/// The client for sharing.
class ShareManager final : public Engine::Singleton<ShareManager> {};

}  // namespace SocialServices
