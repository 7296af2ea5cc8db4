/*
 * Turns chat calls into document queries and writes, and turns query snapshots back into messages
 * for the listener. Initialize creates the subscription map, Listen stores a live query in it
 * under each channel's name, and erasing an entry ends that query. The map is the record of what
 * is being listened to, so both a requested stop and a query that ends by itself go through it.
 * The realtime client below opens no connection; its handlers translate a service's reports into
 * calls on the same listener interface.
 */
#include "social/chat/CloudDocumentChat.h"

#include "social/core/CloudAppManager.h"
#include "social/core/CloudDocumentManager.h"
#include "social/core/Collection.h"
#include "social/core/Logger.h"
#include "social/core/UserManager.h"
#include "social/signin/LoginManager.h"
#include "social/signin/Utils.h"

namespace SocialServices::Chat {

// The table is indexed by the enum's value, so its order must match ChatState: Disconnected is 12
// and stands last of 13 names. A value outside the table, even a negative one, which becomes a
// huge index, gives "Unknown".
const char* NameOf(ChatState state) {
    constexpr const char* names[] = {"Unknown",
                                     "Uninitialized",
                                     "ConnectingToNameServer",
                                     "ConnectedToNameServer",
                                     "Authenticating",
                                     "Authenticated",
                                     "DisconnectingFromNameServer",
                                     "ConnectingToFrontEnd",
                                     "ConnectedToFrontEnd",
                                     "DisconnectingFromFrontEnd",
                                     "QueuedComingFromFrontEnd",
                                     "Disconnecting",
                                     "Disconnected"};
    const auto index = static_cast<std::size_t>(state);
    return index < std::size(names) ? names[index] : "Unknown";
}

void CloudDocumentChat::Initialize(const Json&) {
    if (_listeners) StopListening(std::nullopt);
    // A present map, even an empty one, is the sign that Initialize has run; IsInitialized and
    // StopListening test for it.
    _listeners.emplace();
}

// Every false answer also writes to the log, so polling this, or IsListening, before the chat is
// ready fills the log.
bool CloudDocumentChat::IsInitialized() {
    if (CloudAppManager::IsInitialized() && CloudAppManager::IsLoggedIn() && _listeners) return true;
    Logger::Log("CloudDocumentChat: initialise the document chat first.");
    return false;
}

bool CloudDocumentChat::IsConnected() {
    return CloudAppManager::IsInitialized() && CloudAppManager::IsLoggedIn();
}

// There is no connection to open, so success is reported inside the call, the state change first.
// Set the listener beforehand, as without one the call does nothing.
void CloudDocumentChat::Connect() {
    if (!listener) return;
    listener->OnChatStateChange(ChatState::ConnectedToFrontEnd);
    listener->OnConnected();
}

void CloudDocumentChat::Disconnect() {
    // Stopping comes first, so the listener hears OnIgnored for its channels before it hears of
    // the disconnection. The map stays present, so Listen can be used again without another
    // Initialize.
    StopListening(std::nullopt);
    if (listener) {
        listener->OnChatStateChange(ChatState::Disconnected);
        listener->OnDisconnected();
    }
    Logger::Log("CloudDocumentChat disconnected.");
}

void CloudDocumentChat::Listen(const std::vector<std::string>& channels, int limit) {
    if (!IsInitialized()) return;
    // Drops older queries on the same channels, so that a new limit replaces the old one. The
    // listener therefore gets OnIgnored for all the requested channels, even those not listened to
    // before, and OnListened afterwards.
    StopListening(channels);
    std::vector<bool> results;
    for (const std::string& channel : channels) {
        // Sorting newest first before the limit makes it keep the latest messages: with a limit of
        // 20 and 50 messages stored, the newest 20 arrive.
        const CloudDocumentManager::Steps steps = {
            {CloudQueryMethod::EQUAL, Json::array({"Channel", channel})},
            {CloudQueryMethod::ORDER_DESCENDING, "Timestamp"},
            {CloudQueryMethod::LIMIT, limit},
        };
        // The channel is captured by copy because the handler outlives this call and the caller's
        // list. The listener is looked up at each delivery, so one set later receives the
        // snapshots from then on.
        const auto onSnapshot = [this, channel](const std::vector<Platform::Document>& documents) {
            Logger::Log("Listening ChatData (" + channel + ")...");
            if (!listener) return;
            std::vector<ChatMessage> messages;
            for (const Platform::Document& document : documents)
                messages.push_back(ChatMessage::FromDocument(document.id, document.fields));
            listener->OnGetPublicMessages(channel, messages);
        };
        (*_listeners)[channel] = CloudDocumentManager::I()->ListenData(Collection::USER_CHAT, steps, onSnapshot,
                                                                       [this, channel] { Forget(channel); });
        // True means that the query was started, not that the server accepted it; a later refusal
        // arrives through Forget as OnIgnored.
        results.push_back(true);
    }
    if (listener) listener->OnListened(channels, results);
}

void CloudDocumentChat::StopListening(const std::optional<std::vector<std::string>>& channels) {
    // Initialize is all it needs: a sign-out leaves queries to stop. Without it, IsInitialized says so in the log.
    if (!_listeners) {
        IsInitialized();
        return;
    }
    if (channels) {
        // Erasing an entry destroys its subscription, which ends the query. A channel without an
        // entry is passed over, yet OnIgnored still names it.
        for (const std::string& channel : *channels) _listeners->erase(channel);
        if (listener) listener->OnIgnored(*channels);
        return;
    }
    // The names are copied out first, because clearing the map destroys its keys. With nothing
    // listened to, OnIgnored gets an empty list.
    std::vector<std::string> stopped;
    for (const auto& entry : *_listeners) stopped.push_back(entry.first);
    _listeners->clear();
    if (listener) listener->OnIgnored(stopped);
}

bool CloudDocumentChat::IsListening(const std::string& channel) {
    return IsInitialized() && _listeners->contains(channel);
}

// Builds a fresh message rather than storing the given one: only channel and text are taken over.
// The sender is the signed-in user and the times are set here, so a message sent at 1000 expires
// at 260200. CreateData does the readiness check, and no callback is passed.
void CloudDocumentChat::SendPublicMessage(const IChatMessage& message) {
    ChatMessage sent(message.Channel(), LoginManager::UserId(), message.Message());
    sent.SetTimestamp(Utils::CurrentTime());
    sent.SetExpirationTimestamp(sent.Timestamp() + ChatMessage::lifetime);
    CloudDocumentManager::I()->CreateData(Collection::USER_CHAT, sent.ToFields());
}

// Runs when a query ends by itself. If the entry is already gone, erase returns 0 and the listener
// is not told a second time.
void CloudDocumentChat::Forget(const std::string& channel) {
    if (!_listeners || !_listeners->erase(channel)) return;
    if (listener) listener->OnIgnored({channel});
}

// The other operations call this for its log line, and IsListening returns its false as the
// answer.
bool RealtimeChat::IsInitialized() {
    Logger::Log("RealtimeChat: enable the realtime chat in the developers' tools first.");
    return false;
}

// The sign-in test affects only the log: it needs a login, a user id that is not empty and a user
// document, and reports an error if one is absent.
void RealtimeChat::Connect() {
    IsInitialized();
    Logger::Log("RealtimeChat: connect.");
    if (!LoginManager::IsLoggedIn() || LoginManager::UserId().empty() || !UserManager::HasDocument())
        Logger::LogError("RealtimeChat: sign in to the cloud first.");
}

namespace {

// A payload that cannot be read as text becomes an empty string, so the message is still
// delivered.
std::string TextOf(const Json& message) {
    return JsonRead::AsString(message).value_or("");
}

}  // namespace

void RealtimeChat::OnConnected() {
    if (listener) listener->OnConnected();
}

void RealtimeChat::OnDisconnected() {
    if (listener) listener->OnDisconnected();
}

// The senders' list sets the count: with 3 senders and 2 messages the third text is empty, and
// surplus messages are ignored.
void RealtimeChat::OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                                 const std::vector<Json>& messages) {
    if (!listener) return;
    std::vector<ChatMessage> received;
    for (std::size_t i = 0; i < senders.size(); ++i) {
        ChatMessage& message =
            received.emplace_back(channel, senders[i], i < messages.size() ? TextOf(messages[i]) : "");
        // The reports carry no time, so the moment of arrival is used. The expiration stays 0.
        message.SetTimestamp(Utils::CurrentTime());
    }
    listener->OnGetPublicMessages(channel, received);
}

// Unlike the public messages above, this one gets no arrival time; both times stay 0.
void RealtimeChat::OnPrivateMessage(const std::string& sender, const Json& message, const std::string& channel) {
    if (listener) listener->OnGetPrivateMessage(ChatMessage(channel, sender, TextOf(message)));
}

void RealtimeChat::OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) {
    if (listener) listener->OnListened(channels, results);
}

void RealtimeChat::OnUnsubscribed(const std::vector<std::string>& channels) {
    if (listener) listener->OnIgnored(channels);
}

void RealtimeChat::OnUserSubscribed(const std::string& channel, const std::string& user) {
    if (listener) listener->OnUserListened(channel, user);
}

void RealtimeChat::OnUserUnsubscribed(const std::string& channel, const std::string& user) {
    if (listener) listener->OnUserIgnored(channel, user);
}

void RealtimeChat::OnStatusUpdate(const std::string& user, int status, bool gotMessage, const Json& message) {
    if (listener) listener->OnStatusUpdate(user, status, gotMessage, message);
}

}  // namespace SocialServices::Chat
