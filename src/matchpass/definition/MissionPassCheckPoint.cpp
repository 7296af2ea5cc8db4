/*
 * Builds one stage of a pass from JSON: its missions, then the reward lists that MissionPassConfig
 * says are read. Missions and rewards are parsed from short texts, and a fault is logged and
 * recorded in a flag rather than thrown. An object with faults still exists, so IsInitialized must
 * be asked before the stage is used. Later, DoMission feeds play into the missions and the stage
 * compares their summed progress with their summed target.
 */
#include "matchpass/definition/MissionPassCheckPoint.h"

#include "common/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "matchpass/MissionPassFacades.h"
#include "matchpass/definition/MissionPassConfig.h"

namespace MetaLayer::MissionPass {

using namespace Engine;
using namespace MissionPassConstant;

namespace {

// The first field picks the class, which keeps a mission's class and its kind in step. DoMission
// relies on that when it casts.
std::unique_ptr<Mission> MakeMission(const std::string& text) {
    switch (Mission::GetMissionType2(text)) {
        case MissionType::Level: return std::make_unique<LevelMission>(text);
        case MissionType::Collect: return std::make_unique<CollectMission>(text);
        default: return nullptr;
    }
}

}  // namespace

// An empty list counts as not initialized. One rejected entry also clears the flag, though the
// sound missions around it stay in the list.
MissionPassMission::MissionPassMission(const Json& missions) : initialized(!missions.empty()) {
    for (const Json& element : missions) {
        const std::string text = JsonRead::AsString(element).value_or("");
        auto mission = MakeMission(text);
        // IsValidData runs the check of the class that was made, so "C,3" becomes a CollectMission
        // and is then refused for its lack of an item.
        if (mission && mission->IsValidData(text) && mission->IsValid()) {
            Log::Info("{}", mission->ToString());
            _missions.push_back(std::move(mission));
        } else {
            Log::Error("{}", mission ? mission->ToString() : "MissionType.None");
            initialized = false;
        }
    }
}

int MissionPassMission::GetProgress() const {
    return Sum(&Mission::GetCurrentValue);
}

int MissionPassMission::GetTarget() const {
    return Sum(&Mission::GetTargetValue);
}

// Takes the getter as a member pointer, so progress and target are added up alike. An empty list
// sums to 0 of 0, which IsComplete takes as complete; IsInitialized tells that case apart.
int MissionPassMission::Sum(int (Mission::*value)() const) const {
    int sum = 0;
    for (const auto& mission : _missions) sum = SaturatingAdd(sum, ((*mission).*value)());
    return sum;
}

void MissionPassMission::SetMissionProgress(const std::vector<int>& values) {
    for (std::size_t i = 0; i < std::min(values.size(), _missions.size()); ++i)
        _missions[i]->SetCurrentValue(values[i]);
}

void MissionPassMission::DoMission(MissionType type, std::string_view itemName, int quantity) {
    for (const auto& mission : _missions) {
        if (mission->GetMissionType() != type) continue;
        // A level counts as one whatever the quantity. The cast below then yields null, as a Level
        // mission is a LevelMission.
        if (type == MissionType::Level) mission->IncreaseValue(1);
        if (auto* collect = dynamic_cast<CollectMission*>(mission.get())) collect->IncreaseValue(quantity, itemName);
    }
}

MissionPassReward::MissionPassReward(const Json& rewards) {
    for (const Json& element : rewards) {
        const std::string text = JsonRead::AsString(element).value_or(std::string());
        const std::string abbreviation = text.substr(0, text.find(','));
        const auto type = MissionPassRewardTypeManager::GetRewardType(abbreviation);
        // "C,100" becomes abbreviation "C" and quantity 100. An entry that is no string becomes an
        // empty abbreviation with quantity 0 and is still kept.
        _rewards.push_back({type.value_or(RewardType{"", abbreviation}), AmountOf(text)});
    }
}

// The flag starts true and Reject can only clear it, so reading goes on after a fault and the
// later lists log theirs too.
MissionPassCheckPoint::MissionPassCheckPoint(const Json& checkpoint) {
    ReadMissions(JsonRead::Member(checkpoint, KeyMissions));
    if (MissionPassConfig::ReadsFree()) _rewardFree = ReadRewards(JsonRead::Member(checkpoint, KeyRewardFree), "Free");
    if (MissionPassConfig::ReadsVip()) _rewardVip = ReadRewards(JsonRead::Member(checkpoint, KeyRewardVip), "Vip");
}

void MissionPassCheckPoint::ReadMissions(const Json& missions) {
    if (missions.is_null()) return Reject("Missions initialized fail2");
    if (!missions.is_array()) return Reject("Missions initialized fail3");
    _mission = MissionPassMission(missions);
    if (!_mission.IsInitialized()) Reject("Missions initialized fail");
}

// A null list means that the track has no reward here, which is no fault. Another value that is
// not an array is rejected, and so is an empty array, though that one is still returned.
std::optional<MissionPassReward> MissionPassCheckPoint::ReadRewards(const Json& rewards, std::string_view track) {
    if (!rewards.is_array()) {
        if (!rewards.is_null()) Reject(fmt::format("Reward {} initialized fail3", track));
        return std::nullopt;
    }
    const MissionPassReward reward(rewards);
    if (!reward.IsInitialized()) Reject(fmt::format("Reward {} initialized fail", track));
    return reward;
}

void MissionPassCheckPoint::Reject(std::string_view error) {
    Log::Error("{}", error);
    initialized = false;
}

}  // namespace MetaLayer::MissionPass
