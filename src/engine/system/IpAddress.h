#pragma once

#include <optional>
#include <string>

namespace Engine {

/// 4 or 6; empty when the text is not an internet address.
std::optional<int> IpVersionOf(const std::string& text);

}  // namespace Engine
