/*
 * Runs one pass as an event of the home screen: it decides whether the button shows, opens the
 * popups, counts wins and reconciles progress with copies from elsewhere. FetchConfig reads the
 * configurations, LoadAndUpdateConfig picks the current one, and CheckAvailable verifies it and
 * has InitData build the checkpoint manager; counting wins does nothing until that has succeeded.
 * Configuration, record and manager are shared through the static Holder. A call such as
 * RefreshData can replace them, so methods work on local copies and read Holder again afterwards.
 * When a season ends with nothing left to claim, its record is dropped, and a short note of what
 * was paid stays behind for later merging.
 */
#include "matchpass/event/MissionPassGameEvent.h"

#include <fmt/format.h>

#include "common/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/TextForms.h"
#include "engine/storage/Settings.h"
#include "events/GameEventConfig.h"
#include "events/GameEventExtensions.h"
#include "matchpass/MissionPassFacades.h"
#include "matchpass/MissionPassUtilities.h"
#include "matchpass/definition/MissionPassConfig.h"
#include "matchpass/home/MissionPassButton.h"
#include "matchpass/panels/MissionPassPopup.h"
#include "matchpass/progress/MissionPassCheckPointManager.h"
#include "matchpass/support/TimeFromEventHelper.h"

namespace MetaLayer::MissionPass {

using namespace Engine;
using Holder = MissionPassGameEventDataManager;
using Record = Data::MissionPassUserProgress;
using TextForms::BoolText;

namespace {

/// Stands in while the folder has no asset, and names no pass, so nothing is stored.
const MissionPassConfigData noAsset{.MissionPassName = ""};

/// The seasons that this device was paid for, each as {"eventKey", "season", "record"} with the text of the record as
/// it was dropped, the latest last.
constexpr char paidSeasonsKey[] = "MissionPassPaidSeasons";
// The thirteenth season pushes out the oldest note.
constexpr std::size_t paidSeasonsKept = 12;

// Text that does not parse, or parses to something other than an array, gives an empty array, so
// callers can search and append without checks.
Json PaidSeasons() {
    std::optional<Json> seasons = JsonRead::Parse(Settings::GetString(paidSeasonsKey));
    return seasons && seasons->is_array() ? std::move(*seasons) : Json::array();
}

// The predicate keeps a reference to the record and must not outlive it. Key and season both have
// to match, as two events may have the same season number.
auto OfSeason(const Record& record) {
    return [&record](const Json& note) {
        return JsonRead::String(note, "eventKey") == record.eventKey &&
               JsonRead::AsInt(JsonRead::Member(note, "season")) == record.currentSeason;
    };
}

bool IsAnythingClaimed(const Record& record) {
    return std::ranges::any_of(record.checkPoints, [](const Data::CheckPoint& entry) {
        return entry.rewardDataFree.isClaimed || entry.rewardDataVip.isClaimed;
    });
}

// An older note of the same season is removed first, so a season has at most one note. The new one
// goes to the end, which keeps the array ordered by the time of noting.
void NotePaidSeason(const Record& record) {
    Json seasons = PaidSeasons();
    const auto [first, last] = std::ranges::remove_if(seasons, OfSeason(record));
    seasons.erase(first, last);
    // Only what tells what was paid: the definition and the missions' values would make the cloud's copy heavy.
    Record paid{
        .currentSeason = record.currentSeason, .isActivePass = record.isActivePass, .eventKey = record.eventKey};
    // Checkpoints without a claim are written too, because LayClaims pairs the two lists by index;
    // skipping one would shift the claims after it to the wrong stage.
    for (const Data::CheckPoint& entry : record.checkPoints)
        paid.checkPoints.push_back({.rewardDataFree = entry.rewardDataFree, .rewardDataVip = entry.rewardDataVip});
    seasons.push_back({{"eventKey", record.eventKey}, {"season", record.currentSeason}, {"record", paid.ToText()}});
    // One call adds at most one note, so dropping a single one from the front is enough to stay
    // within the limit.
    if (seasons.size() > paidSeasonsKept) seasons.erase(seasons.begin());
    Settings::SetString(paidSeasonsKey, JsonRead::Dump(seasons));
}

/// What `from` unlocked, claimed and bought holds on `onto` as well. These only ever switch on within a season.
void LayClaims(const Record& from, Record& onto) {
    // The shorter list sets the range. If a season grew from 8 to 10 stages, the first 8 are
    // merged and the last 2 stay as they are.
    for (std::size_t i = 0; i < std::min(onto.checkPoints.size(), from.checkPoints.size()); ++i) {
        const Data::CheckPoint& theirs = from.checkPoints[i];
        Data::CheckPoint& ours = onto.checkPoints[i];
        for (auto [mine, their] : {std::pair(&ours.rewardDataFree, &theirs.rewardDataFree),
                                   std::pair(&ours.rewardDataVip, &theirs.rewardDataVip)}) {
            // Flags are joined by "or": nothing claimed on either side becomes open again, and
            // merging the same record twice changes nothing more.
            mine->isUnlocked |= their->isUnlocked;
            mine->isClaimed |= their->isClaimed;
        }
    }
    onto.isActivePass |= from.isActivePass;
}

}  // namespace

const PMQGameEvent::GameEventInfo& MissionPassGameEvent::GameEventType() const {
    return PMQGameEvent::GameEventConstant::MISSION_PASS;
}

void MissionPassGameEvent::Awake() {
    InitUserProgress();
    if (missionPassButton)
        missionPassButton->RegisterButtonAction(WhileAlive([this] { OnButtonMissionPassClicked(); }));
}

// Once a configuration is held, the record in Holder belongs to a running set-up, and loading the
// stored one over it would lose changes not yet saved. A failed load leaves Holder as it was.
void MissionPassGameEvent::InitUserProgress() {
    if (Holder::EventConfig) return;
    const auto* asset = GetMissionPassConfigData();
    if (!asset) return;
    if (auto record = Record::Load(asset->PlayerPrefsKeyUserProgress)) Holder::UserProgress = std::move(record);
}

// Loads the asset on first use and keeps it. A failed load is not remembered, so the next call
// tries again. The pointer leads into this event's own member: do not keep it beyond the event,
// and expect null.
const MissionPassConfigData* MissionPassGameEvent::GetMissionPassConfigData() {
    if (!_missionPassConfigData) {
        const std::string path = PMQGameEvent::FolderPathExtensions::GetConfigFilePath(*this, "MissionPassConfigData");
        Log::Info("{}", path);
        _missionPassConfigData = MissionPassConfigData::Load(path);
    }
    if (!_missionPassConfigData) return nullptr;
    Log::Info("{}", _missionPassConfigData->MissionPassName);
    return &*_missionPassConfigData;
}

void MissionPassGameEvent::FetchConfig() {
    Log::Info("Mission Pass Flow - Fetch Config");
    _configs = PMQGameEvent::GameEventExtensions::FetchEvents<MissionPassEventConfig>(this, "missionpass");
}

std::optional<std::string> MissionPassGameEvent::GetData() {
    // Without a record nothing is pushed, so that a device that has not set the pass up yet leaves the cloud's copy be.
    const auto record = Holder::UserProgress;
    if (!record || !record->HasData()) return std::nullopt;
    return record->GetData();
}

void MissionPassGameEvent::EnterHome(int inHomeCount) {
    if (missionPassButton) missionPassButton->OnEnter();
    GameEvent::EnterHome(inHomeCount);
}

// More than a query: it rebuilds the event list, and CheckAvailable may set up the data, switch
// the button or drop the record of a finished season.
bool MissionPassGameEvent::IsEnableInHomeUI() {
    LoadAndUpdateConfig();
    return CheckAvailable();
}

void MissionPassGameEvent::Show() {
    GameEvent::Show();
    Log::Info("Mission Pass Flow - Show UI");
}

// Builds a fresh list from the configurations of the last FetchConfig. Without an asset the list
// is still made, with an empty name, so the member is not null after this call.
void MissionPassGameEvent::LoadAndUpdateConfig() {
    const auto* asset = GetMissionPassConfigData();
    const auto list = missionPassEventConfigList =
        std::make_shared<MissionPassEventConfigList>(asset ? asset->MissionPassName : "", _configs);
    list->UpdateCurrentEvent(asset ? *asset : noAsset);
}

void MissionPassGameEvent::SetButtonShown(bool shown) {
    if (!missionPassButton) return;
    missionPassButton->SetActiveButton(shown);
    if (shown) missionPassButton->UpdateUI();
}

// The result is false on every path, which lets CheckAvailable hide the button and refuse in one
// statement.
bool MissionPassGameEvent::Hide() {
    SetButtonShown(false);
    return false;
}

// Empty when no configuration is held as well as when the remote text itself is empty.
// CheckMissionPassData treats both as having nothing to compare with.
std::string MissionPassGameEvent::HeldRemoteText() const {
    const auto config = Holder::EventConfig;
    return config ? PMQGameEvent::RemoteText(config->remoteConfigKey) : "";
}

// Decides whether the pass belongs on the home screen and sets it up on the way. The button shows
// while the season runs outside its delay, or while something is still claimable and the next
// season is not just being announced. Failing both, the record is dropped and the list picks its
// event again. The answer is false even if that yields a new season, which only the next call can
// show.
bool MissionPassGameEvent::CheckAvailable() {
    Log::Info("Mission Pass Flow - CheckAvailable");
    const auto* asset = GetMissionPassConfigData();
    const auto list = missionPassEventConfigList;
    if (!asset || asset->MissionPassName.empty() || !list) return Hide();

    const auto config = list->GetEventConfig();
    if (!config) {
        Log::Info("eventConfig is null. Hide Mission Pass Button");
        return Hide();
    }
    const std::string raw = PMQGameEvent::RemoteText(config->remoteConfigKey);
    if (!MissionPassConfig::VerifyConfig(raw)) {
        Log::Info("CheckAvailable verify config fail. Hide Mission Pass button");
        return Hide();
    }
    SetEventConfig(config);
    if (!Holder::EventConfig) {
        Log::Info("CheckAvailable null event config. Hide Mission Pass button");
        return Hide();
    }

    if (const auto record = Holder::UserProgress) {
        Log::Info("savedRawData: {}\n{}", record->rawData, raw);
        // An empty remote text counts as unchanged, so the pass goes on with its saved definition
        // when there is no remote value. With "A" saved, a remote "" or "A" sets up "A", and a
        // remote "B" sets up "B".
        const bool unchanged = raw.empty() || raw == record->rawData;
        Log::Info("{}", unchanged ? "Load saved mission pass data" : "Delete mission pass data");
        // Copied, since setting up may replace the record.
        InitData(unchanged ? std::string(record->rawData) : raw);
    } else {
        if (raw.empty()) return Hide();
        Log::Info("InitData");
        InitData(raw);
    }
    // A failed set-up hides the button but leaves the stored record alone, so a later call can try
    // again.
    if (!_initialized) return Hide();

    const auto held = Holder::EventConfig;
    Log::Info("MissionPassGameEventDataManager.EventConfig.IsInEvent: {}", BoolText(held->IsInEvent()));
    Log::Info("MissionPassGameEventDataManager.EventConfig.IsInDelayTime: {}", BoolText(held->IsInDelayTime()));
    if (held->IsInEvent() && !held->IsInDelayTime()) {
        Log::Info("Correct condition");
        SetButtonShown(true);
        return true;
    }
    // Out of season, rewards still waiting keep the button up so that they can be claimed. In the
    // time before an event it is hidden, but this returns ahead of DropRecord, so those rewards
    // are not lost.
    if (AnyClaimableGift(1)) {
        if (held->IsPreEvent()) return Hide();
        Log::Info("Have reward claimable2 in event");
        SetButtonShown(true);
        return true;
    }

    Hide();
    // Reached only when the season is not open and nothing waits to be claimed. The list is
    // updated after the drop, so that it chooses with the old record gone.
    DropRecord(*asset);
    list->UpdateCurrentEvent(*asset);
    if (missionPassButton) missionPassButton->UpdateUI();
    return false;
}

// Builds the checkpoint manager from the text of a definition and, if that works, fits the
// progress to it. The flag is cleared first, so a failure stops IncreaseProgress even when an
// earlier set-up had succeeded.
void MissionPassGameEvent::InitData(const std::string& rawData) {
    _initialized = false;
    Log::Info("MissionPassGameEvent - InitData {}", rawData);
    const auto* asset = GetMissionPassConfigData();
    // Text that does not parse is passed on as a null value, and IsInitialized then tells whether
    // the manager could use it. The manager is placed in Holder before that check, so after a
    // failure it is there but not initialized.
    const auto manager = Holder::CheckPointManager = std::make_shared<MissionPassCheckPointManager>(
        JsonRead::Parse(rawData).value_or(nullptr), asset ? *asset : noAsset);
    if (!Holder::EventConfig || !manager->IsInitialized()) {
        Log::Error("MissionPassGameEvent - InitData fail");
        return;
    }
    _initialized = true;
    MissionPassPopup::InitCheckPoint = true;
    Log::Info("MissionPassGameEvent - InitData success");
    manager->InitDataCheckPoint(rawData);
}

// A null or invalid configuration is ignored and the one held before stays, so callers have to
// look at Holder to learn what is in force.
void MissionPassGameEvent::SetEventConfig(std::shared_ptr<const MissionPassEventConfig> config) {
    if (!config || !config->IsValid()) return;
    Holder::EventConfig = std::move(config);
    Log::Info("Current season: {}", Holder::EventConfig->GetSeason());
}

// Home count 0 marks the first check. True means that the automatic opening was dealt with, not
// that a popup is on screen: CheckToShowPopUp may merely refresh the data, for instance before an
// event starts.
bool MissionPassGameEvent::CheckAutoShow(int inHomeCount) {
    Log::Info("Mission Pass Flow - CheckAutoShow");
    const auto [show, notEnough] = CheckToShowMissionPass(inHomeCount == 0);
    Log::Info("Any thing to show: {}. Is not enough level: {}", BoolText(show), BoolText(notEnough));
    if (!show) return false;
    if (notEnough) {
        Show();
        MissionPassPopupMainManager::ShowPopupNotEnoughLevel();
        return true;
    }
    CheckToShowPopUp(true);
    return true;
}

// Two routes lead to an opening, both with the button active. On later visits the pass opens by
// itself if enough time has passed, something can be claimed or completed, the device is online,
// the level suffices and AutoShow is on. On the first check, or without an asset, it opens only if
// WillOpenMissionPass asks for it. An empty answer opens nothing.
MissionPassGameEvent::ShowAnswer MissionPassGameEvent::CheckToShowMissionPass(bool firstTimeCheck) {
    Log::Info("CheckToShowMissionPass");
    const bool buttonActive = missionPassButton && missionPassButton->IsButtonActive();
    const auto* asset = GetMissionPassConfigData();
    if (buttonActive && !firstTimeCheck && asset) {
        Log::Info("CheckToShowMissionPass1");
        if (!SupportLib::TimeFromEventHelper::MeetConditionToExecuteNextEvent(
                asset->MissionPassName + std::string(MissionPassConstant::AutoShowMissionPass), nullptr))
            return {};
        Log::Info("CheckToShowMissionPass 1");
        if (!AnyClaimableGift(3)) return {};
        Log::Info("CheckToShowMissionPass 2");
        if (!MissionPassUtilities::HasInternetConnection()) return {};
        Log::Info("CheckToShowMissionPass 3");
        if (IsNotEnoughLevel()) {
            Log::Info("You not enough level1");
            return {};
        }
        if (!AutoShow) return {};
        // This opening also serves a pending request, which is cleared so that it does not open
        // the pass a second time.
        WillOpenMissionPass = false;
        return {.show = true};
    }
    if (!buttonActive) return {};
    Log::Info("CheckToShowMissionPass 4");
    if (!WillOpenMissionPass) return {};
    Log::Info("CheckToShowMissionPass 5");
    if (!MissionPassUtilities::HasInternetConnection()) {
        Log::Info("CheckToShowMissionPass 9");
        PanelNoInternetManager::Show();
        // The request is used up although the pass did not open; otherwise the notice would return
        // with the next first check.
        WillOpenMissionPass = false;
        return {};
    }
    Log::Info("CheckToShowMissionPass 6");
    if (!IsNotEnoughLevel()) {
        Log::Info("CheckToShowMissionPass 8");
        return {.show = true};
    }
    AnalyticServiceManager::TrackOpenDeepLink();
    Log::Info("You not enough level");
    WillOpenMissionPass = false;
    const auto config = Holder::EventConfig;
    // The popup about the missing level makes sense only while the season runs. Outside it, the
    // request ends silently.
    if (!config || !config->IsInEvent()) return {};
    Log::Info("CheckToShowMissionPass 7");
    return {.show = true, .notEnoughLevel = true};
}

// Compares identity only, whatever the time. The season number must match together with the remote
// key, since a number alone does not tell two events apart.
bool MissionPassGameEvent::IsOfHeldSeasonAndEvent(const Record& record) {
    const auto config = Holder::EventConfig;
    return config && config->GetSeason() == record.currentSeason && config->remoteConfigKey == record.eventKey;
}

// Stricter than IsOfHeldSeasonAndEvent: the season must also be running and past its delay. Only
// then may the main popup open on the record.
bool MissionPassGameEvent::IsSameSeasonAndEvent() const {
    const auto config = Holder::EventConfig;
    const auto record = Holder::UserProgress;
    return config && record && config->IsInEvent() && !config->IsInDelayTime() && IsOfHeldSeasonAndEvent(*record);
}

// Shows what the record still owes in the claim-all popup and tells whether there was anything.
// Both callers follow a true answer with RefreshData, which removes the record just paid out, so
// it is not paid again.
bool MissionPassGameEvent::PayOwed() {
    const auto record = Holder::UserProgress;
    const auto* asset = GetMissionPassConfigData();
    if (!record || !asset) return false;
    const auto owed = MissionPassCheckPointManager::GetRewardAfterEnd(*record, *asset);
    Log::Info("Has reward to claim all: {}", BoolText(!owed.empty()));
    if (owed.empty()) return false;
    FloatingRewardAndClaimAllRewardManager::ShowClaimAllReward(ToRewardRecords(owed));
    return true;
}

// Chooses between opening the pass, paying out an old record and starting afresh. The parameter
// governs only the call to Show; the main popup opens in either case.
void MissionPassGameEvent::CheckToShowPopUp(bool showPopup) {
    Log::Info("CheckToShowPopUp");
    const auto config = Holder::EventConfig;
    const auto record = Holder::UserProgress;
    const auto* asset = GetMissionPassConfigData();
    if (!config || !record || !asset) return;
    const auto open = [&] {
        if (showPopup) Show();
        MissionPassPopupMainManager::ShowMainPopup();
    };

    if (config->IsInEvent() || config->IsPreEvent()) {
        Log::Info("Show Mission Pass is in event: {}", BoolText(config->IsInEvent()));
        Log::Info("Show Mission Pass config season: {}", config->GetSeason());
        Log::Info("Show Mission Pass cur season: {}", record->currentSeason);
        // Before the start there is nothing to open, so only the data is brought up to date.
        if (config->IsPreEvent()) return RefreshData();
        if (IsSameSeasonAndEvent()) return open();
        Log::Info("Claim gift Mission Pass after end 2");
        // The record in hand belongs to another season or event, or the delay is running. What it
        // owes is paid before the refresh, which deletes the record.
        if (PayOwed()) return RefreshData();
        Log::Info("Show Mission Pass");
        // A pause between seasons: the record is refreshed first, so that no panel opens on a dead record.
        RefreshData();
        if (IsSameSeasonAndEvent()) open();
        return;
    }

    Log::Info("CheckToShowPopUp1");
    // The season is over. If something is claimable but PayOwed finds nothing to pay, the record
    // is kept; it is refreshed away only after a payout or when nothing is claimable.
    if (MissionPassCheckPointManager::AnyClaimableReward(*record, *asset)) {
        Log::Info("CheckToShowPopUp2");
        Log::Info("Claim gift Mission Pass after end");
        if (PayOwed()) return RefreshData();
        Log::Info("Show Mission Pass");
        return;
    }
    Log::Info("Show Mission Pass");
    RefreshData();
}

// The connection is checked first, so an offline player gets that notice whatever the level. Below
// the required level, a click outside the season does nothing.
void MissionPassGameEvent::OnButtonMissionPassClicked() {
    const bool online = MissionPassUtilities::HasInternetConnection();
    Log::Info("Has internet: {}", BoolText(online));
    if (!online) return PanelNoInternetManager::Show();
    if (IsNotEnoughLevel()) {
        Log::Info("You not enough level");
        const auto config = Holder::EventConfig;
        if (!config || !config->IsInEvent()) return;
        Show();
        return MissionPassPopupMainManager::ShowPopupNotEnoughLevel();
    }
    Log::Info("OnButtonMissionPassClicked");
    CheckToShowPopUp(true);
}

// Takes wins into the record, provided that the pass is set up with a valid configuration. With a
// required level of 5, a win at index 4 does not count and one at index 5 does.
void MissionPassGameEvent::IncreaseProgress(int valueToAdd) {
    const auto config = Holder::EventConfig;
    if (!_initialized || !config || !config->IsValid()) return;
    // As it stands: the index at the moment of the win is compared with the number that the player sees.
    if (PMQGameEvent::GameEventExtensions::GetCurrentLevel(this) < config->levelRequired) return;
    const auto record = Holder::UserProgress;
    const auto manager = Holder::CheckPointManager;
    if (!record) return;
    // Once the checkpoints are complete, wins fill the bonus bank. Until then they are kept as
    // pending values, which WouldCompleteCurrentCheckPoint sets against the missions.
    if (manager && manager->IsCompleteAllCheckPoint()) {
        record->IncreaseBonusBankLevel(valueToAdd);
    } else {
        record->CountTempData(MissionType::Level, valueToAdd, "");
    }
}

// Removes the record from storage and from memory. The note is made from the stored text and
// therefore has to come before the deletion. A season is noted only if something was claimed and
// nothing is left to claim; one with rewards still waiting leaves no note.
void MissionPassGameEvent::DropRecord(const MissionPassConfigData& asset) {
    const auto stored = Record::Parse(Settings::GetString(asset.PlayerPrefsKeyUserProgress));
    if (stored && IsAnythingClaimed(*stored) && !MissionPassCheckPointManager::AnyClaimableReward(*stored, asset))
        NotePaidSeason(*stored);
    Settings::Delete(asset.PlayerPrefsKeyUserProgress);
    // The held record goes with the stored one, or the next win would store it again.
    Holder::UserProgress = nullptr;
}

void MissionPassGameEvent::ForgetPaidSeasons() {
    Settings::Delete(paidSeasonsKey);
}

// Maps "eventKey season", such as "matchpass1 3", to the text of the noted record. NotePaidSeason
// keeps one note per season, so its notes do not overwrite one another here.
std::map<std::string, std::string> MissionPassGameEvent::PaidRecords() {
    std::map<std::string, std::string> records;
    for (const Json& note : PaidSeasons()) {
        const std::string key = fmt::format("{} {}", JsonRead::String(note, "eventKey"), JsonRead::Int(note, "season"));
        records[key] = JsonRead::String(note, "record");
    }
    return records;
}

// Gives the text of a record with this device's payments laid over it, and stores nothing. No
// value means that there is nothing to lay over it: the text is unreadable, the season has no
// note, or the note's record cannot be parsed.
std::optional<std::string> MissionPassGameEvent::PaidForm(const std::string& recordText) {
    const auto record = Record::Parse(recordText);
    if (!record) return std::nullopt;
    const Json seasons = PaidSeasons();
    const auto note = std::ranges::find_if(seasons, OfSeason(*record));
    if (note == seasons.end()) return std::nullopt;
    const auto paid = Record::Parse(JsonRead::String(*note, "record"));
    if (!paid) return std::nullopt;
    // What another device unlocked and was not paid here stays its to claim.
    LayClaims(*paid, *record);
    // With the pass, this device's bonus bank was paid with the rest.
    if (paid->isActivePass) record->bonusBankLevel = 0;
    return record->ToText();
}

// Brings claims made elsewhere into this device's record, so that a reward taken there cannot be
// claimed here again. Both must be of the same event and season. A held record is changed in
// place, and Holder sees the result at once.
void MissionPassGameEvent::TakeClaimsOf(const std::string& recordText) {
    const auto other = Record::Parse(recordText);
    const auto* asset = GetMissionPassConfigData();
    if (!other || !asset) return;
    // Before the set-up the stored text is the record that the set-up will take.
    const auto record = Holder::UserProgress ? Holder::UserProgress
                                             : Record::Parse(Settings::GetString(asset->PlayerPrefsKeyUserProgress));
    // A record without a storage key could not be saved, so it is left alone.
    if (!record || record->GetPlayerPrefsKey().empty() || record->eventKey != other->eventKey ||
        record->currentSeason != other->currentSeason)
        return;
    // Comparing the texts before and after avoids a write when the other record brought nothing
    // new.
    const std::string before = record->ToText();
    LayClaims(*other, *record);
    if (record->ToText() != before) record->SaveData();
}

// Starts over: drops the old record, picks the current configuration and lets CheckAvailable set
// it up. Pointers to the record taken from Holder before this call describe the old season
// afterwards.
void MissionPassGameEvent::RefreshData() {
    if (const auto* asset = GetMissionPassConfigData()) DropRecord(*asset);
    // DropRecord clears this too, but it is skipped when there is no asset.
    Holder::UserProgress = nullptr;
    LoadAndUpdateConfig();
    CheckAvailable();
    if (missionPassButton) missionPassButton->UpdateUI();
    Log::Info("RefreshData");
}

// A vip reward counts only with the pass bought; a free one needs no record to be held.
bool MissionPassGameEvent::IsClaimable(const Data::RewardData* rewardData, bool isVip) {
    if (!rewardData) return false;
    const auto record = Holder::UserProgress;
    if (isVip && (!record || !record->isActivePass)) return false;
    return rewardData->IsWaiting();
}

// Type 1 asks for a waiting reward or a full bonus bank. Type 2 asks whether the first stage with
// a waiting reward lies after stage 0: with stages 0 and 3 waiting, it answers false. Type 3 is
// type 1, or pending wins that would complete the current stage. Other numbers give false.
bool MissionPassGameEvent::AnyClaimableGift(int type) {
    const auto record = Holder::UserProgress;
    const auto manager = Holder::CheckPointManager;
    const auto* asset = GetMissionPassConfigData();
    if (type < 1 || type > 3) return false;

    // Only a stage that has a reward list can have something to claim.
    int firstClaimable = -1;
    if (record && manager) {
        for (std::size_t i = 0; i < record->checkPoints.size() && firstClaimable < 0; ++i) {
            const auto checkPoint = manager->GetCheckPointByIndex(int(i));
            // The record may list more stages than the definition; the search ends where the
            // definition does.
            if (!checkPoint) break;
            const auto& entry = record->checkPoints[i];
            if ((checkPoint->GetRewardFree() && IsClaimable(&entry.rewardDataFree, false)) ||
                (checkPoint->GetRewardVip() && IsClaimable(&entry.rewardDataVip, true)))
                firstClaimable = int(i);
        }
    }
    if (type == 2) return firstClaimable > 0;
    if (type == 3) Log::Info("AnyClaimableGift31");
    // The bank counts as full only with the checkpoints complete, the needed level reached and the
    // pass bought.
    const bool bankFull = record && manager && asset && manager->IsCompleteAllCheckPoint() &&
                          record->bonusBankLevel >= asset->BonusBankValueNeededPerClaim && record->isActivePass;
    if (firstClaimable >= 0 || bankFull) return true;
    if (type == 1) return false;

    Log::Info("AnyClaimableGift32");
    if (!record) return false;
    Log::Info("AnyClaimableGift33");
    if (!record->AnyTempMissionData()) return false;
    return WouldCompleteCurrentCheckPoint();
}

// Works out, without changing the record, whether the pending values would finish the current
// stage. Every mission has to be covered by its own: with 3 remaining, 3 pending leave 0 and
// suffice, while 2 leave 1 and do not.
bool MissionPassGameEvent::WouldCompleteCurrentCheckPoint() {
    const auto record = Holder::UserProgress;
    const auto manager = Holder::CheckPointManager;
    if (!record || !manager || manager->IsCompleteAllCheckPoint()) return false;
    const auto checkPoint = manager->GetCheckPointByIndex(record->currentCheckPoint);
    if (!checkPoint) return false;
    Log::Info("Current Check point:{}", record->currentCheckPoint);
    const auto& missions = checkPoint->GetMission().GetMissionList();
    Log::Info("Mission count:{}", missions.size());
    return std::ranges::all_of(missions, [&](const auto& mission) {
        // The cast yields null for a mission that does not collect items, and such a mission is
        // measured by the pending level wins.
        const auto* collect = dynamic_cast<const CollectMission*>(mission.get());
        const int pending = collect ? record->GetTempMissionData(MissionType::Collect, collect->GetItemType())
                                    : record->GetTempMissionData(MissionType::Level, "");
        // Widened before subtracting, so that extreme values cannot overflow an int.
        const std::int64_t remaining = std::int64_t(mission->GetRemainingValue()) - pending;
        Log::Info("Remaining before:{}\nTempMissionData:{}\nRemaining after:{}", mission->GetRemainingValue(), pending,
                  remaining);
        return remaining <= 0;
    });
}

// Before the set-up the answer is false, so an unknown requirement is not reported to the player
// as a level too low.
bool MissionPassGameEvent::IsNotEnoughLevel() {
    const auto config = Holder::EventConfig;
    if (!_initialized || !config) return false;
    return !config->IsMatchLevelRequired(PMQGameEvent::GameEventExtensions::GetCurrentLevel(this));
}

void MissionPassGameEvent::UpdateUIButtonMissionPass() {
    if (missionPassButton) missionPassButton->UpdateUI();
}

void MissionPassGameEvent::SetActiveButtonMissionPass(bool isActive) {
    if (missionPassButton) missionPassButton->SetActiveButton(isActive);
}

// Decides whether a copy from the cloud may replace the progress here. It is taken if there is no
// remote text to compare with, if its definition equals the remote one, or if it belongs to the
// held season; otherwise, or if unreadable, it is ignored.
void MissionPassGameEvent::CheckMissionPassData(const std::string& missionPassData) {
    const std::string remote = HeldRemoteText();
    Log::Info("Check Match Pass Data: {}", missionPassData);
    const auto incoming = Record::Parse(missionPassData);
    Log::Info("config: {}", remote);
    if (!incoming) return;
    Log::Info("Remote config is empty: {}", BoolText(remote.empty()));
    // A running season may have been extended since the cloud's copy was written. Such a copy is taken all the same
    // and fitted to the longer definition by the set-up, like the record stored here; otherwise a reinstall would lose
    // the pass that was bought.
    if (remote.empty() || remote == incoming->rawData || IsOfHeldSeasonAndEvent(*incoming))
        WriteDataToDevice(missionPassData);
}

void MissionPassGameEvent::WriteDataToDevice(const std::string& missionPassData) {
    Log::Info("Set data");
    const auto record = Holder::UserProgress;
    if (!record) {
        // Before the pass is set up, the text is stored for the set-up to take, so that a pulled season is not lost.
        if (const auto* asset = GetMissionPassConfigData())
            Settings::SetString(asset->PlayerPrefsKeyUserProgress, missionPassData);
        return;
    }
    // Copied now, because the record may be replaced below while its definition is still needed.
    const std::string rawData = record->rawData;
    if (record->levelNeedPassToClaimBonusBank != 0) {
        record->SetData(missionPassData);
        // If the text does not load, the held record stays in Holder.
        if (auto restored = record->LoadData()) Holder::UserProgress = std::move(restored);
    }
    // The definition is the one held before the write, not the one inside the incoming text, so
    // restored progress is fitted to what this device runs.
    InitData(rawData);
    MissionPassPopupMainManager::SetAsLastSiblingBonusBank();
}

}  // namespace MetaLayer::MissionPass
