#pragma once

#include <string>

#include "common/Json.h"

namespace Platform {

/// What a sandbox remembers across runs: a JSON object in "sandbox-<service>.json". It stands for the service's own
/// servers, so it outlasts the loss of the game's stored settings.
class StateFile {
public:
    /// A missing or damaged file reads as an empty object.
    explicit StateFile(std::string_view service);

    /// Null when it is missing.
    const Json& Get(std::string_view key) const;
    /// Writes the file. A failure is logged, and the value then lasts for this run only.
    void Set(const std::string& key, Json value);
    /// Writes the keys of an object together: a kill leaves all of them or none.
    void SetAll(const Json& values);

private:
    std::filesystem::path file;
    Json state = Json::object();
};

}  // namespace Platform
