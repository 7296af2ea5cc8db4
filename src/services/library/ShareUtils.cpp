/*
 * Splits a link's query into names and values: "x?a=1&b=2#top" gives a = 1 and b = 2.
 */
#include "services/library/ShareUtils.h"

#include "engine/core/TextForms.h"

std::optional<std::map<std::string, std::string>> ShareUtils::GetParametersFromUrl(std::string_view url) {
    using namespace Engine::TextForms;
    // The fragment goes first, so that a "?" after the "#" does not count as a query.
    const std::string_view address = url.substr(0, url.find('#'));
    const std::size_t query = address.find('?');
    if (query == std::string_view::npos) return std::nullopt;

    std::map<std::string, std::string> parameters;
    for (const std::string& part : Split(address.substr(query), '&')) {
        const auto sides = Split(ReplaceAll(part, "?", ""), '=');
        if (sides.size() < 2) return std::nullopt;
        // A repeated name keeps its last value.
        parameters[sides[0]] = sides[1];
    }
    return parameters;
}
