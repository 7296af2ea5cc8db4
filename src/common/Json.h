#pragma once

#include <nlohmann/json.hpp>

/// Keys keep the order in which they were added: several stored forms depend on it.
using Json = nlohmann::ordered_json;
