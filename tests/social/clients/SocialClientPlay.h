#pragma once

#include "social/core/CloudAppManager.h"
#include "social/core/SocialCore.h"
#include "social/core/UserManager.h"
#include "social/guild/GuildManager.h"
#include "social/leaderboard/LeaderboardManager.h"
#include "social/signin/LoginManager.h"
#include "support/ServicesPlay.h"

/// The social clients in an empty scene, on the in-process cloud. One device, on which players take turns.
class SocialClientPlay : public ServicesPlay {
protected:
    SocialClientPlay() {
        Engine::Object& social = Engine::Scene::Create("Social");
        SocialServices::AddSocialCore(social);
        social.Add<SocialServices::LeaderboardManager>();
        social.Add<SocialServices::GuildManager>();
        Step();
        SocialServices::CloudAppManager::I()->OnCloudInitialized(true);
    }

    /// Signs out whoever is signed in, and signs in the guest of that id with that name.
    void Become(const std::string& guestId) {
        using namespace SocialServices;
        if (LoginManager::IsLoggedIn()) LoginManager::I()->SignOut();
        LoginManager::I()->SignIn(SignInType::Guest, AuthData{.success = true, .guestId = guestId});
        WaitUntil([] { return UserManager::HasDocument() && !LoginManager::IsLoggingIn(); });
        bool named = false;
        UserManager::I()->UpdateProfile({{"displayName", guestId}}, [&](bool) { named = true; });
        WaitUntil([&] { return named; });
        Wait(1.1);  // Past the function throttle of the sign-in's own calls.
    }

    std::string Uid() const { return SocialServices::LoginManager::UserId(); }
};
