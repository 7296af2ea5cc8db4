/*
 * Turns the pass definition into a list of stages and keeps the player's saved record in step with
 * it. InitDataCheckPoint loads or creates the record, publishes it in the static holder and copies
 * its progress into the missions; CheckAndSaveCheckPointsList carries progress back the other way,
 * unlocks rewards and saves. Stages and record entries are paired by index, so the record has to
 * be fitted to the stage list before entries are read by stage number. Rewards are claimed by one
 * shared routine, either on the live stages or, in the static functions, on stages rebuilt from
 * the definition text stored in the record.
 */
#include "matchpass/progress/MissionPassCheckPointManager.h"

#include "common/JsonRead.h"
#include "engine/core/Log.h"
#include "matchpass/MissionPassFacades.h"
#include "matchpass/definition/MissionPassConfig.h"
#include "matchpass/progress/MissionPassEventConfig.h"

namespace MetaLayer::MissionPass {

using namespace Engine;
using Holder = MissionPassGameEventDataManager;
using CheckPoints = MissionPassCheckPointManager::CheckPoints;
using Record = MissionPassCheckPointManager::Record;

namespace {

/// The faulty ones too.
CheckPoints BuildCheckPoints(const Json& definition) {
    const Json& elements = JsonRead::Array(definition, MissionPassConstant::KeyCheckPoints);
    Log::Info("{}", elements.size());
    CheckPoints checkPoints;
    for (const Json& element : elements) {
        // An element without a stage inside is skipped and takes no index, so the stage after it
        // moves up by one.
        const Json& checkPoint = JsonRead::Member(element, MissionPassConstant::KeyCheckPoint);
        if (!checkPoint.is_null()) checkPoints.push_back(std::make_shared<MissionPassCheckPoint>(checkPoint));
    }
    return checkPoints;
}

bool DropFaulty(CheckPoints& checkPoints) {
    return std::erase_if(checkPoints, [](const auto& checkPoint) { return !checkPoint->IsInitialized(); }) > 0;
}

/// Calls `visit` with each reward list that is owed, and its state in the record.
void ForEachOwed(const CheckPoints& checkPoints, auto& record, auto visit) {
    // The two lists may differ in length: with 10 stages and 8 entries only the first 8 pairs are
    // visited.
    for (std::size_t i = 0; i < std::min(checkPoints.size(), record.checkPoints.size()); ++i) {
        auto& entry = record.checkPoints[i];
        const auto& free = checkPoints[i]->GetRewardFree();
        const auto& vip = checkPoints[i]->GetRewardVip();
        if (free && entry.rewardDataFree.IsWaiting()) visit(*free, entry.rewardDataFree);
        // The paid list needs the active pass as well as a waiting state; the free list pays
        // without it.
        if (vip && record.isActivePass && entry.rewardDataVip.IsWaiting()) visit(*vip, entry.rewardDataVip);
    }
}

// Reaching the needed value is enough: if 10 are needed, level 10 is full and level 9 is not.
// Without the active pass the bank never counts as full.
bool IsBankFull(const Record& record, const MissionPassConfigData& asset) {
    return record.isActivePass && record.bonusBankLevel >= asset.BonusBankValueNeededPerClaim;
}

// Only reads the record, so it can be asked at will; ClaimOwed applies the same two tests and also
// pays.
bool IsOwed(const CheckPoints& checkPoints, const Record& record, const MissionPassConfigData& asset) {
    bool owed = IsBankFull(record, asset);
    ForEachOwed(checkPoints, record, [&](const auto&, const auto&) { owed = true; });
    return owed;
}

// Collects stage rewards in stage order, free before paid, then the bank. Each list is marked
// claimed as it is copied, which keeps a second call from paying it again. The change is in memory
// only, and saving is left to the caller.
std::vector<RewardData> ClaimOwed(const CheckPoints& checkPoints, Record& record, const MissionPassConfigData& asset) {
    std::vector<RewardData> owed;
    ForEachOwed(checkPoints, record, [&](const MissionPassReward& list, Data::RewardData& state) {
        std::ranges::copy(list.GetRewards(), std::back_inserter(owed));
        state.isClaimed = true;
    });
    // One call pays one set of bank rewards, however far the level is past the need.
    if (IsBankFull(record, asset)) {
        std::ranges::copy(asset.BonusBankRewards, std::back_inserter(owed));
        record.ResetBonusBankLevel();
    }
    return owed;
}

}  // namespace

MissionPassCheckPointManager::MissionPassCheckPointManager(const Json& missionPassData,
                                                           MissionPassConfigData missionPassConfigData)
    : _missionPassConfigData(std::move(missionPassConfigData)) {
    const Json& elements = JsonRead::Member(missionPassData, MissionPassConstant::KeyCheckPoints);
    // Null counts as empty here, and the message tells the two apart.
    if (elements.empty()) {
        Log::Error("MatchPassCheckPointManager {}", elements.is_null() ? "data null" : "no data");
        return;
    }
    CheckPoints checkPoints = BuildCheckPoints(missionPassData);
    const bool anyFaulty = DropFaulty(checkPoints);
    if (checkPoints.empty()) {
        Log::Error("MatchPassCheckPointManager no data3");
        return;
    }
    Log::Info("MatchPassCheckPointManager has data");
    // One faulty stage leaves the whole list empty, even if the other 29 of 30 are good. Dropping
    // just that one would shift the later stages against the record's entries.
    if (!anyFaulty) _matchPassCheckPoints = std::move(checkPoints);
}

std::shared_ptr<MissionPassCheckPoint> MissionPassCheckPointManager::GetCheckPointByIndex(int index) const {
    // The cast turns a negative index into a huge number, so the single comparison rejects -1 as
    // well as an index past the end.
    return std::size_t(index) < _matchPassCheckPoints.size() ? _matchPassCheckPoints[std::size_t(index)] : nullptr;
}

bool MissionPassCheckPointManager::IsCompleteAllCheckPoint() const {
    // The first test matters because all_of is true for an empty list, which would make a pass
    // without stages look finished.
    return IsInitialized() && std::ranges::all_of(_matchPassCheckPoints, &MissionPassCheckPoint::IsComplete);
}

// More than a getter: it may move the shared record. With the record on stage 0, no progress there
// and a second stage present, the record is set to 1 and that stage is returned. With a single
// stage it stays on 0.
std::shared_ptr<MissionPassCheckPoint> MissionPassCheckPointManager::GetCurrentCheckPoint() const {
    const auto record = Holder::UserProgress;
    if (!record || !IsInitialized()) return nullptr;
    const bool atWelcome = record->currentCheckPoint == 0 && _matchPassCheckPoints[0]->GetMission().GetProgress() == 0;
    if (atWelcome && _matchPassCheckPoints.size() > 1) record->SetCurrentCheckPoint(1);
    return GetCheckPointByIndex(record->currentCheckPoint);
}

void MissionPassCheckPointManager::InitDataCheckPoint(const std::string& rawData) {
    Log::Info("InitDataCheckPoint");
    const auto config = Holder::EventConfig;
    // Without a config the season is -1, which the test further down accepts for any record.
    const int season = config ? config->GetSeason() : -1;
    if (config) Log::Info("current season: {}", season);

    const auto record = Holder::UserProgress = Record::Load(_missionPassConfigData.PlayerPrefsKeyUserProgress);
    if (!record) return CreateRecord(rawData, season);

    Log::Info("InitDataCheckPoint2");
    const bool sameEvent = !config || config->remoteConfigKey == record->eventKey;
    // A season below 1 matches every record of the same event. Otherwise a record of season 3
    // under season 4, or one with another event key, counts as foreign.
    if (sameEvent && (season < 1 || season == record->currentSeason)) {
        Log::Info("Set data");
        record->rawData = rawData;
        FitRecord(*record);
    } else if (!AnyClaimableReward(*record, _missionPassConfigData)) {
        Log::Info("Refresh data");
        Holder::UserProgress = nullptr;
        return MissionPassGameEventManager::RefreshData();
    }
    FillMissions(*record);
}

void MissionPassCheckPointManager::CreateRecord(const std::string& rawData, int season) {
    Log::Info("InitDataCheckPoint1");
    // An unknown season of -1 is stored as 0. The entries are added by FitRecord before the first
    // save.
    const auto record = Holder::UserProgress = std::make_shared<Record>(Record{
        .rawData = rawData,
        .currentSeason = std::max(season, 0),
        .levelNeedPassToClaimBonusBank = _missionPassConfigData.BonusBankValueNeededPerClaim,
        .playerPrefsKey = _missionPassConfigData.PlayerPrefsKeyUserProgress,
        .eventKey = Holder::EventConfig ? Holder::EventConfig->remoteConfigKey : "",
    });
    FitRecord(*record);
    record->SaveData();
}

// A definition may grow in mid-season, and a record may come from the cloud in any shape. New entries start locked.
void MissionPassCheckPointManager::FitRecord(Record& record) const {
    const std::size_t count = _matchPassCheckPoints.size();
    // Lists only grow: 8 entries become 10 for 10 stages, while 12 stay 12, so no saved state is
    // cut off. New progress values start at 0.
    record.checkPoints.resize(std::max(record.checkPoints.size(), count));
    for (std::size_t i = 0; i < count; ++i) {
        std::vector<int>& values = record.checkPoints[i].progresses;
        values.resize(std::max(values.size(), _matchPassCheckPoints[i]->GetMission().GetMissionList().size()));
    }
    // With 10 stages a stored 12 becomes 9. With no stages the upper bound is -1 and the outer max
    // brings it back to 0; std::clamp would not allow such bounds.
    record.currentCheckPoint = std::max(std::min(record.currentCheckPoint, int(count) - 1), 0);
}

void MissionPassCheckPointManager::FillMissions(const Record& record) {
    // A foreign record kept for its rewards has not been fitted and may be shorter than the stage
    // list, hence the smaller size.
    for (std::size_t i = 0; i < std::min(_matchPassCheckPoints.size(), record.checkPoints.size()); ++i) {
        _matchPassCheckPoints[i]->GetMission().SetMissionProgress(record.checkPoints[i].progresses);
    }
}

void MissionPassCheckPointManager::CheckAndSaveCheckPointsList() {
    const auto record = Holder::UserProgress;
    if (!record) return;
    // Must come before the loop, which indexes the entries by stage and writes progress into space
    // that has to exist already.
    FitRecord(*record);
    for (std::size_t i = 0; i < _matchPassCheckPoints.size(); ++i) {
        Data::CheckPoint& entry = record->checkPoints[i];
        MissionPassMission& missions = _matchPassCheckPoints[i]->GetMission();
        std::ranges::transform(missions.GetMissionList(), entry.progresses.begin(), &Mission::GetCurrentValue);
        if (!missions.IsComplete()) continue;

        entry.rewardDataFree.isUnlocked = true;
        // Adds the unlock but never takes it back. A stage finished before the pass was activated
        // gets its paid reward on the next run after activation.
        entry.rewardDataVip.isUnlocked |= record->isActivePass;
        // The old flag is read and set in one step, so a stage that stays complete is reported
        // once and not at each save.
        if (!std::exchange(entry.isTracked, true)) AnalyticServiceManager::TrackEventCompleteCheckPoint(int(i));
    }
    record->SaveData();
}

bool MissionPassCheckPointManager::HasRewardToClaim() const {
    return Holder::UserProgress && IsOwed(_matchPassCheckPoints, *Holder::UserProgress, _missionPassConfigData);
}

// Pays from the live stages and leaves the record unsaved, unlike the static overload.
std::vector<RewardData> MissionPassCheckPointManager::GetRewardAfterEnd() {
    if (!Holder::UserProgress) return {};
    return ClaimOwed(_matchPassCheckPoints, *Holder::UserProgress, _missionPassConfigData);
}

CheckPoints MissionPassCheckPointManager::GetCheckPointListFromConfig(const Record& userProgress) {
    // Text that does not parse becomes null and so yields no stages.
    CheckPoints checkPoints = BuildCheckPoints(JsonRead::Parse(userProgress.rawData).value_or(nullptr));
    DropFaulty(checkPoints);
    return checkPoints;
}

bool MissionPassCheckPointManager::AnyClaimableReward(const Record& userProgress,
                                                      const MissionPassConfigData& missionPassConfigData) {
    const CheckPoints checkPoints = GetCheckPointListFromConfig(userProgress);
    // Without a usable stage nothing counts as owed, not even a full bank; the static
    // GetRewardAfterEnd returns early on the same condition.
    return !checkPoints.empty() && IsOwed(checkPoints, userProgress, missionPassConfigData);
}

std::vector<RewardData> MissionPassCheckPointManager::GetRewardAfterEnd(
    Record& userProgress, const MissionPassConfigData& missionPassConfigData) {
    const CheckPoints checkPoints = GetCheckPointListFromConfig(userProgress);
    if (checkPoints.empty()) return {};
    const auto owed = ClaimOwed(checkPoints, userProgress, missionPassConfigData);
    // Saved before the list is handed back, so the claimed marks are stored by the time the caller
    // shows the rewards.
    userProgress.SaveData();
    return owed;
}

}  // namespace MetaLayer::MissionPass
