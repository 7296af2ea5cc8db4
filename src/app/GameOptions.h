#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/system/Device.h"

namespace CLI {
class App;
}

/// How a run is set up, in a window or by the driver.
struct GameOptions {
    /// Empty: the usual one.
    std::filesystem::path dataFolder;
    /// Empty: the built-in cloud.
    std::string cloudUrl;
    std::string firstScene = "Loading";
    Engine::Device::Facts device;
    std::uint64_t seed = 1;
    std::optional<glm::ivec2> size;
    bool audible = false;
    /// Each frame first waits for the requests in flight.
    bool repeatable = false;

    /// Has `commandLine` fill in these options when it is parsed.
    void AddTo(CLI::App& commandLine);
};
