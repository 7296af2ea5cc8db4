#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// The id under which a sandbox service knows this install: the same in every run, and no clue to the device's own.
std::string SandboxId(std::string_view service);

}  // namespace Platform
