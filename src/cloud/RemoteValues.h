#pragma once

#include <filesystem>

#include "common/Json.h"

namespace Cloud {

/// A remote value is a text. So that a file stays readable, any other JSON value stands for its compact text.
/// Throws unless `values` is an object.
Json AsRemoteValues(Json values);

/// Throws when the file is missing or is not a JSON object.
Json ReadRemoteValues(const std::filesystem::path& file);

}  // namespace Cloud
