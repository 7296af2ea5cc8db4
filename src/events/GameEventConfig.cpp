/*
 * Turns remote configuration text into the event list and into the JSON of single records;
 * unreadable text ends as null JSON or an empty optional.
 */
#include "events/GameEventConfig.h"

#include "common/JsonRead.h"
#include "platform/cloud/CloudConnection.h"

namespace PMQGameEvent {

std::string RemoteText(std::string_view key) {
    using Platform::CloudConnection;
    return CloudConnection::Exists() ? CloudConnection::Instance().Remote().GetString(key) : "";
}

Json GameEventData::FetchFields() const {
    // Null is no JSON object, so FetchConfig gives no record for an entry that lacks its key or
    // type.
    if (key.empty() || type.empty()) return nullptr;
    return JsonRead::Parse(RemoteText(key)).value_or(nullptr);
}

std::optional<GameEventConfig> GameEventConfig::Parse(std::string_view text) {
    const auto list = JsonRead::Parse(text);
    if (!list || !list->is_object()) return std::nullopt;
    GameEventConfig config;
    for (const Json& entry : JsonRead::Array(*list, "events"))
        config.events.push_back({JsonRead::String(entry, "key"), JsonRead::String(entry, "type")});
    return config;
}

}  // namespace PMQGameEvent
