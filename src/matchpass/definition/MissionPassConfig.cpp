/*
 * Checks a pass's definition from the root down: checkpoints, then each one's missions and reward
 * lists, then the texts in them. Nothing is built or kept, and the answer is a plain yes or no. It
 * consults the same ReadsFree and ReadsVip switches as MissionPassCheckPoint, so a track that is
 * not read cannot fail the check.
 */
#include "matchpass/definition/MissionPassConfig.h"

#include "common/JsonRead.h"
#include "engine/core/Log.h"
#include "matchpass/definition/Mission.h"

namespace MetaLayer::MissionPass {

using namespace MissionPassConstant;

namespace {

bool HasOnly(const Json& array, bool (*accepts)(const std::string&)) {
    const auto accepted = [=](const Json& element) { return accepts(JsonRead::AsString(element).value_or("")); };
    // The test for empty is needed because all_of is true for an empty array. An element that is
    // no string is tested as "", which both patterns refuse.
    return array.is_array() && !array.empty() && std::all_of(array.begin(), array.end(), accepted);
}

// The first field decides which form applies: "L,5" and "C,3,apple" pass, while "C,3" and
// "L,3,apple" fail.
bool IsMission(const std::string& text) {
    const MissionType type = Mission::GetMissionType2(text);
    return type == MissionType::Level ? LevelMission::Verify(text)
                                      : type == MissionType::Collect && CollectMission::Verify(text);
}

}  // namespace

bool MissionPassConfig::VerifyConfig(std::string_view config) {
    if (config.empty()) return false;
    const auto root = JsonRead::Parse(config);
    if (!root) Engine::Log::Error("The pass's definition is not JSON");
    return root && VerifyCheckPoints(*root);
}

bool MissionPassConfig::VerifyCheckPoints(const Json& root) {
    const Json& elements = JsonRead::Member(root, KeyCheckPoints);
    if (!elements.is_array() && !elements.is_null()) Engine::Log::Error("The pass's checkpoints are not a list");
    if (!elements.is_array()) return false;

    // An entry without a checkpoint is skipped here as it is when the pass is built. A pass needs one stage at least,
    // or it is taken for a sound event and then cannot be set up, and hides every pass behind it.
    bool anyStage = false;
    bool sound = true;
    for (const Json& element : elements) {
        const Json& checkPoint = JsonRead::Member(element, KeyCheckPoint);
        if (checkPoint.is_null()) continue;
        anyStage = true;
        // The call stands before "&& sound", so a checkpoint is checked even after an earlier one
        // failed.
        sound = VerifyCheckPoint(checkPoint) && sound;
    }
    if (!anyStage) Engine::Log::Error("The pass's definition has no checkpoint");
    return anyStage && sound;
}

bool MissionPassConfig::VerifyCheckPoint(const Json& checkPoint) {
    const auto isSound = [&](std::string_view key) {
        const Json& rewards = JsonRead::Member(checkPoint, key);
        // A missing track is sound, but a present one must be a list with at least one entry.
        return rewards.is_null() || VerifyRewards(rewards);
    };
    return VerifyMissions(JsonRead::Member(checkPoint, KeyMissions)) && (!ReadsFree() || isSound(KeyRewardFree)) &&
           (!ReadsVip() || isSound(KeyRewardVip));
}

bool MissionPassConfig::VerifyMissions(const Json& missions) {
    return missions.is_array() && VerifyMission(missions);
}

bool MissionPassConfig::VerifyMission(const Json& array) {
    return HasOnly(array, IsMission);
}

// Checks the form alone: an abbreviation that the reward table lacks still passes. The reader
// would take an amount that does not parse as 0, so it has to be stopped here.
bool MissionPassConfig::VerifyRewards(const Json& array) {
    return HasOnly(array, IsNameAndAmount);
}

}  // namespace MetaLayer::MissionPass
