#pragma once

#include "matchpass/definition/MissionPassCheckPoint.h"
#include "matchpass/definition/MissionPassConfigData.h"
#include "matchpass/progress/MissionPassGameEventDataManager.h"
#include "matchpass/progress/MissionPassUserProgress.h"

namespace MetaLayer::MissionPass {

/// The checkpoints of one definition, kept in step with the record that MissionPassGameEventDataManager holds.
class MissionPassCheckPointManager {
public:
    using CheckPoints = std::vector<std::shared_ptr<MissionPassCheckPoint>>;
    using Record = Data::MissionPassUserProgress;

    MissionPassCheckPointManager(const nlohmann::ordered_json& missionPassData,
                                 MissionPassConfigData missionPassConfigData);

    /// False when the definition has no checkpoint or a faulty one; there are no checkpoints then.
    bool IsInitialized() const { return !_matchPassCheckPoints.empty(); }
    const CheckPoints& GetCheckPoints() const { return _matchPassCheckPoints; }
    /// Null outside the list.
    std::shared_ptr<MissionPassCheckPoint> GetCheckPointByIndex(int index) const;
    bool IsCompleteAllCheckPoint() const;
    /// Moves the record on from an untouched checkpoint 0, which is the welcome gift. Null without a record.
    std::shared_ptr<MissionPassCheckPoint> GetCurrentCheckPoint() const;

    /// Loads the record, or makes one, and gives the missions its values. A record of another season or event stays
    /// while it is owed something; otherwise the pass is refreshed, which replaces this manager.
    void InitDataCheckPoint(const std::string& rawData);
    /// Copies the missions' values into the record, unlocks what is complete, and stores it.
    void CheckAndSaveCheckPointsList();

    bool HasRewardToClaim() const;
    /// Marks all that the held record is owed as claimed and returns it, without storing.
    std::vector<RewardData> GetRewardAfterEnd();

    // These go by the record's own definition, for an event that is no longer the current one.
    static CheckPoints GetCheckPointListFromConfig(const Record& userProgress);
    static bool AnyClaimableReward(const Record& userProgress, const MissionPassConfigData& missionPassConfigData);
    /// Also stores the record.
    static std::vector<RewardData> GetRewardAfterEnd(Record& userProgress,
                                                     const MissionPassConfigData& missionPassConfigData);

private:
    void CreateRecord(const std::string& rawData, int season);
    void FitRecord(Record& record) const;
    void FillMissions(const Record& record);

    CheckPoints _matchPassCheckPoints;
    MissionPassConfigData _missionPassConfigData;
};

}  // namespace MetaLayer::MissionPass
