#pragma once

#include <optional>
#include <vector>

#include "common/Json.h"
#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"
#include "platform/Service.h"
#include "platform/identity/AccessToken.h"

namespace Platform {

struct LoginResult {
    /// Empty unless it failed.
    std::string error = {};
    bool isCanceled = false;
    std::optional<AccessToken> accessToken = {};
};

struct ProfileResult {
    /// Empty unless it failed.
    std::string error = {};
    Json fields = {};
    Engine::Sprite picture = {};
};

/// The outside account with which a player proves who they are. Every answer comes in a later frame.
class IdentityProvider : public Service<IdentityProvider> {
public:
    /// `onReady` is called whether or not it worked. `onHide` is told false when a screen of the provider's covers the
    /// game, and true when the game shows again.
    virtual void Initialize(Engine::Action onReady, std::function<void(bool isGameShown)> onHide) = 0;
    virtual bool IsInitialized() const = 0;
    /// Tells the provider that the app has been opened.
    virtual void ActivateApp() = 0;

    virtual void LogIn(const std::vector<std::string>& permissions, std::function<void(const LoginResult&)> onDone) = 0;
    virtual void LogOut() = 0;
    /// None while the player is not logged in.
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;

    /// "/me?fields=id,name" or "/<id>/picture". Outside text in the path must be escaped already.
    virtual void Get(const std::string& path, std::function<void(const ProfileResult&)> onDone) = 0;
};

}  // namespace Platform
