#pragma once

#include <vector>

#include "social/chat/ChatMessage.h"

namespace SocialServices::Chat {

enum class ChatType { Realtime = 0, CloudDocument = 1 };

/// The states of a connection, as a realtime service reports them.
enum class ChatState {
    Unknown = 0,
    Uninitialized = 1,
    ConnectingToNameServer = 2,
    ConnectedToNameServer = 3,
    Authenticating = 4,
    Authenticated = 5,
    DisconnectingFromNameServer = 6,
    ConnectingToFrontEnd = 7,
    ConnectedToFrontEnd = 8,
    DisconnectingFromFrontEnd = 9,
    QueuedComingFromFrontEnd = 10,
    Disconnecting = 11,
    Disconnected = 12,
};

const char* NameOf(ChatState state);

class IChatListener {
public:
    virtual void OnConnected() = 0;
    virtual void OnDisconnected() = 0;
    /// The channel's messages, newest first: all that are wanted, not only the new ones.
    virtual void OnGetPublicMessages(const std::string& channel, const std::vector<ChatMessage>& messages) = 0;
    virtual void OnGetPrivateMessage(const ChatMessage& message) = 0;
    virtual void OnListened(const std::vector<std::string>& channels, const std::vector<bool>& results) = 0;
    virtual void OnIgnored(const std::vector<std::string>& channels) = 0;
    virtual void OnUserListened(const std::string& channel, const std::string& user) = 0;
    virtual void OnUserIgnored(const std::string& channel, const std::string& user) = 0;
    virtual void OnStatusUpdate(const std::string& user, int status, bool gotMessage, const Json& message) = 0;
    virtual void OnChatStateChange(ChatState state) = 0;

protected:
    virtual ~IChatListener() = default;
};

/// A chat client. The listener is not owned; it must outlive the client's use of it.
class IChat {
public:
    virtual ~IChat() = default;

    virtual IChatListener* Listener() const = 0;
    virtual void SetListener(IChatListener* listener) = 0;
    virtual void Initialize(const Json& parameters) = 0;
    virtual bool IsInitialized() = 0;
    virtual void Connect() = 0;
    virtual bool IsConnected() = 0;
    virtual void Disconnect() = 0;
    virtual void ServiceUpdate() = 0;
    virtual void Listen(const std::vector<std::string>& channels, int limit) = 0;
    /// None stops every channel.
    virtual void StopListening(const std::optional<std::vector<std::string>>& channels) = 0;
    virtual bool IsListening(const std::string& channel) = 0;
    virtual void SendPublicMessage(const IChatMessage& message) = 0;
    virtual void SendPrivateMessage(const IChatMessage& message) = 0;
};

}  // namespace SocialServices::Chat
