#pragma once

#include <map>
#include <memory>

#include "events/GameEvent.h"
#include "matchpass/definition/MissionPassConfigData.h"
#include "matchpass/progress/MissionPassEventConfig.h"

namespace MetaLayer::MissionPass {

class MissionPassButton;

/// The season pass as a timed event: it chooses its event, sets up the checkpoints, shows its home button, opens by
/// itself once a day when something waits, turns won levels into progress and carries the record in the cloud save.
class MissionPassGameEvent : public PMQGameEvent::GameEvent {
public:
    const PMQGameEvent::GameEventInfo& GameEventType() const override;
    void FetchConfig() override;
    void SetData(const std::string& data) override { CheckMissionPassData(data); }
    /// None while no record is stored.
    std::optional<std::string> GetData() override;
    void EnterHome(int inHomeCount) override;
    bool IsEnableInHomeUI() override;
    bool CheckAutoShow(int inHomeCount) override;
    void Show() override;
    void CompleteLevel() override { IncreaseProgress(1); }

    /// The pass's data asset; loaded on first use, and empty when the folder has none.
    const MissionPassConfigData* GetMissionPassConfigData();
    bool Initialized() const { return _initialized; }

    void LoadAndUpdateConfig();
    /// Whether the home button is shown; hides or shows it.
    bool CheckAvailable();
    void InitData(const std::string& rawData);
    void SetEventConfig(std::shared_ptr<const MissionPassEventConfig> config);

    struct ShowAnswer {
        bool show = false;
        bool notEnoughLevel = false;
    };
    ShowAnswer CheckToShowMissionPass(bool firstTimeCheck);
    /// Pays what an old season or a finished event owes, or opens the main panel.
    void CheckToShowPopUp(bool showPopup);
    void OnButtonMissionPassClicked();
    void IncreaseProgress(int valueToAdd);
    void RefreshData();
    bool AnyClaimableGift(int type);
    static bool IsClaimable(const Data::RewardData* rewardData, bool isVip);
    bool IsNotEnoughLevel();
    void UpdateUIButtonMissionPass();
    void SetActiveButtonMissionPass(bool isActive);
    void WriteDataToDevice(const std::string& missionPassData);
    void CheckMissionPassData(const std::string& missionPassData);

    /// For a wipe: the seasons were another account's.
    static void ForgetPaidSeasons();
    /// For a record of a season that this device was paid for before it dropped its record, with nothing left to
    /// claim: that record with all that this device was paid claimed, so that no other device that meets it in the
    /// cloud's copy is paid it again. None for any other text.
    static std::optional<std::string> PaidForm(const std::string& recordText);
    /// What this device was paid of each season it noted, as a record that holds only the rewards' state, by the
    /// event's key and the season's number.
    static std::map<std::string, std::string> PaidRecords();
    /// Lays what another copy of this season's record holds on the record here: a reward claimed or unlocked there is
    /// so here, and a pass bought there is bought here. Otherwise each device would pay what the other had already
    /// paid. A record of another event or season changes nothing.
    void TakeClaimsOf(const std::string& recordText);

    Engine::Handle<MissionPassButton> missionPassButton;
    /// A request from outside to open the pass on the next home visit.
    bool WillOpenMissionPass = false;
    static inline bool AutoShow = true;

private:
    void Awake() override;
    void InitUserProgress();
    void SetButtonShown(bool shown);
    bool Hide();
    /// The remote text of the held event, or the empty text.
    std::string HeldRemoteText() const;
    /// The record belongs to the held event and to its current season, whatever the definition text it carries.
    static bool IsOfHeldSeasonAndEvent(const Data::MissionPassUserProgress& record);
    bool IsSameSeasonAndEvent() const;
    /// Marks all that the record is owed as claimed and hands it to the claim-all panel. False when nothing was owed.
    bool PayOwed();
    bool WouldCompleteCurrentCheckPoint();
    /// Deletes the stored record and lets the held one go, noting its season when it was paid.
    void DropRecord(const MissionPassConfigData& asset);

    std::optional<MissionPassConfigData> _missionPassConfigData;
    bool _initialized = false;
    std::vector<MissionPassEventConfig> _configs;
    std::shared_ptr<MissionPassEventConfigList> missionPassEventConfigList;
};

}  // namespace MetaLayer::MissionPass
