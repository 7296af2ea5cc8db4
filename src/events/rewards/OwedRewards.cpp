/*
 * Keeps a ledger of promised rewards as one stored JSON object with an entry for each ticket.
 * Functions here load the object afresh and write it back whole after a change, so the setting is
 * the only copy and nothing in memory can disagree with it.
 */
#include "events/rewards/OwedRewards.h"

#include "common/JsonRead.h"
#include "engine/core/RunStatics.h"
#include "engine/storage/Settings.h"
#include "events/GameEventManager.h"

namespace PMQGameEvent::DynamicReward::OwedRewards {

using namespace Engine;

namespace {

/// {"<ticket>": [{"name": "C", "amount": 100}, ...], ...}
constexpr std::string_view storedKey = "GameEventOwedRewards";

/// The last ticket handed out in this run.
int issued = 0;
const bool kept = RunStatics::Keep(issued);

Json Load() {
    // Text that does not parse, or is not an object, counts as nothing owed.
    const auto owed = JsonRead::Parse(Settings::GetString(storedKey));
    return owed && owed->is_object() ? *owed : Json::object();
}

void Store(const Json& owed) {
    if (owed.empty()) return Settings::Delete(storedKey);
    Settings::SetString(storedKey, JsonRead::Dump(owed));
}

}  // namespace

Ticket Keep(const RewardList& rewards, int bonus) {
    Json owed = Load();
    Ticket ticket;
    // The counter starts over while old entries may remain, so numbers in use are skipped: with
    // "1" and "2" left over, the first new ticket is "3".
    do ticket = std::to_string(++issued);
    while (owed.contains(ticket));

    Json& entries = owed[ticket] = Json::array();
    // The bonus is multiplied in here, so Grant needs none: 100 with a bonus of 2 is stored as
    // 200.
    for (const RewardData& reward : rewards)
        entries.push_back({{"name", reward.RewardName}, {"amount", SaturatingMultiply(reward.Quantity, bonus)}});
    Store(owed);
    return ticket;
}

void Grant(const Ticket& ticket) {
    const Json owed = Load();
    if (!GameEventManager::Delegate || !owed.contains(ticket)) return;
    RewardAmounts amounts;
    for (const Json& entry : JsonRead::Array(owed, ticket))
        amounts.emplace_back(JsonRead::String(entry, "name"), JsonRead::Float(entry, "amount"));
    // Forgotten before the host is called, so a nested Grant of this ticket finds nothing to pay.
    Forget(ticket);
    GameEventManager::Delegate->OnGetRewards(amounts);
}

void Forget(const Ticket& ticket) {
    Json owed = Load();
    if (owed.erase(ticket) > 0) Store(owed);
}

std::vector<Ticket> Tickets() {
    const Json owed = Load();
    std::vector<Ticket> tickets;
    for (const auto& entry : owed.items()) tickets.push_back(entry.key());
    return tickets;
}

}  // namespace PMQGameEvent::DynamicReward::OwedRewards
