#pragma once

#include <string>

/// An account switch that the player agreed to and whose wipe has not happened yet. It is stored, because until then
/// the device holds another account's progress, which must not reach the new account however the run ends.
namespace SocialServices::Demo::Advance::PendingSwitch {

void Begin(const std::string& targetUserId);
/// Whether the account that is signed in is the target.
bool IsDue();
void End();

}  // namespace SocialServices::Demo::Advance::PendingSwitch
