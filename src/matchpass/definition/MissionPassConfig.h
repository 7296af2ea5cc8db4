#pragma once

#include <string>

#include "common/Json.h"
#include "engine/core/RunStatics.h"

namespace MetaLayer::MissionPass {

namespace MissionPassEnums {
enum class RewardListType { FreeOnly, VipOnly, Both };
}

namespace MissionPassConstant {
/// Marks a stored progress text of an older format, which is deleted.
inline constexpr std::string_view KeyConditionUnlock = "condition_to_unlock";
inline constexpr std::string_view KeyCheckPoints = "checkpoints";
inline constexpr std::string_view KeyCheckPoint = "checkpoint";
inline constexpr std::string_view KeyMissions = "missions";
inline constexpr std::string_view KeyRewardFree = "free";
inline constexpr std::string_view KeyRewardVip = "vip";
inline constexpr std::string_view AutoShowMissionPass = "AutoShowMissionPass";
}  // namespace MissionPassConstant

/// The check that a remote text must pass before it is taken for a pass's definition.
class MissionPassConfig {
public:
    static bool VerifyConfig(std::string_view config);
    static bool VerifyCheckPoints(const Json& root);
    static bool VerifyCheckPoint(const Json& checkPoint);
    static bool VerifyMissions(const Json& missions);
    static bool VerifyMission(const Json& array);
    static bool VerifyRewards(const Json& array);

    static bool ReadsFree() { return RewardListType != MissionPassEnums::RewardListType::VipOnly; }
    static bool ReadsVip() { return RewardListType != MissionPassEnums::RewardListType::FreeOnly; }

    /// Which reward lists are read and checked.
    static inline MissionPassEnums::RewardListType RewardListType = MissionPassEnums::RewardListType::FreeOnly;
    static inline const bool kept = Engine::RunStatics::Keep(RewardListType);
};

}  // namespace MetaLayer::MissionPass
