#pragma once

#include "engine/scene/Singleton.h"

namespace SocialServices {

/// The client for the cloud's guilds.
class GuildManager final : public Engine::Singleton<GuildManager> {};

}  // namespace SocialServices
