#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/Json.h"

namespace Platform {

struct CloudOptions {
    std::filesystem::path dataFolder;
    /// The address of an `oaken-cloud` server. When empty the backend runs inside the game, on the game's wall clock.
    std::string serverUrl;
    /// Fetched in place of the backend's remote values.
    std::optional<Json> remoteOverride;
    /// Every Pump first waits for the requests in flight, so that a run repeats exactly.
    bool isDeterministic = false;
};

}  // namespace Platform
