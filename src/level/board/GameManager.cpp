/*
 * Sets up a level and runs it frame by frame. Pressing play goes through OnPlayClicked, which
 * restores a saved board when one can be parsed and otherwise calls StartNewLevel; that clears the
 * table and the flags through ResetLevel before it spawns toys and sets the clock. Update then
 * handles touch and time, but stands still while a flag such as isSpawning, isComplete or
 * isOutOfBox is up.
 */
#include "level/board/GameManager.h"

#include "engine/system/Device.h"
#include "events/GameEventManager.h"
#include "level/data/GameData.h"
#include "level/hud/ClockController.h"
#include "level/hud/StateGame.h"
#include "level/packs/ObjectLoader.h"
#include "level/qa/CheatManager.h"
#include "level/states/StateManager.h"
#include "screens/audio/AudioSystem.h"
#include "screens/common/GPoolManager.h"
#include "screens/home/StateBoosterSelection.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameEventLog.h"
#include "services/analytics/TrackingManager.h"
#include "services/framework/SaveGameManager.h"

using namespace Engine;

namespace {

struct Difficulty {
    int pairs = 0;
    float nextTypeChance = 0;
};

// Indexed by level from 0. A fifth row would take precedence over fifthLevelPairs, since
// GetObjectCountByLevel looks here first.
constexpr Difficulty firstLevels[] = {{10, 0.9f}, {10, 0.9f}, {16, 0.8f}, {26, 0.8f}};
constexpr int fifthLevelPairs = 36;
constexpr int fullPairs = 42;
constexpr int cheatPairs = 33;

/// From level index 1, over and over.
constexpr float timeArray[] = {480, 360, 330, 370, 390, 420, 305, 360, 315, 620, 260, 315, 250, 340, 360, 255};
constexpr float timeAllowance = 30;

bool IsFirstLevel(int level) {
    // The lower bound matters as much as the upper one, because callers index the array with the
    // level once this holds.
    return level >= 0 && level < std::ssize(firstLevels);
}

void CheckInternetAndTrack() {
    AFramework::Analytics::TrackingManager::I().TrackEvent(Device::IsOnline() ? "PlayWithInternet"
                                                                              : "PlayWithoutInternet");
}

}  // namespace

int GameManager::GetObjectCountByLevel(int level) {
    if (CheatManager::ENABLE_CHEAT) return cheatPairs;
    if (IsFirstLevel(level)) return firstLevels[level].pairs;
    return level == 4 ? fifthLevelPairs : fullPairs;
}

float GameManager::GetRandomValueByLevel(int level) {
    // Past the table the chance climbs slowly and stops at 0.8: level 100 gives 0.75, and from
    // level 200 on it no longer changes.
    return IsFirstLevel(level) ? firstLevels[level].nextTypeChance : 0.7f + std::min(0.0005f * float(level), 0.1f);
}

float GameManager::GetTimeByLevel(int level) {
    // Level 0 is treated as level 1, which gets 480 + 30 = 510. With 16 entries, level 17 wraps
    // round to the first one again.
    return timeArray[(std::max(level, 1) - 1) % std::ssize(timeArray)] + timeAllowance;
}

StateGame& GameManager::Hud() {
    return StateManager::I().StateGame;
}

void GameManager::Track(const std::string& event) {
    AFramework::Analytics::TrackingManager::I().TrackEvent(event);
}

void GameManager::Awake() {
    Log::SetEnabled(false);
    AudioSystem::Init();
    AFramework::Ads::AdsManager::I().RegisterSaveData();
    AFramework::SaveGameManager::I().Load(true, true);
    Time::SetTargetFrameRate(60);
    OriginalPilePos = Piles.front()->Owner().Position();
    PileParent->SetActive(false);
}

void GameManager::Start() {
    UnderBox->localScale = RatioScale() * underBoxScale;
    playTime.InitTrackingDuration();
    GameData::SetFirstOpenTime();
    // No level has begun in this run, so whatever Play took for a level that never got going is the player's again.
    StateBoosterSelection::ReturnSpentPreboosters();
    GameEventLog::Init();
    AlignInterface();
    UpdateBoundsObject();
    ObjectLoader::I().InitTemplate();
}

void GameManager::Update() {
    // Counted ahead of the flags, so play time runs on while touch is blocked or toys are still
    // being spawned.
    playTime.durationCounter += Time::Delta();
    if (disableTouch || isComplete || isOutOfBox || isSpawning || isTutorialBooster) return;
    HandleTouch();
    // Waiting for the next match would not do for a toy that is needed to make it.
    PutStraysBack();
    // The tutorial has no clock, so neither the clock nor intersTimeCounter advances there, nor
    // while a level is not in progress.
    if (currentLevel == 0 || !IsInProgress()) return;
    ClockController->Tick(Time::Delta());
    intersTimeCounter += Time::Delta();
}

bool GameManager::IsInProgress() const {
    // StartNewLevel sets the clock only for levels other than 0, so in the tutorial its state must
    // not decide whether the level is lost.
    const bool isLost = isOutOfBox || CheckFull() || (currentLevel != 0 && ClockController->IsTimeUp());
    return isStarted && !isSpawning && !isComplete && !dragableObjects.empty() && !isLost;
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        // Saves on the way out, since an app in the background may be ended without another call.
        CheckAndSaveGame();
    } else {
        OnReturnToApp();
    }
}

void GameManager::OnApplicationFocus(bool focused) {
    if (focused) return;
    GameEventLog::CountNewOpenGame();
    GameEventLog::LogUserRetention();
    playTime.CheckAndTrackDuration();
}

void GameManager::StartNewLevel() {
    if (const auto events = PMQGameEvent::GameEventManager::I()) events->OnPlayGame();
    CheckInternetAndTrack();
    ClearSaveGame();
    // Comes before the spawning because it stops running routines and empties the table, and
    // because it sets currentLevel, on which the choices below depend.
    ResetLevel();
    const bool teachesBooster = Hud().CheckAndShowBoosterTut();
    ObjectLoader::I().CheckAndMergeTemplatesAndTempTemplates(true);
    if (currentLevel == 0) {
        SpawnTutorial();
    } else {
        StartRoutine(SpawnDragableObject(GetObjectCountByLevel(currentLevel), GameData::GetCurrentStartIndex()));
        ClockController->Init(GetTimeByLevel(currentLevel), GetTimeByLevel(currentLevel));
    }
    isStarted = true;
    if (!teachesBooster) ShowAudioAdsIconStartLevel();
}

void GameManager::OnPlayClicked() {
    // Without a board that can be parsed, play starts the current level from the beginning.
    if (const std::optional<SavedBoard> board = SavedBoard::Parse(GameData::GetGameData())) {
        CheckInternetAndTrack();
        RestoreGame(*board);
        isStarted = true;
        ShowAudioAdsIconStartLevel();
    } else {
        StartNewLevel();
    }
    GameEventLog::TrackEventLevelStart("play_home");
}

void GameManager::ResetLevel() {
    ClearTable();
    isComplete = isOutOfBox = disableTouch = disablePause = false;
    ResetInterTimeCounter(false);
    // Read only after the old table is cleared, and before the hint button and the interface are
    // refreshed for the new level.
    currentLevel = GameData::GetCurrentLevel();
    UpdateHintButton();
    Hud().OnStartNewLevel();
}

void GameManager::ClearTable() {
    // Stopped first, since a routine still spawning could add toys to the list being emptied.
    StopAllRoutines();
    // The member is emptied before the first toy is despawned, so code reached from Despawn sees
    // no toys rather than a half-returned list.
    for (const Toy& toy : std::exchange(dragableObjects, {})) GPoolManager::I().Despawn(toy->Owner());
    // Pooled toys are used again, so an entry left in holdObjects or hintedObjects could refer to
    // a toy that has since become part of another level.
    holdObjects.clear();
    hintedObjects.clear();
    unpaidPairs.clear();
    currentSelectedDragableObject = nullptr;
    // A routine that was stopped midway cannot lower isSpawning itself, and left up it would keep
    // Update from handling touch.
    isSpawning = _mouseState = isStartTutorial = false;
    tutorialIndex = 0;
    HideHand();
    EndTutorialBoosterHint();
    EndTutorialBoosterFreeze();
}
