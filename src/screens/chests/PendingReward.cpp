/*
 * Keeps each reward in the settings as separate numbers for coins, hints and freezes. Add raises
 * them; Claim and Withdraw delete them. An object of this class is no more than a key prefix, so
 * copies of it share one stored reward.
 */
#include "screens/chests/PendingReward.h"

#include <fmt/format.h>

#include "engine/storage/Settings.h"
#include "level/data/GameData.h"

using namespace Engine;

namespace {

// "PendingChest" and "Coins" give "PendingChestCoins".
std::string Key(std::string_view prefix, std::string_view item) {
    return fmt::format("{}{}", prefix, item);
}

int Take(const std::string& key) {
    const int amount = Settings::GetInt(key);
    Settings::Delete(key);
    return amount;
}

}  // namespace

const PendingReward PendingReward::Chest("PendingChest");
const PendingReward PendingReward::Offerwall("PendingOfferwall");
const PendingReward PendingReward::Continue("PendingContinue");

void PendingReward::PayLeftovers() {
    for (const PendingReward& reward : {Chest, Offerwall, Continue}) {
        // Claim pays hints and freezes itself, even when it returns no coins.
        if (const int coins = reward.Claim()) GameData::IncreaseGem(coins);
    }
}

void PendingReward::Add(Contents contents) const {
    // Adds to what is still unclaimed instead of replacing it: 6 coins and later 10 make 16.
    Settings::AddInt(Key(keyPrefix, "Coins"), contents.coins);
    Settings::AddInt(Key(keyPrefix, "Hints"), contents.hints);
    Settings::AddInt(Key(keyPrefix, "Freezes"), contents.freezes);
}

int PendingReward::Coins() const {
    return Settings::GetInt(Key(keyPrefix, "Coins"));
}

void PendingReward::Withdraw() const {
    for (const char* item : {"Coins", "Hints", "Freezes"}) Settings::Delete(Key(keyPrefix, item));
}

int PendingReward::Claim() const {
    if (const int freezes = Take(Key(keyPrefix, "Freezes"))) GameData::IncreaseFreeze(freezes);
    if (const int hints = Take(Key(keyPrefix, "Hints"))) GameData::IncreaseHint(hints);
    return Take(Key(keyPrefix, "Coins"));
}
