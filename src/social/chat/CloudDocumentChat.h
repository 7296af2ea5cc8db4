#pragma once

#include <map>

#include "engine/core/Event.h"
#include "social/chat/IChat.h"

namespace SocialServices::Chat {

/// A chat whose messages are documents of the chat collection; a channel is a live query on them. Only the members of
/// the guild that is the channel may write to it or listen to it, which the server checks each time it is asked.
class CloudDocumentChat final : public IChat {
public:
    IChatListener* Listener() const override { return listener; }
    void SetListener(IChatListener* value) override { listener = value; }
    /// Again, it first stops what the last one listened to.
    void Initialize(const Json& parameters) override;
    /// The cloud is ready, a player is signed in and Initialize has run.
    bool IsInitialized() override;
    bool IsConnected() override;
    void Connect() override;
    void Disconnect() override;
    void ServiceUpdate() override {}
    /// Each channel's query delivers at once, and again whenever the channel changes. A refusal of the server, such as
    /// after the player has left the guild, or a sign-out ends it, and the listener hears OnIgnored for it.
    void Listen(const std::vector<std::string>& channels, int limit) override;
    /// Works after a sign-out too, so that nothing listens on for the player who left.
    void StopListening(const std::optional<std::vector<std::string>>& channels) override;
    bool IsListening(const std::string& channel) override;
    /// The message appears in the channel's queries, the sender's own too. A refused write is not reported.
    void SendPublicMessage(const IChatMessage& message) override;
    /// This chat has no private messages.
    void SendPrivateMessage(const IChatMessage&) override {}

private:
    void Forget(const std::string& channel);

    IChatListener* listener = nullptr;
    std::optional<std::map<std::string, Engine::Subscription>> _listeners;
};

/// Stands for a realtime chat service, which is off: each operation says so in the log and does nothing.
class RealtimeChat final : public IChat {
public:
    IChatListener* Listener() const override { return listener; }
    void SetListener(IChatListener* value) override { listener = value; }
    void Initialize(const Json&) override {}
    bool IsInitialized() override;
    void Connect() override;
    bool IsConnected() override { return false; }
    void Disconnect() override {}
    void ServiceUpdate() override {}
    void Listen(const std::vector<std::string>&, int) override { IsInitialized(); }
    void StopListening(const std::optional<std::vector<std::string>>&) override { IsInitialized(); }
    bool IsListening(const std::string&) override { return IsInitialized(); }
    void SendPublicMessage(const IChatMessage&) override { IsInitialized(); }
    void SendPrivateMessage(const IChatMessage&) override { IsInitialized(); }

    // What the service would report, passed on to the listener. Nothing reports while it is off.
    void OnConnected();
    void OnDisconnected();
    /// One message from each sender, the texts at the same places; a missing text is empty.
    void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                       const std::vector<Json>& messages);
    void OnPrivateMessage(const std::string& sender, const Json& message, const std::string& channel);
    void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results);
    void OnUnsubscribed(const std::vector<std::string>& channels);
    void OnUserSubscribed(const std::string& channel, const std::string& user);
    void OnUserUnsubscribed(const std::string& channel, const std::string& user);
    void OnStatusUpdate(const std::string& user, int status, bool gotMessage, const Json& message);

    static constexpr char _version[] = "1.0";

private:
    IChatListener* listener = nullptr;
};

}  // namespace SocialServices::Chat
