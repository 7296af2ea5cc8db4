#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "common/Json.h"

namespace Platform {

/// A JSON-lines file in the data folder that cannot grow without end: when it is full it takes the place of
/// "<name>.1" and a new one begins. A line that cannot be written is dropped.
class Journal {
public:
    Journal(std::string_view name, std::uintmax_t maxBytes);

    /// Adds the time to the object.
    void Append(Json entry);

private:
    void Open();
    void TurnOver();

    std::filesystem::path file;
    std::uintmax_t maxBytes;
    std::uintmax_t bytes = 0;
    std::ofstream stream;
};

}  // namespace Platform
