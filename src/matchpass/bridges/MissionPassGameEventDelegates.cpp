/*
 * Connects the static facades to the pass's event and to the framework's reward, banner and
 * analytics helpers. On waking, it fixes the reward list type, tries to load the reward table, and
 * then registers itself for five interfaces. Later calls go to the event if there is one, or get a
 * neutral answer. Reward lookups share one table, which is loaded on first success and kept in the
 * component.
 */
#include "matchpass/bridges/MissionPassGameEventDelegates.h"

#include "engine/core/Log.h"
#include "engine/core/TextForms.h"
#include "events/GameEventExtensions.h"
#include "matchpass/MissionPassFacades.h"
#include "matchpass/definition/MissionPassConfig.h"

namespace MetaLayer::MissionPass {

using namespace Engine;
namespace Extensions = PMQGameEvent::GameEventExtensions;

void MissionPassGameEventDelegates::Awake() {
    // Before anything of a definition is read.
    MissionPassConfig::RewardListType = MissionPassEnums::RewardListType::Both;
    // An early attempt whose result isn't needed: if the event or the asset isn't there yet, the
    // first lookup tries again. It can run before the registrations below because it calls
    // GetConfigFilePath on this object directly, not through the facade.
    InitRewardTypeManager();
    MissionPassRewardTypeManager::Init(this);
    MissionPassGameEventManager::Init(this);
    AnalyticServiceManager::Init(this);
    PanelNoInternetManager::Init(this);
    FloatingRewardAndClaimAllRewardManager::Init(this);
}

// Returns the cached table, or loads it and returns null if that fails. The pointer refers to a
// member of this component, so it mustn't be kept beyond the component's life. Every lookup calls
// this first, which makes the order of waking and loading unimportant.
const RewardTypeManager* MissionPassGameEventDelegates::InitRewardTypeManager() {
    if (_rewardTypeManager) return &*_rewardTypeManager;
    // The path to the asset is built from the event, so without one there is nothing to load yet.
    // Nothing is cached here, so a later call starts over.
    if (!missionPassGameEvent) return nullptr;
    const auto asset = RewardTypeListScriptable::Load(GetConfigFilePath("RewardTypeListScriptable"));
    Log::Info("RewardTypeListScriptable: {}", TextForms::BoolText(!asset));
    // Filled only on success. An empty optional thus means not loaded yet, and once filled it is
    // never built again.
    if (asset) _rewardTypeManager.emplace(asset->RewardTypeListRawData);
    return _rewardTypeManager ? &*_rewardTypeManager : nullptr;
}

void MissionPassGameEventDelegates::CheckAvailable() {
    if (missionPassGameEvent) missionPassGameEvent->CheckAvailable();
}

// The && skips the event call when the handle is empty, so the answer is then false. Initialized
// and AnyClaimableGift work the same way.
bool MissionPassGameEventDelegates::CheckAutoShow(int inHomeCount) {
    return missionPassGameEvent && missionPassGameEvent->CheckAutoShow(inHomeCount);
}

void MissionPassGameEventDelegates::RefreshData() {
    if (missionPassGameEvent) missionPassGameEvent->RefreshData();
}

bool MissionPassGameEventDelegates::Initialized() {
    return missionPassGameEvent && missionPassGameEvent->Initialized();
}

bool MissionPassGameEventDelegates::AnyClaimableGift(int index) {
    return missionPassGameEvent && missionPassGameEvent->AnyClaimableGift(index);
}

// Without an event the progress is dropped, not stored for later.
void MissionPassGameEventDelegates::IncreaseProgress(int progressToAdd) {
    if (missionPassGameEvent) missionPassGameEvent->IncreaseProgress(progressToAdd);
}

void MissionPassGameEventDelegates::UpdateUIButtonMissionPass() {
    if (missionPassGameEvent) missionPassGameEvent->UpdateUIButtonMissionPass();
}

void MissionPassGameEventDelegates::SetActiveButtonMissionPass(bool isActive) {
    if (missionPassGameEvent) missionPassGameEvent->SetActiveButtonMissionPass(isActive);
}

// The event decides the folder, so the same prefab name can lead to different paths for different
// events. Without an event no path is built and the caller gets the fallback string.
std::string MissionPassGameEventDelegates::GetVariantPrefabPath(const std::string& prefabName) {
    return missionPassGameEvent
               ? PMQGameEvent::FolderPathExtensions::GetVariantPrefabPath(*missionPassGameEvent, prefabName)
               : "";
}

// Also used by InitRewardTypeManager, which checks for the event first so that it doesn't load
// from the fallback.
std::string MissionPassGameEventDelegates::GetConfigFilePath(const std::string& configFileName) {
    return missionPassGameEvent
               ? PMQGameEvent::FolderPathExtensions::GetConfigFilePath(*missionPassGameEvent, configFileName)
               : "";
}

// The data stays with its owner; the caller only gets a pointer, which is null without an event.
const MissionPassConfigData* MissionPassGameEventDelegates::GetConfigData() {
    return missionPassGameEvent ? missionPassGameEvent->GetMissionPassConfigData() : nullptr;
}

// May load the table as a side effect, so the first successful lookup can cost more than later
// ones.
std::string MissionPassGameEventDelegates::GetRewardTypeString(const std::string& abbreviationName) {
    const auto* table = InitRewardTypeManager();
    return table ? table->GetRewardTypeString(abbreviationName) : "";
}

// The optional is empty when the table can't be loaded, so an empty result doesn't prove that the
// abbreviation is unknown.
std::optional<RewardType> MissionPassGameEventDelegates::GetRewardType(const std::string& abbreviationName) {
    const auto* table = InitRewardTypeManager();
    return table ? table->GetRewardType(abbreviationName) : std::nullopt;
}

RewardNames MissionPassGameEventDelegates::GetRewardTypes() {
    const auto* table = InitRewardTypeManager();
    return table ? table->GetRewardTypes() : RewardNames();
}

void MissionPassGameEventDelegates::TrackEventFinishMissionPass() {
    if (missionPassGameEvent) Extensions::TrackEvent(missionPassGameEvent, "Finish_Mission_Pass");
}

// The index is sent as text under the key "index": check point 3 gives {"index", "3"}. It is
// passed as received, with no shift between counting from zero and from one.
void MissionPassGameEventDelegates::TrackEventCompleteCheckPoint(int checkPointIndex) {
    if (!missionPassGameEvent) return;
    Extensions::TrackEvent(missionPassGameEvent, "Claim_Mission_Pass", {{"index", std::to_string(checkPointIndex)}});
}

void MissionPassGameEventDelegates::TrackOpenDeepLink() {
    if (missionPassGameEvent) Extensions::TrackEvent(missionPassGameEvent, "Open_DeepLink_MP");
}

// Shows the message in the framework's loading panel, which Hide also addresses, so the two act on
// the same kind of panel for the same event.
void MissionPassGameEventDelegates::Show(const std::string& message, float showDuration) {
    Extensions::ShowLoadingPanel(missionPassGameEvent, message, showDuration);
}

void MissionPassGameEventDelegates::Hide() {
    Extensions::HideLoadingPanel(missionPassGameEvent);
}

// Needs only the event and no pass popup, so rewards can be presented when that popup doesn't
// exist. The facade's arguments are passed on unchanged.
void MissionPassGameEventDelegates::PlayAnimationClaim(const RewardRecords& rewards, Vec3 position, bool hasOverlay,
                                                       int bonus, bool useLocalPosition) {
    Extensions::PlayAnimationClaim(missionPassGameEvent, rewards, position, hasOverlay, bonus, useLocalPosition);
}

void MissionPassGameEventDelegates::ShowClaimAllReward(const RewardRecords& rewards) {
    Extensions::ShowClaimAllReward(missionPassGameEvent, rewards);
}

}  // namespace MetaLayer::MissionPass
