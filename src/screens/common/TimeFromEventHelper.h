#pragma once

#include "engine/storage/Timestamps.h"

/// The timers of the game's economy: free coins, the offer cycle, the once-a-day popups and the rating prompt.
class TimeFromEventHelper : public Engine::Timestamps {};
