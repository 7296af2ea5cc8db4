/*
 * Sums frame time and calls the panel's connection check once 3 seconds have gathered, then starts
 * from 0.
 */
#include "social/game/SocialAutoLogin.h"

#include "social/ui/account/SocialLoginButtonManager.h"

using namespace Engine;

namespace {

constexpr float checkInterval = 3;

}  // namespace

void SocialAutoLogin::Update() {
    currentTime += Time::Delta();
    if (currentTime < checkInterval) return;
    currentTime = 0;
    SLoginButtonManager->CheckInternetConnection();
}
