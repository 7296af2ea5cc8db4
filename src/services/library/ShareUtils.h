#pragma once

#include <map>
#include <optional>
#include <string>

namespace ShareUtils {

/// The link's query, still escaped. None for a link without a query, or with a part that has no "=".
std::optional<std::map<std::string, std::string>> GetParametersFromUrl(std::string_view url);

}  // namespace ShareUtils
