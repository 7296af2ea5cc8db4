/*
 * Drives the main panel of the pass: it builds one row for each check point, spends the mission
 * progress collected since the last show, and animates the move from the old stage to the new one.
 * OnEnter leads to CheckPointProgress, which settles the data at once through GetTargetIndex and
 * then plays the bar; AfterFill follows with scrolling and row updates on timers. If the shop
 * opens first, the advance waits until CheckProgress is called. Progress, config and check points
 * are shared through the data holder, and many calls between the parts go through the popup
 * manager. The flag _isAdvancing keeps two advances from overlapping.
 */
#include "matchpass/panels/MissionPassPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/tween/Tweens.h"
#include "matchpass/MissionPassFacades.h"
#include "matchpass/home/MissionPassButtonActive.h"
#include "matchpass/popup/MissionPassEventPopup.h"
#include "matchpass/progress/MissionPassCheckPointManager.h"
#include "matchpass/progress/MissionPassEventConfig.h"
#include "matchpass/support/TimeFromEventHelper.h"
#include "matchpass/views/MissionPassBonusBank.h"
#include "matchpass/views/MissionPassCheckPointWidget.h"
#include "matchpass/views/MissionPassProgressView.h"
#include "matchpass/views/MissionPassScrollView.h"

namespace MetaLayer::MissionPass {

using namespace Engine;
using Holder = MissionPassGameEventDataManager;
using SupportLib::TimeFromEventHelper;

namespace {

/// Beyond this stage the shop may open by itself once a day.
constexpr int shopAfterStage = 3;
// These times add up. An advance of three stages scrolls for 0.75 seconds after a delay of 0.5,
// updates its rows at 1.25 and frees the touch overlay at 1.45.
constexpr float stepSeconds = 0.25f;
constexpr float centreDelay = 0.5f;
constexpr float overlayGrace = 0.2f;

}  // namespace

// Hides the panel by alpha and blocks its input until OnEnter, while the object itself stays
// active.
void MissionPassPopup::Awake() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
}

// The rows must exist before UpdateCheckPoints, which walks the list that GenerateCheckPoint
// fills.
void MissionPassPopup::Init() {
    Log::Info("MissionPassPopup - Init");
    GenerateCheckPoint();
    MissionPassPopupMainManager::InitDataProgressView();
    UpdateCheckPoints(false);
}

void MissionPassPopup::OnEnter() {
    Log::Info("MissionPassPopup - OnEnter");
    // A flag left from an earlier show would keep the advance from starting further down.
    _willOpenPopupBuy = false;
    MissionPassPopupMainManager::SetEnableBannerAds(false);
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->interactable = true;
        canvasGroup->blocksRaycasts = true;
    }
    if (background) background->color.a = 1;
    if (panel) {
        // A scale tween still running would overwrite the full scale set next.
        Tweens::Kill(*panel);
        panel->SetScale(1);
    }
    if (TimeFromEventHelper::MeetConditionToExecuteNextEvent(GetKeyAutoShow(), nullptr))
        TimeFromEventHelper::OnEventExecute(GetKeyAutoShow());
    // The exchange lets the setup run for the first opening of a show only; OnExit raises the flag
    // again for the next one.
    if (std::exchange(InitCheckPoint, false)) MissionPassPopupMainManager::Init();

    // A show opens the panel more than once; a later opening must not reset the bar under the advance.
    if (!_isAdvancing) MissionPassPopupMainManager::InitDataProgressView();
    PlayAnimation();
    SetActiveParticle(true);
    MissionPassAudioSystem::PlaySound("open_popup", false);
    MissionPassPopupMainManager::UpdateUIButtonActive();

    // The first opening never brings up the shop; later ones may, if the stage is 4 or higher, the
    // daily condition holds and the season is running.
    if (++_openCount >= 2) {
        const auto record = Holder::UserProgress;
        const auto config = Holder::EventConfig;
        const bool farEnough = record && record->currentCheckPoint > shopAfterStage;
        const bool today = TimeFromEventHelper::MeetConditionToExecuteNextEvent(AutoShowPopupBuy, nullptr) && config &&
                           config->IsInEvent();
        if (farEnough && today) {
            // The day is used up even when OpenShop then does nothing because the pass is already
            // active.
            TimeFromEventHelper::OnEventExecute(AutoShowPopupBuy);
            OpenShop();
        }
    }
    // OpenShop raises the flag only if it really opens the shop. In that case the advance is held
    // back, so it does not play unseen behind the shop.
    if (!_willOpenPopupBuy) CheckPointProgress();
    MissionPassPopupMainManager::SetAsLastSiblingBonusBank();
    _isShowing = true;
    // A full timer makes the next Update write the remaining time immediately instead of after a
    // whole interval.
    _timer = UpdateEverySeconds;
}

// Undoes what OnEnter switched on and stores the record last. It does not dismiss the popup;
// OnCloseClicked does that after it.
void MissionPassPopup::OnExit() {
    Log::Info("MissionPassPopup - OnExit");
    InitCheckPoint = true;
    if (canvasGroup) {
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
    }
    MissionPassPopupMainManager::SetEnableBannerAds(true);
    const auto config = Holder::EventConfig;
    // The home button goes away only when the season is over and no gift is left to claim, so that
    // players can still come back for earned rewards.
    if (MissionPassGameEventManager::Initialized() && config && !config->IsInEvent() &&
        !MissionPassGameEventManager::AnyClaimableGift(3))
        MissionPassGameEventManager::SetActiveButtonMissionPass(false);
    StopAnimation();
    MissionPassAudioSystem::StopSound("open_popup");
    MissionPassGameEventManager::UpdateUIButtonMissionPass();
    _isShowing = false;
    if (const auto record = Holder::UserProgress) record->SaveData();
}

void MissionPassPopup::OnCloseClicked() {
    OnExit();
    MissionPassPopupMainManager::Dismiss();
}

void MissionPassPopup::OnInfoClicked() {
    MissionPassPopupMainManager::OpenInfo();
}

// Does nothing without a record or with an active pass. The flag is set before the shop opens, so
// CheckProgress finds it when the shop is done.
void MissionPassPopup::OpenShop() {
    const auto record = Holder::UserProgress;
    if (!record || record->isActivePass) return;
    _willOpenPopupBuy = true;
    MissionPassPopupMainManager::OpenShop();
}

// Plays the advance that OnEnter held back for the shop. The exchange makes it run once; calls
// without a waiting advance have no effect.
void MissionPassPopup::CheckProgress() {
    if (!std::exchange(_willOpenPopupBuy, false)) return;
    CheckPointProgress();
}

void MissionPassPopup::Update() {
    if (!_isShowing) return;
    _timer += Time::Delta();
    if (_timer < UpdateEverySeconds) return;
    _timer = 0;
    if (textTimeLeft) textTimeLeft->text = TimeLeftText(GetTimeLeft());
}

// Above one day the text counts whole days, otherwise it shows a clock: 2 days 5 hours gives "2
// DAYS", 1 day 5 hours gives "1 DAY" and 20 hours gives the clock text. Zero or less reads
// "Finished".
std::string MissionPassPopup::TimeLeftText(TimeSpan left) {
    if (left.TotalSeconds() <= 0) return "Finished";
    if (left.TotalDays() > 1) return fmt::format("{} {}", left.Days(), left.TotalDays() > 2 ? "DAYS" : "DAY");
    return left.ClockText();
}

// Measured against the device's local time, so the season's end date has to be in local time as
// well.
TimeSpan MissionPassPopup::GetTimeLeft() const {
    const auto config = Holder::EventConfig;
    if (!config) return {};
    const auto end = config->GetSeasonEndDate(config->GetSeason());
    return end ? *end - WallClock::LocalNow() : TimeSpan();
}

// The pass name in front keeps the record of one pass apart from that of another. Without config
// data only the fixed part is used.
std::string MissionPassPopup::GetKeyAutoShow() const {
    const auto* asset = MissionPassGameEventManager::GetConfigData();
    return (asset ? asset->MissionPassName : "") + "AutoShowMissionPass";
}

void MissionPassPopup::GenerateCheckPoint() {
    Log::Info("GenerateCheckPoint");
    // Deactivating a row marks it as free for SpawnCheckPoint, so a rebuild reuses the old objects
    // before it makes new ones.
    for (const auto& row : spawnedPrefabs)
        if (row) row->SetActive(false);
    // Must be empty before the loop, because SpawnCheckPoint takes the list's size as the position
    // of the next row.
    missionPassCheckPointWidgets.clear();
    const auto manager = Holder::CheckPointManager;
    if (!manager || !manager->IsInitialized()) return;
    // A failed row is stored as an empty handle, so a position in the list always equals the index
    // of its check point. The other methods test for that before using a widget.
    for (int i = 0; i < int(manager->GetCheckPoints().size()); ++i)
        missionPassCheckPointWidgets.push_back(CreateUICheckPoint(i));
}

Handle<MissionPassCheckPointWidget> MissionPassPopup::CreateUICheckPoint(int index) {
    Log::Info("CreateUICheckPoint");
    // The themed template is loaded once and kept; the theme is read at that moment, with theme 0
    // when there is no config.
    if (!_prefabCheckPoint) {
        const auto config = Holder::EventConfig;
        _prefabCheckPoint = Templates::Load(
            MissionPassEventPopup::ThemedPath("MissionPassCheckPoint", config ? config->GetThemeIndex() : 0));
    }
    const auto manager = Holder::CheckPointManager;
    if (!_prefabCheckPoint || !manager) {
        Log::Error("prefabCheckPoint is null");
        return nullptr;
    }
    const auto row = SpawnCheckPoint(_prefabCheckPoint);
    // A reused row may carry the scale of an earlier animation.
    row->SetScale(1);
    const auto widget = Handle<MissionPassCheckPointWidget>(row->GetInChildren<MissionPassCheckPointWidget>());
    if (widget) widget->InitData(manager->GetCheckPointByIndex(index), index);
    return widget;
}

// Takes the first inactive row from the pool, or creates one under the scroll parent and adds it
// to the pool. A row must therefore be inactive only when it is free.
Handle<Object> MissionPassPopup::SpawnCheckPoint(const Template& source) {
    for (const auto& row : spawnedPrefabs) {
        if (row && !row->IsActive()) {
            row->SetActive(true);
            // Reused rows keep their first order, before the bonus bank.
            row->SetSiblingIndex(int(missionPassCheckPointWidgets.size()));
            return row;
        }
    }
    Object& made = source.Instantiate(_transformScrollParent);
    spawnedPrefabs.emplace_back(made);
    return made;
}

// Creates the touch-blocking overlay on first use and keeps it. It goes under the popup's parent,
// stretched over it, so it covers more than the popup's own content. The result is null when the
// template or the parent is missing, and the advance then runs without it.
Handle<Object> MissionPassPopup::ParenPreventTouch() {
    if (_parenPreventTouch) return _parenPreventTouch;
    const Template source =
        Templates::Load(MissionPassGameEventManager::GetVariantPrefabPath("MissionPassPanelPreventTouch"));
    if (!source || !Owner().Parent()) return nullptr;
    _parenPreventTouch = source.Instantiate(Owner().Parent());
    _parenPreventTouch->Stretch();
    return _parenPreventTouch;
}

// Gives null for an index outside the list or an empty row, so callers can pass indices such as
// start - 1 unchecked.
Handle<Object> MissionPassPopup::Row(int index) const {
    if (index < 0 || index >= int(missionPassCheckPointWidgets.size())) return nullptr;
    const auto& widget = missionPassCheckPointWidgets[std::size_t(index)];
    return widget ? Handle<Object>(widget->Owner()) : nullptr;
}

// Rows out of range are ignored, which lets callers name the neighbour of the first row: at start
// 0, row -1 has no effect.
void MissionPassPopup::ShowLine(int row, bool isLeft, bool animate, bool show) {
    if (row < 0 || row >= int(missionPassCheckPointWidgets.size())) return;
    const auto& widget = missionPassCheckPointWidgets[std::size_t(row)];
    if (!widget) return;
    show ? widget->ShowLineYellow(isLeft, animate) : widget->HideLineYellow(isLeft, animate);
}

// Data first, pictures second: the stored progress is spent and the record moved on before the
// animation begins, so closing the popup halfway loses nothing but the show.
void MissionPassPopup::CheckPointProgress() {
    const auto manager = Holder::CheckPointManager;
    const auto record = Holder::UserProgress;
    if (!manager || !manager->IsInitialized() || !record) return;
    // The advance already playing shows what was spent; a second one would replay the bar over it.
    if (_isAdvancing) return Log::Info("MissionPassPopup - the advance is still playing");
    Log::Info("missionPassCheckPointMonos count : {}", missionPassCheckPointWidgets.size());
    _isAdvancing = true;
    // Touches are blocked for the length of the advance; the timers in AfterFill lift the block.
    if (const auto overlay = ParenPreventTouch()) overlay->SetActive(true);
    for (const auto& widget : missionPassCheckPointWidgets)
        if (widget) widget->HideLineYellow(false, false);

    // Read before GetTargetIndex, which moves the record's stage. The animation needs both the old
    // and the new value.
    const int start = record->currentCheckPoint;
    int current = start;
    GetTargetIndex(current);
    // The flag in the record is saved at once, so the finish event is tracked a single time and
    // not at each later opening.
    if (manager->IsCompleteAllCheckPoint() && !record->isCompleteAllCheckPoint) {
        AnalyticServiceManager::TrackEventFinishMissionPass();
        record->isCompleteAllCheckPoint = true;
        record->SaveData();
    }
    // True when the pass was already finished and nothing moved. There is no next stage to point
    // to then, so the line is hidden.
    const bool resting = start == current && manager->IsCompleteAllCheckPoint();
    ShowLine(start - 1, true, false, !resting);
    ShowLine(start, false, false, !resting);
    // Jumps to the old stage without animation, so that the advance starts in view.
    MissionPassPopupMainManager::CenterOnItem(Row(start), 0, 0);
    MissionPassPopupMainManager::PlayAnimationIncrease(
        start, current, false, WhileAlive([this, start, current] { AfterFill(start, current); }));
    // Runs without waiting for the bar, so the saved check points do not depend on the animation
    // reaching its end.
    manager->CheckAndSaveCheckPointsList();
    MissionPassPopupMainManager::UpdateUIBonusBank(manager->IsCompleteAllCheckPoint());
}

// Second half of the advance, called when the bar has filled. Both indices were captured at the
// start, so it shows that one move whatever the record holds by now. With start 2 and current 5
// there are three steps.
void MissionPassPopup::AfterFill(int start, int current) {
    const auto manager = Holder::CheckPointManager;
    const int steps = current - start;
    Log::Info("{} {}", start, current);
    if (start != current) {
        // Fades out the highlight around the old stage; the delayed block below brings it back
        // around the new one.
        ShowLine(start - 1, false, true, false);
        ShowLine(start, true, true, false);
        Log::Info("{}", current);
    }
    const bool allDone = manager && manager->IsCompleteAllCheckPoint();
    // With everything finished and no move to show, the list goes straight to the bonus bank.
    if (allDone && start == current) {
        Log::Info("Show Bonus Bank");
        MissionPassPopupMainManager::CenterOnItem(MissionPassPopupMainManager::GetTransformBonusBank(), 0, 0);
    } else {
        MissionPassPopupMainManager::CenterOnItem(Row(current), stepSeconds * float(steps), centreDelay);
    }
    // Rows fill one after another, in step with the scrolling: from start 2, row 2 begins at 0.5
    // seconds, row 3 at 0.75 and row 4 at 1.0. The current row is included but skipped unless it
    // is complete, which happens on the last stage.
    for (int k = start; k <= current && k < int(missionPassCheckPointWidgets.size()); ++k) {
        const auto& widget = missionPassCheckPointWidgets[std::size_t(k)];
        if (widget && widget->missionPassCheckPoint->IsComplete())
            widget->PlayAnimationFill(false, stepSeconds * float(k - start) + centreDelay);
    }
    // Fires when the scroll has arrived, or after 0.5 seconds if the stage did not change. The
    // inner timer keeps touches blocked for another 0.2 seconds, and only its end permits a new
    // advance.
    Tweens::After(*this, stepSeconds * float(steps) + centreDelay, WhileAlive([this, start, current, allDone] {
        Tweens::After(*this, overlayGrace, WhileAlive([this] {
            _isAdvancing = false;
            if (_parenPreventTouch) _parenPreventTouch->SetActive(false);
        }));
        Log::Info("Call back updateUI ");
        // The list is read again by index, with its size checked anew, because time has passed
        // since the loop above.
        for (int k = start; k <= current && k < int(missionPassCheckPointWidgets.size()); ++k) {
            const auto& widget = missionPassCheckPointWidgets[std::size_t(k)];
            if (widget && widget->missionPassCheckPoint->IsComplete()) widget->UpdateUI(true);
        }
        if (current != start) {
            ShowLine(current - 1, true, true, true);
            ShowLine(current, false, true, true);
        } else if (allDone) {
            ShowLine(start - 1, true, false, false);
            ShowLine(start, false, false, false);
        }
    }));
}

// Spends the stored mission progress on the stage in current and on those after it, moving current
// and the record along. It returns the final index, or -1 with current untouched when the data is
// not ready.
int MissionPassPopup::GetTargetIndex(int& current) {
    const auto manager = Holder::CheckPointManager;
    const auto record = Holder::UserProgress;
    if (!manager || !manager->IsInitialized() || !record) return -1;
    const int count = int(manager->GetCheckPoints().size());
    // A round that changes nothing ends the spending: the stage may hold only missions of a kind that is not stored.
    for (bool changed = true; changed && record->AnyTempMissionData() && !manager->IsCompleteAllCheckPoint();) {
        changed = false;
        Log::Info("{}", current);
        const auto checkPoint = manager->GetCheckPointByIndex(current);
        if (!checkPoint) break;
        for (const auto& mission : checkPoint->GetMission().GetMissionList()) {
            // A mission already at its target takes nothing, so the surplus stays in the record
            // for the next stage.
            const int remaining = mission->GetRemainingValue();
            if (remaining <= 0) continue;
            const auto* collect = dynamic_cast<const CollectMission*>(mission.get());
            const int result =
                mission->GetMissionType() == MissionType::Collect && collect
                    ? record->SubtractMissionData(MissionType::Collect, remaining, collect->GetItemType())
                : mission->GetMissionType() == MissionType::Level
                    ? record->SubtractMissionData(MissionType::Level, remaining, "")
                    : 0;
            // This special result has to be tested before the sign is used below, or it would be
            // taken for an amount.
            if (result == Data::MissionPassUserProgress::NothingToSubtract) continue;
            changed = true;
            // A negative result is the amount still missing. With a target of 10 and a value of 4,
            // 6 are asked for; a result of -2 sets the value to 8, and zero or more sets it to the
            // full 10.
            mission->SetCurrentValue(result < 0 ? mission->GetTargetValue() + result : mission->GetTargetValue());
        }
        // The index moves on by one exactly when the stage is complete.
        if (checkPoint->IsComplete() && current < count - 1) {
            record->SetCurrentCheckPoint(++current);
            changed = true;
        } else if (checkPoint->IsComplete()) {
            // The last stage: progress stays on it.
            break;
        }
    }
    // Keeps the index within the list; with no check points at all it becomes -1.
    current = std::min(current, count - 1);
    return current;
}

// Refreshes all rows from their check points; Init uses it without animation.
void MissionPassPopup::UpdateCheckPoints(bool hasAnimation) {
    for (const auto& widget : missionPassCheckPointWidgets)
        if (widget) widget->UpdateUI(hasAnimation);
}

// This and the small methods after it pass a call on to an optional child view. Without that view
// they do nothing, and those with a result give null or false.
void MissionPassPopup::UpdateUIButtonActive() {
    if (missionPassButtonActive) missionPassButtonActive->UpdateUI();
}

void MissionPassPopup::UpdateUIBonusBank(bool isCompleteAllCheckPoint) {
    if (missionPassBonusBank) missionPassBonusBank->UpdateUI(isCompleteAllCheckPoint);
}

void MissionPassPopup::SetAsLastSiblingBonusBank() {
    if (missionPassBonusBank) missionPassBonusBank->SetAsLastSibling();
}

Handle<Object> MissionPassPopup::GetTransformBonusBank() {
    return missionPassBonusBank ? missionPassBonusBank->GetTransform() : nullptr;
}

bool MissionPassPopup::ClaimBonusBankReady() {
    return missionPassBonusBank && missionPassBonusBank->ClaimBonusBankReady();
}

void MissionPassPopup::PlayAnimationBonusBank() {
    if (missionPassBonusBank) missionPassBonusBank->PlayAnimation();
}

void MissionPassPopup::StopAnimationBonusBank() {
    if (missionPassBonusBank) missionPassBonusBank->StopAnimation();
}

// Binds the bar to the current check point. During an advance that would already be the new stage,
// which is why OnEnter skips the call then.
void MissionPassPopup::InitDataProgressView() {
    const auto manager = Holder::CheckPointManager;
    const auto checkPoint = manager ? manager->GetCurrentCheckPoint() : nullptr;
    if (checkPoint && missionPassProgressView) missionPassProgressView->InitData(checkPoint);
}

// Takes over the callback and hands it to the progress view, which is where the advance continues
// into AfterFill.
void MissionPassPopup::PlayAnimationIncrease(int startIndex, int currentCheckPointIndex, bool skipAnimationProgress,
                                             Action action) {
    if (missionPassProgressView) {
        missionPassProgressView->PlayAnimationIncrease(startIndex, currentCheckPointIndex, skipAnimationProgress,
                                                       std::move(action));
    }
}

void MissionPassPopup::CenterOnItem(Handle<Object> transformCenter, float duration, float delay) {
    if (missionPassScrollView) missionPassScrollView->CenterOnItem(transformCenter, duration, delay);
}

// Starts the effects of the premium cells and the bank; free cells have none to start. OnExit ends
// them through StopAnimation, which covers the same views.
void MissionPassPopup::PlayAnimation() {
    for (const auto& widget : missionPassCheckPointWidgets)
        if (widget && widget->GetRewardVip()) widget->GetRewardVip()->PlayAnimation();
    MissionPassPopupMainManager::PlayAnimationBonusBank();
}

void MissionPassPopup::StopAnimation() {
    for (const auto& widget : missionPassCheckPointWidgets)
        if (widget && widget->GetRewardVip()) widget->GetRewardVip()->StopAnimation();
    MissionPassPopupMainManager::StopAnimationBonusBank();
}

void MissionPassPopup::SetActiveParticle(bool isActive) {
    if (particle) particle->SetActive(isActive);
}

void MissionPassPopup::InitCheckPointProgress() {
    MissionPassPopupMainManager::InitDataProgressView();
}

// An empty list gives -1 rather than 0, so callers must not use the result as a size without
// testing it.
int MissionPassPopup::GetCheckPointCount() const {
    return missionPassCheckPointWidgets.empty() ? -1 : int(missionPassCheckPointWidgets.size());
}

}  // namespace MetaLayer::MissionPass
