/*
 * Keeps the target account's id under one settings key, so that the pending switch outlasts the
 * run. Begin writes it, IsDue compares it with the signed-in user, and End deletes it.
 */
#include "social/save/PendingSwitch.h"

#include "engine/storage/Settings.h"
#include "social/signin/LoginManager.h"

namespace SocialServices::Demo::Advance::PendingSwitch {
namespace {

const std::string targetKey = SignInConst::StoredKey("PendingSwitch");

}  // namespace

void Begin(const std::string& targetUserId) {
    Engine::Settings::SetString(targetKey, targetUserId);
}

bool IsDue() {
    // The login check comes first, so a signed-out device is never due, whatever is stored.
    return LoginManager::IsLoggedIn() && Engine::Settings::GetString(targetKey) == LoginManager::UserId();
}

void End() {
    Engine::Settings::Delete(targetKey);
}

}  // namespace SocialServices::Demo::Advance::PendingSwitch
