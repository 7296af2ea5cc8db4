#pragma once

#include <optional>

#include "engine/scene/Singleton.h"
#include "platform/cloud/Task.h"

namespace SocialServices::Friend {

/// The listener of a friend list. Declared for a server that keeps one; nothing calls it in this version.
class IFriend {
public:
    using Error = std::optional<Platform::TaskError>;

    virtual void OnGetFriendList(bool isFaulted, const Error& exception, const Json& result) = 0;
    virtual void OnSendFriendInvitation(bool isFaulted, const Error& exception, const Json& result) = 0;
    virtual void OnReplyFriendInvitation(bool isFaulted, const Error& exception, const Json& result) = 0;
    virtual void OnRemoveFriend(bool isFaulted, const Error& exception, const Json& result) = 0;

protected:
    virtual ~IFriend() = default;
};

/// The entry point of a friend list. This version of the game keeps none: each request does nothing and answers
/// nothing.
class FriendManager final : public Engine::Singleton<FriendManager> {
public:
    void GetList() {}
    void SendInvitation(const std::string& /*uid*/) {}
    void ReplyInvitation(const std::string& /*invitationId*/) {}
    void RemoveFriend(const std::string& /*uid*/) {}
};

}  // namespace SocialServices::Friend

namespace SocialServices {
using Friend::FriendManager;
}  // namespace SocialServices
