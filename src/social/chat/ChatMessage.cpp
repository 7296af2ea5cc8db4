/*
 * Converts a chat message to and from the fields of a stored document; both directions must spell
 * the five field names alike, or a written value would not be read back.
 */
#include "social/chat/ChatMessage.h"

#include "common/JsonRead.h"

namespace SocialServices::Chat {

ChatMessage ChatMessage::FromDocument(const std::string& id, const Json& fields) {
    ChatMessage message(JsonRead::String(fields, "Channel"), JsonRead::String(fields, "Uid"),
                        JsonRead::String(fields, "Message"));
    // The id comes from the document itself, which is why ToFields leaves it out.
    message.id = id;
    message.timestamp = JsonRead::Int64(fields, "Timestamp");
    message.expirationTimestamp = JsonRead::Int64(fields, "ExpirationTimestamp");
    return message;
}

Json ChatMessage::ToFields() const {
    return {{"Channel", channel},
            {"Uid", uid},
            {"Message", message},
            {"Timestamp", timestamp},
            {"ExpirationTimestamp", expirationTimestamp}};
}

}  // namespace SocialServices::Chat
