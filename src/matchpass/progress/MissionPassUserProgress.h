#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "matchpass/definition/Mission.h"

// The fields are named and ordered as in the stored text, which is also the pass's value in the cloud save.
namespace MetaLayer::MissionPass::Data {

struct RewardData {
    bool IsWaiting() const { return isUnlocked && !isClaimed; }

    bool isUnlocked = false;
    bool isClaimed = false;
};

struct CheckPoint {
    RewardData rewardDataFree;
    RewardData rewardDataVip;
    /// One value for each mission.
    std::vector<int> progresses;
    /// Its completion was reported to analytics.
    bool isTracked = false;
};

/// Progress that was earned but not yet spent on a mission.
struct CountableMissionData {
    void Add(int value);
    /// Stops at 0, and returns the difference as it is: negative by as much as was lacking.
    int Subtract(int value);

    MissionType missionType = MissionType::None;
    int quantity = 0;
    std::string customItemName;
};

/// All that the player has achieved in one season. The operations that change it also store it, unless they say not.
struct MissionPassUserProgress {
    static constexpr int NothingToSubtract = std::numeric_limits<int>::min();

    /// Null for a text that is no JSON object. Missing keys read as zero.
    static std::shared_ptr<MissionPassUserProgress> Parse(std::string_view text);
    /// The record stored under `key`, which it then saves itself under whatever its text says; or null.
    /// A text of the older format is deleted.
    static std::shared_ptr<MissionPassUserProgress> Load(const std::string& key);
    std::string ToText() const;

    void SaveData() const;
    std::shared_ptr<MissionPassUserProgress> LoadData() const { return Load(playerPrefsKey); }
    std::string GetData() const;
    /// Stores the text as it is; this record does not change.
    void SetData(std::string_view data) const;
    bool HasData() const { return !GetData().empty(); }
    void DeleteData() const;

    const std::string& GetPlayerPrefsKey() const { return playerPrefsKey; }
    // These two do not store.
    void SetPlayerPrefsEventKey(std::string key) { playerPrefsKey = std::move(key); }
    void SetEventKey(std::string key) { eventKey = std::move(key); }

    /// Null outside the list.
    CheckPoint* GetCheckPoint(int index);
    bool IsActivePass() const { return isActivePass; }
    void SetActivePass(bool isActive);
    int GetCurrentCheckPoint() const { return currentCheckPoint; }
    void SetCurrentCheckPoint(int value);

    // The bonus bank moves only with the premium pass.
    void IncreaseBonusBankLevel(int levelToAdd);
    void ResetBonusBankLevel();
    void SetBonusBankTempData(int value);

    void CountTempData(MissionType missionType, int quantity, const std::string& customItemName);
    int GetTempMissionData(MissionType missionType, const std::string& customItemName) const;
    /// As CountableMissionData::Subtract; NothingToSubtract without such an entry.
    int SubtractMissionData(MissionType missionType, int quantity, const std::string& customItemName);
    bool AnyTempMissionData() const;
    bool AnyTempMissionData(MissionType missionType, const std::string& customItemName) const;

    /// The event's remote text. It is compared byte for byte, so it is never written anew.
    std::string rawData;
    int currentSeason = 0;
    std::vector<CheckPoint> checkPoints;
    std::vector<CountableMissionData> tempData;
    int bonusBankLevel = 0;
    int bonusBankTempData = 0;
    bool isActivePass = false;
    int currentCheckPoint = 0;
    bool isCompleteAllCheckPoint = false;
    int levelNeedPassToClaimBonusBank = 0;
    std::string playerPrefsKey;
    std::string eventKey;
};

}  // namespace MetaLayer::MissionPass::Data
