#pragma once

#include "platform/identity/IdentityProvider.h"
#include "platform/sandbox/Replies.h"

namespace Platform {

/// An identity provider whose accounts are a name and a password. They live in the backend, so every device on one
/// server finds the same ones; a login lasts for this run.
class IdentitySandbox final : public IdentityProvider {
public:
    void Initialize(Engine::Action onReady, std::function<void(bool)> onHide) override;
    bool IsInitialized() const override { return isInitialized; }
    void ActivateApp() override {}

    void LogIn(const std::vector<std::string>& permissions, std::function<void(const LoginResult&)> onDone) override;
    void LogOut() override { current.reset(); }
    std::optional<AccessToken> CurrentAccessToken() const override { return current; }

    void Get(const std::string& path, std::function<void(const ProfileResult&)> onDone) override;

private:
    void ShowGame(bool shown) const;
    void GetProfile(std::string_view wantedFields, std::function<void(const ProfileResult&)> onDone) const;

    Replies replies;
    std::function<void(bool)> onGameShown;
    std::optional<AccessToken> current;
    bool isInitialized = false;
};

}  // namespace Platform
