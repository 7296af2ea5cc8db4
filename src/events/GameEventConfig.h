#pragma once

#include <concepts>

#include "events/DefaultEventConfig.h"

namespace PMQGameEvent {

/// The remote configuration's text under a key; empty when it has none.
std::string RemoteText(std::string_view key);

/// One entry of the remote event list.
struct GameEventData {
    /// The record under `key`; empty when it is missing or is no JSON object. It may still be invalid.
    template <std::derived_from<DefaultEventConfig> T>
    std::optional<T> FetchConfig() const {
        const Json fields = FetchFields();
        if (!fields.is_object()) return std::nullopt;
        T record;
        record.Read(fields);
        record.Key = key;
        return record;
    }

    std::string key;
    /// The Id of the event type that the record is for.
    std::string type;

private:
    Json FetchFields() const;
};

/// The remote event list.
struct GameEventConfig {
    /// Empty when the text is no JSON object.
    static std::optional<GameEventConfig> Parse(std::string_view text);

    std::vector<GameEventData> events;
};

}  // namespace PMQGameEvent
