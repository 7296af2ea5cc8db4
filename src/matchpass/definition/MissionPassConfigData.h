#pragma once

#include <vector>

#include "matchpass/definition/RewardType.h"

namespace MetaLayer::MissionPass {

/// The pass's data asset. In its texts the panels replace X1 with the number of stages, X2 with the bonus bank's
/// coins, X3 with the wins that fill it, and x with the required level.
struct MissionPassConfigData {
    /// The values below, but for those that the asset sets. Empty when there is no such asset.
    static std::optional<MissionPassConfigData> Load(const std::string& path);

    std::string GetTextActivePass() const;
    std::string GetTextCompleteAllCheckPoint() const;
    std::string GetTextBonusBankBenefit() const;
    std::string GetTextActiveToUnlockBonusBank() const;

    /// Begins the pass's stored keys.
    std::string MissionPassName = "ClassicMissionPass";
    std::string PlayerPrefsKeyUserProgress = "qv5t_match_pass_current_check_points_data";
    std::string RewardPassName = "Mission Pass";
    std::string BonusBankName = "<color=#FFD61F>Bonus Bank</color>";
    std::string TextAlreadyClaimReward = "You already claimed this\nreward!";
    std::string TextActivePass = "Activate {0} to\nclaim this reward!";
    std::string TextPassLevel = "Pass levels to unlock this\nreward!";
    std::string TextCompleteAllCheckPoint = "Complete all stages to unlock {0}!";
    std::string TextBonusBankBenefit =
        "Complete all X1 {0} stages to unlock the {1} and earn X2 gold for every X3 levels passed until the events "
        "ends.";
    std::string TextBonusBankMission = "Earn X2 gold for every X3 levels passed until the event ends.";
    std::string TextActiveToGetBonusBank = "Activate the {0} to unlock the {1} at the end of the stages!";
    std::string TextNotEnoughLevel = "Reach level x to open";
    int BonusBankValueNeededPerClaim = 15;
    std::vector<RewardData> BonusBankRewards;
};

}  // namespace MetaLayer::MissionPass
