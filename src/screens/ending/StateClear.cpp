/*
 * Runs the popup of a won level. On entering it plays the win sound, shows either a ready chest or
 * the way to the next level, and animates the progress toward the next toy pack. Next leads to the
 * rating prompt or the booster choice, and Home leaves through LevelExit. ShouldShowNewPackPart is
 * static: it must be cleared before an opening to hide the pack part, and leaving sets it again.
 */
#include "screens/ending/StateClear.h"

#include "engine/core/TextForms.h"
#include "level/board/GameManager.h"
#include "level/data/GameData.h"
#include "level/packs/NewPackController.h"
#include "level/states/StateManager.h"
#include "screens/audio/AudioSystem.h"
#include "screens/common/TimeFromEventHelper.h"
#include "screens/ending/LevelExit.h"
#include "screens/newpack/PackProgress.h"
#include "screens/settings/RatingCotroller.h"
#include "services/analytics/GameEventLog.h"

using namespace Engine;

namespace {

constexpr float fillDelay = 0.3f;
constexpr int firstLevelWithAds = 2;
constexpr int ratingLevel = 1;
constexpr int ratingOpening = 2;

bool IsLevelChestReady() {
    // The level counts from zero, hence the one added. If a chest took 10 levels and the next
    // reward were number 3, it would be ready from a stored level of 29 on. Saturation keeps
    // extreme values from wrapping round.
    return SaturatingAdd(GameData::GetCurrentLevel(), 1) >=
           SaturatingMultiply(GameData::GetLevelChestRewardNext(), GameData::levelsPerChest);
}

}  // namespace

void StateClear::OnEnter(bool isAnim) {
    // The game's events heard of the win when it was stored (GameManager::KeepWin).
    ButtonNext->interactable = true;
    ++count;
    AudioSystem::playEffect("Win Orchestral", 1);
    ShowContent();
    GameState::OnEnter(isAnim);
    Log::Warning("ShouldShowNewPackPart {}", TextForms::BoolText(ShouldShowNewPackPart));
    NewPackPart->SetActive(ShouldShowNewPackPart);
    ShowOutcome();

    const bool hasPack = NewPackController::HasPackToUnlock();
    HasPackToUnlockPart->SetActive(hasPack);
    NoPackToUnlockPart->SetActive(!hasPack);
    if (hasPack) IncreaseProgressAnimation();
}

void StateClear::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    FadeContentOut();
    ShouldShowNewPackPart = true;
    Log::Warning("Exit ShouldShowNewPackPart {}", TextForms::BoolText(ShouldShowNewPackPart));
}

void StateClear::ShowOutcome() {
    const bool isStarChestReady = GameData::GetStarChestProgress() == GameData::starsPerChest;
    const bool isChestReady = isStarChestReady || IsLevelChestReady();
    ButtonNext->Owner().SetActive(!isChestReady);
    RewardReady->SetActive(isChestReady);
    LevelCompleted->SetActive(!isChestReady);
    // When both chests are ready, the star chest is the one shown.
    ChestImage->sprite = Sprite(isStarChestReady ? "Items/StarChest" : "Items/LevelChest");
    LevelText->text = fmt::format("Level {}", SaturatingAdd(GameManager::I().currentLevel, 1));
}

void StateClear::IncreaseProgressAnimation() {
    const PackProgress progress(ProgressImage, ProgressText);
    PanelGroup->blocksRaycasts = progress.IsEmpty();
    // With nothing to fill there is no tween whose end could let taps through again, so here they
    // were never held back.
    if (progress.IsEmpty()) return progress.Show(0);
    progress.AnimateLastLevel(fillDelay).OnComplete([this] { PanelGroup->blocksRaycasts = true; });
}

bool StateClear::IsTimeToAskForRating() const {
    // Either the second level, since levels count from zero, or the second opening since the
    // launch will do; in both cases the player must not have rated yet and the timer must be due.
    return (GameManager::I().currentLevel == ratingLevel || count == ratingOpening) && !RatingCotroller::isRated() &&
           TimeFromEventHelper::MeetConditionToExecuteNextEvent(RATING_KEY, nullptr);
}

void StateClear::OnNextClicked() {
    // Keeps a second tap from closing and loading popups again; OnEnter turns the button back on.
    ButtonNext->interactable = false;
    const bool asksForRating = IsTimeToAskForRating();
    if (asksForRating) TimeFromEventHelper::OnEventExecute(RATING_KEY);
    StateManager::I().ExitPopUp();
    StateManager::I().LoadPopup(asksForRating ? "Rating" : "StateBoosterSelect");
    GameEventLog::TrackEventLevelStart("play_next");
}

void StateClear::OnHomeClicked() {
    // Levels 0 and 1 go straight home without asking for an ad.
    if (GameManager::I().currentLevel < firstLevelWithAds) return LevelExit::GoHome();
    LevelExit::AfterInterstitial("WinHome", LevelExit::GoHome);
}
