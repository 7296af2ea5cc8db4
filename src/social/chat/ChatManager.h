#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "social/chat/IChat.h"

namespace SocialServices::Chat {

/// Makes the chat client that the scene chose, runs it each frame and disconnects it at the end.
class ChatManager final : public Engine::Component {
public:
    IChat* Client() const { return client.get(); }
    void SetClient(std::unique_ptr<IChat> value) { client = std::move(value); }
    void AddListener(IChatListener* listener) {
        if (client) client->SetListener(listener);
    }

    /// Read when it wakes.
    ChatType _chatType = ChatType::CloudDocument;

private:
    void Awake() override;
    void Update() override {
        if (client) client->ServiceUpdate();
    }
    void OnDestroy() override { Disconnect(); }
    void OnApplicationQuit() override { Disconnect(); }
    void Disconnect() {
        if (client) client->Disconnect();
    }

    std::unique_ptr<IChat> client;
};

}  // namespace SocialServices::Chat
