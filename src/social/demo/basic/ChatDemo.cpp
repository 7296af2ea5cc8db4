/*
 * Runs a chat page on the channel of the player's guild and the switch between the two kinds of
 * page. Start takes the client from the manager, registers the page as its listener and
 * initializes it; from then on the client's callbacks drive the buttons and the message rows. The
 * guild's member list is loaded separately and gives the names shown beside messages. Its
 * constructor's two settings let the same code serve a client that resends the whole channel and
 * one that delivers only what is new.
 */
#include "social/demo/basic/ChatDemo.h"

#include "social/core/CloudAppManager.h"
#include "social/core/Logger.h"
#include "social/core/UserManager.h"
#include "social/ui/RowParts.h"

namespace SocialServices::Demo::Basic {

using namespace Engine;
using namespace SocialServices::Chat;

namespace {

// An empty text counts as blank too, since nothing but a space is looked for; tabs and line breaks
// count as content.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

std::string ChatDemo::GuildId() {
    return UserManager::HasDocument() ? JsonRead::AsString(UserManager::Field(UserField::guild)).value_or("") : "";
}

void ChatDemo::Start() {
    // Comes before the client is fetched, so the buttons are in a defined state even if there is
    // no client.
    UpdateState(ChatState::Uninitialized);
    _chat = manager->Client();
    if (!_chat) return;
    // The listener is set before Initialize, so that state changes during initialization already
    // reach the page.
    _chat->SetListener(this);
    _chat->Initialize(nullptr);
    StartRoutine(LoadMembersWhenReady());
}

void ChatDemo::OnDestroy() {
    // Withdraws only its own registration: if another listener has taken the client since, that
    // one must stay.
    if (manager && _chat && _chat->Listener() == this) _chat->SetListener(nullptr);
}

Routine ChatDemo::LoadMembersWhenReady() {
    // The guild id comes from the user document, so the load waits for the cloud instead of
    // running in Start.
    co_await Until([] { return CloudAppManager::IsInitialized(); });
    GuildManager::I()->LoadMembers(GuildId(), -1, this);
}

void ChatDemo::Connect() {
    if (_chat) _chat->Connect();
}

void ChatDemo::Disconnect() {
    if (_chat) _chat->Disconnect();
}

void ChatDemo::SendPublicMessage() {
    if (!HasGuild()) return Logger::Log("User has no guild.");
    if (!_chat || sendMessageText->Value().empty()) return;
    _chat->SendPublicMessage(ChatMessage(GuildId(), "", sendMessageText->Value()));
    // Clearing the field after sending keeps a second tap from sending the same text again, as an
    // empty field is refused above.
    sendMessageText->SetValue("");
}

void ChatDemo::SendPrivateMessage(const std::string& uid) {
    if (!_chat || IsBlank(sendMessageText->Value())) return;
    ChatMessage message;
    message.SetUid(uid);
    message.SetMessage(sendMessageText->Value());
    _chat->SendPrivateMessage(message);
    sendMessageText->SetValue("");
}

void ChatDemo::OnConnected() {
    if (!connectionLine.empty()) Logger::Log(connectionLine);
    if (!HasGuild()) return Logger::Log("User has no guild.");
    // The members may have changed since the page started, and their names go beside their messages.
    GuildManager::I()->LoadMembers(GuildId(), -1, this);
    // The guild's id doubles as the channel's name, and up to shownMessages earlier messages are
    // asked for.
    _chat->Listen({GuildId()}, shownMessages);
}

void ChatDemo::OnGetPublicMessages(const std::string&, const std::vector<ChatMessage>& messages) {
    // If a client resends the whole channel, three messages followed by a delivery of four must
    // show four rows; without clearing there would be seven. The other client's deliveries are
    // appended.
    if (replacesRows) chatListContent->DestroyChildren();
    for (const ChatMessage& message : messages) RefreshChatMessages(chatItem.Instantiate(chatListContent), message);
}

void ChatDemo::OnLoadGuildMembers(bool isFaulted, const Guild::Error& exception, const Json& result) {
    Note("OnLoadGuildMembers Success: ", isFaulted, exception);
    // A failed load keeps the earlier members, so names already known go on being used.
    if (!isFaulted) _members = Members(result);
}

void ChatDemo::RefreshChatMessages(Object& item, const IChatMessage& message) {
    // The sender's id stands in until a member with that id and a display name is found. Rows made
    // before the members arrive keep the id, as they are not rewritten.
    std::string name = message.Uid();
    for (const Json& member : _members) {
        if (JsonRead::String(member, UserField::userId) != message.Uid()) continue;
        if (member.contains(UserField::displayName)) name = JsonRead::String(member, UserField::displayName);
        break;
    }
    PartOf<Text>(item, "Message").text = fmt::format("{}: {}", name, message.Message());
    PartOf<Object>(item, "Donate").SetActive(false);
    PartOf<Text>(item, "Timestamp").text = fmt::format("{}", message.Timestamp());
}

void ChatDemo::UpdateState(ChatState state) {
    Logger::Log(NameOf(state));
    const int number = int(state);
    // Numbers outside the known range are logged but leave the buttons as they were.
    if (number < int(ChatState::Uninitialized) || number > int(ChatState::Disconnected)) return;
    // Connecting and disconnecting exclude each other, and in states between the two neither is
    // possible. Sending needs the front end: on the name server alone the player can disconnect
    // but not yet send.
    const bool canConnect = state == ChatState::Uninitialized || state == ChatState::Disconnected;
    const bool isConnected = state == ChatState::ConnectedToNameServer || state == ChatState::ConnectedToFrontEnd;
    if (connectButton) connectButton->interactable = canConnect;
    if (disconnectButton) disconnectButton->interactable = isConnected;
    if (sendButton) sendButton->interactable = state == ChatState::ConnectedToFrontEnd;
}

void SocialChatDemo::ChangeChatType(int newType) {
    // The type arrives as a plain number, so anything but the two known values is ignored and the
    // current page stays.
    if (newType != int(ChatType::Realtime) && newType != int(ChatType::CloudDocument)) return;
    const bool realtime = newType == int(ChatType::Realtime);
    _realtimeChatWindow->SetActive(realtime);
    _cloudDocumentChatWindow->SetActive(!realtime);
    // The button of the open page is disabled, so only the other page can be chosen.
    _realtimeChatButton->interactable = !realtime;
    _cloudDocumentChatButton->interactable = realtime;
    MarkChosen(*_realtimeChatButton, realtime);
    MarkChosen(*_cloudDocumentChatButton, !realtime);
}

}  // namespace SocialServices::Demo::Basic
