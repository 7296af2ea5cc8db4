#pragma once

#include "events/rewards/RewardData.h"

/// Rewards that an event has marked as claimed but the game has not yet granted. They wait in a stored setting, so
/// that a quit in between cannot lose them: GameEventManager grants what is left over when it next wakes.
namespace PMQGameEvent::DynamicReward::OwedRewards {

using Ticket = std::string;

Ticket Keep(const RewardList& rewards, int bonus = 1);
/// Hands them to the host and forgets them, in one frame and so in one write. Without a host they stay owed.
/// A ticket that is spent does nothing.
void Grant(const Ticket& ticket);
/// For rewards that are about to be kept under another ticket.
void Forget(const Ticket& ticket);
std::vector<Ticket> Tickets();

}  // namespace PMQGameEvent::DynamicReward::OwedRewards
