/*
 * Holds the facade calls that do more than forward, by logging first or fixing the arguments, and
 * the conversion of rewards into the framework's records.
 */
#include "matchpass/MissionPassFacades.h"

#include "engine/core/Log.h"

namespace MetaLayer::MissionPass {

using namespace Engine;

void MissionPassPopupMainManager::ShowPopupNotEnoughLevel() {
    Log::Info("{}", host ? "ShowPopupNotEnoughLevel with delegate" : "No delegate to ShowPopupNotEnoughLevel");
    Call(&I::ShowPopupNotEnoughLevel);
}

void PanelNoInternetManager::Show() {
    constexpr float showDuration = 1.5f;
    Log::Warning("Show No Internet");
    Call(&I::Show, "NO INTERNET", showDuration);
}

// Keeps order and duplicates: quantities 5 and 10 of one type give two records, not one of 15.
RewardRecords ToRewardRecords(const std::vector<RewardData>& rewards) {
    RewardRecords records;
    for (const RewardData& reward : rewards) records.push_back({reward.RewardType.AbbreviationName, reward.Quantity});
    return records;
}

}  // namespace MetaLayer::MissionPass
