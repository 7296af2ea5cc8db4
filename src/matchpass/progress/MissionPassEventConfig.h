#pragma once

#include <memory>

#include "events/DefaultEventConfig.h"
#include "matchpass/definition/MissionPassConfigData.h"
#include "matchpass/progress/MissionPassUserProgress.h"

namespace MetaLayer::MissionPass {

/// One pass event: its schedule, and its definition as text.
struct MissionPassEventConfig : PMQGameEvent::DefaultEventConfig {
    void Read(const Json& record);
    Json Write() const;
    bool IsValid() const;

    /// `currentLevel` is an index; levelRequired is the number that the player sees.
    bool IsMatchLevelRequired(int currentLevel) const { return currentLevel >= std::int64_t(levelRequired) - 1; }
    int GetLevelRequired() const { return levelRequired; }
    const std::string& GetConfigData() const { return configData; }
    /// The seasons take the themes in turn.
    int GetThemeIndex() const;

    std::string remoteConfigKey;
    int levelRequired = 0;
    /// The whole remote text.
    std::string configData;
    std::vector<int> themes;
};

/// Every valid event that this device has seen, kept in the stored settings, and the one that the player takes part in.
class MissionPassEventConfigList {
public:
    /// Loads the stored list and merges the records that were just fetched into it.
    MissionPassEventConfigList(std::string missionPassName, std::vector<MissionPassEventConfig> configs);

    void LoadData();
    void SaveData() const;
    std::string GetPlayerPrefsKey() const { return missionPassName + "mission_pass_game_event_configs"; }
    void FetchAndCacheConfigs(std::vector<MissionPassEventConfig> configs);

    /// Stored progress binds the player to its event while that is enabled and still in the remote configuration, also
    /// after its end, so that what is owed can be paid. Otherwise the running event that was seen last is joined.
    void UpdateCurrentEvent(const MissionPassConfigData& missionPassConfigData);
    /// Null when no event is joined.
    std::shared_ptr<const MissionPassEventConfig> GetEventConfig() const;

private:
    std::string ToText() const;
    void Merge(const MissionPassEventConfig& fetched, bool logAdding);
    bool RejoinSeason(const Data::MissionPassUserProgress& progress);
    void RestoreEvent(const Data::MissionPassUserProgress& progress);
    void JoinHighestPriority();

    std::vector<MissionPassEventConfig> missionPassEventConfigs;
    std::string _eventToJoin;
    std::string missionPassName;
};

}  // namespace MetaLayer::MissionPass
