#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/Json.h"

namespace SocialServices::GUI::JSONCommon {

/// An object with these members in this order; of two with one key, the later gives the value.
template <class Value>
Json CreateNode(const std::vector<std::pair<std::string, Value>>& members) {
    Json node = Json::object();
    for (const auto& [key, value] : members) node[key] = value;
    return node;
}

}  // namespace SocialServices::GUI::JSONCommon
