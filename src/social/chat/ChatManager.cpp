/*
 * Creates the chat client that the scene's setting names as the component wakes; an unknown value
 * is logged and leaves the client null, which the header's calls test for.
 */
#include "social/chat/ChatManager.h"

#include "social/chat/CloudDocumentChat.h"
#include "social/core/Logger.h"

namespace SocialServices::Chat {

void ChatManager::Awake() {
    switch (_chatType) {
        case ChatType::Realtime: client = std::make_unique<RealtimeChat>(); break;
        case ChatType::CloudDocument: client = std::make_unique<CloudDocumentChat>(); break;
        default: Logger::LogError("Chat type not exist");
    }
}

}  // namespace SocialServices::Chat
