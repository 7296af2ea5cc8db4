#pragma once

#include "engine/Engine.h"
#include "engine/ui/InputField.h"
#include "social/chat/ChatManager.h"
#include "social/demo/basic/SocialGuildDemo.h"

namespace SocialServices::Demo::Basic {

/// A chat page: it talks on the channel of the player's guild. The two pages differ in their client and in how
/// they take a delivery of messages.
class ChatDemo : public Engine::Component, public GuildLog, public Chat::IChatListener {
public:
    /// None without a user document or a guild.
    static std::string GuildId();
    static bool HasGuild() { return !GuildId().empty(); }

    void Connect();
    void Disconnect();
    void SendPublicMessage();
    void SendPrivateMessage(const std::string& uid);
    void RefreshChatMessages(Engine::Object& item, const Chat::IChatMessage& message);
    void UpdateState(Chat::ChatState state);

    void OnConnected() override;
    void OnDisconnected() override {}
    void OnGetPublicMessages(const std::string& channel, const std::vector<Chat::ChatMessage>& messages) override;
    void OnGetPrivateMessage(const Chat::ChatMessage&) override {}
    void OnListened(const std::vector<std::string>&, const std::vector<bool>&) override {}
    void OnIgnored(const std::vector<std::string>&) override {}
    void OnUserListened(const std::string&, const std::string&) override {}
    void OnUserIgnored(const std::string&, const std::string&) override {}
    void OnStatusUpdate(const std::string&, int, bool, const Json&) override {}
    void OnChatStateChange(Chat::ChatState state) override { UpdateState(state); }
    void OnLoadGuildMembers(bool isFaulted, const Guild::Error& exception, const Json& result) override;

    Engine::Handle<Chat::ChatManager> manager;
    Engine::Handle<Engine::InputField> sendMessageText;
    /// A row has "Message", "Timestamp" and the button "Donate".
    Engine::Template chatItem;
    Engine::Handle<Engine::Object> chatListContent;
    Engine::Handle<Engine::Button> connectButton, disconnectButton, sendButton;

protected:
    /// `connectionLine` is logged on connecting; `replacesRows`: each delivery is the whole channel.
    ChatDemo(std::string connectionLine, bool replacesRows)
        : connectionLine(std::move(connectionLine)), replacesRows(replacesRows) {}

private:
    static constexpr int shownMessages = 100;

    void Start() override;
    void OnDestroy() override;
    Engine::Routine LoadMembersWhenReady();

    std::string connectionLine;
    bool replacesRows = false;
    Chat::IChat* _chat = nullptr;
    Json _members = Json::array();
};

class CloudDocumentChatDemo final : public ChatDemo {
public:
    CloudDocumentChatDemo() : ChatDemo("Connected to the document chat.", true) {}

    Engine::Handle<Engine::Button> donateButton;
};

class RealtimeChatDemo final : public ChatDemo {
public:
    RealtimeChatDemo() : ChatDemo("", false) {}
};

/// Switches between the two chat pages.
class SocialChatDemo final : public Engine::Component {
public:
    void ChangeChatType(int newType);
    void OnRealtimeClicked() { ChangeChatType(int(Chat::ChatType::Realtime)); }
    void OnCloudDocumentClicked() { ChangeChatType(int(Chat::ChatType::CloudDocument)); }

    Engine::Handle<Engine::Object> _realtimeChatWindow, _cloudDocumentChatWindow;
    Engine::Handle<Engine::Button> _realtimeChatButton, _cloudDocumentChatButton;

private:
    void Start() override { ChangeChatType(int(Chat::ChatType::Realtime)); }
};

}  // namespace SocialServices::Demo::Basic
