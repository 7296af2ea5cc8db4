/*
 * Decides what the player sees when the pass is opened, and hands the later calls on to the panel
 * they concern. OnShow passes its gates in order: connection, config, level, then the phase of the
 * event; a failed gate ends the opening there. Panels are reached through getters that share
 * LoadPanel, which builds a themed panel under this popup on first need and keeps its handle. A
 * getter gives null when the panel cannot be built, so its callers test the result first. The
 * config and the player's record come from the static holder that the progress code fills.
 */
#include "matchpass/popup/MissionPassEventPopup.h"

#include "engine/core/Log.h"
#include "events/GameEventExtensions.h"
#include "events/GameEventPopupManager.h"
#include "matchpass/MissionPassFacades.h"
#include "matchpass/MissionPassUtilities.h"
#include "matchpass/panels/MissionPassPanelInfo.h"
#include "matchpass/panels/MissionPassPanelShop.h"
#include "matchpass/panels/MissionPassPopup.h"
#include "matchpass/panels/MissionPassPopupNotEnoughLevel.h"
#include "matchpass/progress/MissionPassCheckPointManager.h"
#include "matchpass/progress/MissionPassEventConfig.h"

namespace MetaLayer::MissionPass {

using namespace Engine;
using Holder = MissionPassGameEventDataManager;

// Tries the themed path by loading it, so with theme 3 and no template under Theme3 the result is
// the Theme0 path. That last path is returned untested, which is why LoadPanel checks its own load
// again.
std::string MissionPassEventPopup::ThemedPath(const std::string& name, int theme) {
    const auto pathOf = [&](int number) {
        return MissionPassGameEventManager::GetVariantPrefabPath(fmt::format("Theme{}/{}", number, name));
    };
    const std::string path = pathOf(theme);
    return Templates::Load(path) ? path : pathOf(0);
}

// Its body needs the complete panel types, which the header only forward declares, so it is
// defined and used here alone.
template <class T>
T* MissionPassEventPopup::LoadPanel(Handle<T>& field, const std::string& name) {
    if (field) return &*field;
    // The theme is read when the panel is built. A panel already held keeps its look even if the
    // config's theme changes later.
    const auto config = Holder::EventConfig;
    const Template source = Templates::Load(ThemedPath(name, config ? config->GetThemeIndex() : 0));
    if (!source) return nullptr;
    Object& made = source.Instantiate(Owner());
    made.Stretch();
    field = made.GetInChildren<T>();
    // The template may hold no T; the field then stays empty and the caller gets null, as with a
    // missing template.
    return field ? &*field : nullptr;
}

MissionPassPopup* MissionPassEventPopup::MissionPassPopupMain() {
    return LoadPanel(_missionPassPopupMain, "MissionPassPanelMain");
}

MissionPassPanelShop* MissionPassEventPopup::PanelShop() {
    return LoadPanel(_missionPassPanelShop, "MissionPassPanelShop");
}

MissionPassPanelInfo* MissionPassEventPopup::PanelInfo() {
    return LoadPanel(_missionPassPanelInfo, "MissionPassPanelInfo");
}

MissionPassPopupNotEnoughLevel* MissionPassEventPopup::PopupNotEnoughLevel() {
    return LoadPanel(_missionPassPopupNotEnoughLevel, "MissionPassPanelNotEnoughLevel");
}

void MissionPassEventPopup::InitWithGameEvent(Handle<PMQGameEvent::GameEvent> event) {
    GameEventPopup::InitWithGameEvent(event);
    initialized = true;
}

void MissionPassEventPopup::OnShow() {
    const auto config = Holder::EventConfig;
    // Tested before the config, so an offline player gets the no-internet panel whatever the state
    // of the event.
    if (!MissionPassUtilities::HasInternetConnection()) {
        PanelNoInternetManager::Show();
        return Dismiss();
    }
    if (!config) return Dismiss();
    const int level = PMQGameEvent::GameEventExtensions::GetCurrentLevel(gameEvent);
    if (!config->IsMatchLevelRequired(level)) {
        Log::Info("You not enough level");
        // The level hint is shown only while the event runs. Before or after it, a player below
        // the level just has the popup dismissed.
        if (!config->IsInEvent()) return Dismiss();
        if (auto* panel = PopupNotEnoughLevel()) panel->OnEnter();
        return;
    }
    if (config->IsInEvent() || config->IsPreEvent()) {
        Log::Info("Show Mission Pass");
        // Before the start there is nothing to show: the data is refreshed and the popup closes.
        if (config->IsPreEvent()) {
            MissionPassGameEventManager::RefreshData();
            return Dismiss();
        }
        // The main panel stands only on the record of this very season and event.
        const auto record = Holder::UserProgress;
        const auto held = Holder::EventConfig;
        // Both season and event key must match, because two events can carry the same season
        // number. A record of season 3 under a config of season 4 is not live, and neither is a
        // matching one during the delay time.
        const bool live = record && held && !held->IsInDelayTime() && held->GetSeason() == record->currentSeason &&
                          held->remoteConfigKey == record->eventKey;
        if (!live) return Dismiss();
        if (auto* panel = MissionPassPopupMain()) panel->OnEnter();
        return;
    }

    // Reached once the event is neither running nor about to start. What is owed is worked out
    // from the definition kept inside the record, so it does not depend on the stages of a newer
    // season.
    const auto record = Holder::UserProgress;
    const auto* asset = MissionPassGameEventManager::GetConfigData();
    if (record && asset && MissionPassCheckPointManager::AnyClaimableReward(*record, *asset)) {
        Log::Info("Claim gift Mission Pass after end");
        // This marks the rewards as claimed and saves the record before the claim screen appears.
        // The list must therefore be passed on here, since a second call would not return the same
        // rewards.
        const auto owed = MissionPassCheckPointManager::GetRewardAfterEnd(*record, *asset);
        FloatingRewardAndClaimAllRewardManager::ShowClaimAllReward(ToRewardRecords(owed));
    } else {
        Log::Info("Show Mission Pass");
    }
    Dismiss();
}

void MissionPassEventPopup::OnDismiss() {
    HideMainPopup();
    GameEventPopup::OnDismiss();
}

void MissionPassEventPopup::InitUI() {
    if (auto* panel = MissionPassPopupMain()) panel->Init();
}

void MissionPassEventPopup::OnEnter() {
    if (auto* panel = MissionPassPopupMain()) panel->OnEnter();
}

void MissionPassEventPopup::OnExit() {
    if (auto* panel = MissionPassPopupMain()) panel->OnExit();
}

void MissionPassEventPopup::ShowPopupShop() {
    if (auto* panel = PanelShop()) panel->OnEnter();
}

// Does nothing unless the main panel has flagged that the shop was to open. The flag is cleared
// last, so it is still set while CheckPointProgress runs, and the next closing of the shop does
// not repeat the step.
void MissionPassEventPopup::OnCloseShop() {
    auto* panel = MissionPassPopupMain();
    if (!panel || !panel->WillOpenPopupBuy()) return;
    panel->CheckPointProgress();
    panel->SetWillOpenPopupBuy(false);
}

void MissionPassEventPopup::ShowPopupInfo() {
    if (auto* panel = PanelInfo()) {
        panel->SetActiveOverlay(true);
        panel->PlayAnimation();
    }
}

void MissionPassEventPopup::ShowPopupNotEnoughLevel() {
    Log::Info("ShowPopupNotEnoughLevel");
    if (auto* panel = PopupNotEnoughLevel()) panel->OnEnter();
}

void MissionPassEventPopup::UpdateUIButtonActive() {
    if (auto* panel = MissionPassPopupMain()) panel->UpdateUIButtonActive();
}

void MissionPassEventPopup::UpdateUICheckPoints(bool hasAnimation) {
    if (auto* panel = MissionPassPopupMain()) panel->UpdateCheckPoints(hasAnimation);
}

void MissionPassEventPopup::UpdateUIBonusBank(bool isCompleteAllCheckPoint) {
    if (auto* panel = MissionPassPopupMain()) panel->UpdateUIBonusBank(isCompleteAllCheckPoint);
}

void MissionPassEventPopup::SetAsLastSiblingBonusBank() {
    if (auto* panel = MissionPassPopupMain()) panel->SetAsLastSiblingBonusBank();
}

void MissionPassEventPopup::PlayAnimationBonusBank() {
    if (auto* panel = MissionPassPopupMain()) panel->PlayAnimationBonusBank();
}

void MissionPassEventPopup::StopAnimationBonusBank() {
    if (auto* panel = MissionPassPopupMain()) panel->StopAnimationBonusBank();
}

void MissionPassEventPopup::InitDataProgressView() {
    if (auto* panel = MissionPassPopupMain()) panel->InitDataProgressView();
}

void MissionPassEventPopup::PlayAnimationIncrease(int startIndex, int currentCheckPointIndex,
                                                  bool skipAnimationProgress, Action action) {
    // Without a panel the action is dropped and never run, so no step that must happen should
    // depend on it alone.
    if (auto* panel = MissionPassPopupMain())
        panel->PlayAnimationIncrease(startIndex, currentCheckPointIndex, skipAnimationProgress, std::move(action));
}

void MissionPassEventPopup::CenterOnItem(Handle<Object> transformCenter, float duration, float delay) {
    if (auto* panel = MissionPassPopupMain()) panel->CenterOnItem(transformCenter, duration, delay);
}

Handle<Object> MissionPassEventPopup::GetTransformBonusBank() {
    auto* panel = MissionPassPopupMain();
    return panel ? panel->GetTransformBonusBank() : nullptr;
}

bool MissionPassEventPopup::ClaimBonusBankReady() {
    auto* panel = MissionPassPopupMain();
    // Reports false when there is no panel, the same answer as a bank that is not ready.
    return panel && panel->ClaimBonusBankReady();
}

// Hiding goes through the framework's manager; without one the call has no effect.
void MissionPassEventPopup::Dismiss() {
    if (const auto manager = PMQGameEvent::GameEventPopupManager::I()) manager->Hide();
}

}  // namespace MetaLayer::MissionPass
