#pragma once

#include "engine/storage/Timestamps.h"

namespace MetaLayer::SupportLib {

/// The pass's named moments and once-a-day gates, in the same stored form as the game's own.
class TimeFromEventHelper : public Engine::Timestamps {};

}  // namespace MetaLayer::SupportLib
