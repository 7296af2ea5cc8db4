#pragma once

#include <string>
#include <utility>

#include "common/Json.h"

namespace Platform {

/// The named values of an analytics event. They keep their order and their types:
///
///     TrackEvent("Example", {{"level", 3}, {"time", 12.5f}, {"place", "Home"}});
class EventParameters {
public:
    EventParameters() = default;
    EventParameters(std::initializer_list<std::pair<std::string, Json>> entries);
    /// Anything but an object gives no parameters.
    static EventParameters FromJson(const Json& object);

    /// A new name goes to the end; a known one keeps its place.
    Json& operator[](const std::string& name) { return values[name]; }
    const Json& AsJson() const { return values; }

    /// Every value as its text; a boolean is "True" or "False".
    EventParameters AsTexts() const;
    /// The same, but numbers stay numbers.
    EventParameters AsTextsAndNumbers() const;

private:
    Json values = Json::object();
};

}  // namespace Platform
