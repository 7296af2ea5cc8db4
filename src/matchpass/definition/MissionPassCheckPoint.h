#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "matchpass/definition/Mission.h"
#include "matchpass/definition/RewardType.h"

namespace MetaLayer::MissionPass {

/// The missions of one checkpoint. Completion is judged on their sums.
class MissionPassMission {
public:
    MissionPassMission() = default;
    /// Logs and leaves out a mission that it rejects.
    explicit MissionPassMission(const nlohmann::ordered_json& missions);

    bool IsInitialized() const { return initialized; }
    const std::vector<std::unique_ptr<Mission>>& GetMissionList() const { return _missions; }

    int GetProgress() const;
    int GetTarget() const;
    bool IsComplete() const { return GetProgress() >= GetTarget(); }

    /// By position, as far as both lists go.
    void SetMissionProgress(const std::vector<int>& values);
    /// One won level, or that quantity of an item.
    void DoMission(MissionType type, std::string_view itemName = {}, int quantity = 1);

private:
    int Sum(int (Mission::*value)() const) const;

    std::vector<std::unique_ptr<Mission>> _missions;
    bool initialized = false;
};

class MissionPassReward {
public:
    /// A reward that the table of types does not know is kept under its bare abbreviation.
    explicit MissionPassReward(const nlohmann::ordered_json& rewards);

    bool IsInitialized() const { return !_rewards.empty(); }
    const std::vector<RewardData>& GetRewards() const { return _rewards; }
    bool IsChest() const { return _rewards.size() > 1; }

private:
    std::vector<RewardData> _rewards;
};

/// One stage of a definition. The views share it with the manager, which they may outlive.
class MissionPassCheckPoint {
public:
    explicit MissionPassCheckPoint(const nlohmann::ordered_json& checkpoint);

    bool IsInitialized() const { return initialized; }
    bool IsComplete() const { return _mission.IsComplete(); }
    MissionPassMission& GetMission() { return _mission; }
    const std::optional<MissionPassReward>& GetRewardFree() const { return _rewardFree; }
    const std::optional<MissionPassReward>& GetRewardVip() const { return _rewardVip; }

private:
    void ReadMissions(const nlohmann::ordered_json& missions);
    std::optional<MissionPassReward> ReadRewards(const nlohmann::ordered_json& rewards, std::string_view track);
    void Reject(std::string_view error);

    MissionPassMission _mission;
    std::optional<MissionPassReward> _rewardFree;
    std::optional<MissionPassReward> _rewardVip;
    bool initialized = true;
};

}  // namespace MetaLayer::MissionPass
