/*
 * Ends a level, by a win or a loss, and brings play back after a pause or a continue.
 * CompleteLevel stores the whole win first through KeepWin; the ad, the clock's stars and the
 * popups follow, so leaving during them costs nothing already earned. After a loss OnContinue
 * either refills the clock or empties the holder, and both ways end in KeepContinue. From the win
 * on, GameData is one level ahead of currentLevel.
 */
#include "engine/core/TextForms.h"
#include "engine/render/Camera.h"
#include "events/GameEventManager.h"
#include "level/board/GameManager.h"
#include "level/data/GameData.h"
#include "level/hud/ClockController.h"
#include "level/hud/ComboBar.h"
#include "level/hud/StateGame.h"
#include "level/packs/NewPackController.h"
#include "level/states/StateManager.h"
#include "screens/audio/AudioSystem.h"
#include "screens/chests/PendingReward.h"
#include "screens/ending/StateTimeUp.h"
#include "screens/piggy/StatePiggyBankAnimation.h"
#include "services/GameServicesMgr.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameEventLog.h"
#include "services/analytics/TrackingManager.h"

using namespace Engine;
using AFramework::Ads::AdsManager;
using AFramework::Analytics::TrackingManager;

namespace {

constexpr float adDelay = 1;
constexpr float popupDelay = 0.5f;
constexpr float tutorialPopupDelay = 1.5f;
constexpr int starMultipleLevel = 2;
constexpr int piggyBankLevel = 4;

// How far the run of toys moves on, as a share of the level's pairs.
constexpr float advanceOnClear = 0.75f;
// The product is cut to a whole number: 15 pairs move the run on by 7 at a restart, and by 11
// after a win.
constexpr float advanceOnRestart = 0.5f;

constexpr float continueSeconds = 60;
constexpr float resumeDelay = 0.3f;
constexpr float throwHeight = 1;

void TrackClear(int level, float timeLeft) {
    TrackingManager& tracking = TrackingManager::I();
    if (level <= 20 || level == 30 || level == 40 || level == 50) {
        tracking.TrackEvent(fmt::format("CompleteLeve{}", level));
    }
    tracking.TrackEvent(fmt::format("Level{}ObjectsComplete", GameManager::GetObjectCountByLevel(level)), "Duration",
                        TextForms::FloatText(timeLeft));
    // The tutorial is reported with a duration of 0; other levels report their full time less what
    // is left.
    GameEventLog::TrackEventLevelEnd(true, level >= 1 ? GameManager::GetTimeByLevel(level) - timeLeft : 0);
}

/// The holder lies below the table. This brings a toy above it without any change to be seen on the screen.
void BringUpToTable(Object& toy, Vec3 eye) {
    // The toy slides along its line of sight and shrinks by the same factor, so it looks the same
    // size. With the eye at 11 and the toy at -9, the factor is 10 / 20 = 0.5, and the toy ends at
    // height 1 with half its scale.
    const float nearer = (eye.y - throwHeight) / (eye.y - toy.Position().y);
    toy.SetPosition(Lerp(eye, toy.Position(), nearer));
    toy.localScale *= nearer;
}

}  // namespace

void GameManager::CompleteLevel() {
    // Both a match and the magnet can end the level; the exchange lets only the first call
    // through, so a win is stored once.
    if (std::exchange(isComplete, true)) return;
    ClearSaveGame();
    Hud().FixMatchStars();
    const int timeStars = currentLevel == 0 ? 0 : ClockController->StarsForTimeLeft();
    // The last pair has left the board but pays its stars only when it merges, so they are added
    // in advance. 40 stars counted, 3 to come and 12 for time store 55.
    KeepWin(SaturatingAdd(Hud().StarCount, SaturatingAdd(Hud().MatchStarsToCome(), timeStars)));
    StateManager::I().EnableShield();
    Hud().EndTut();
    disableTouch = true;
    if (currentLevel == 0) {
        OnClear();
        return AfterClockAddStar();
    }

    const auto payOut = WhileAlive([this](bool) {
        OnClear();
        ClockController->OnClear();
        if (currentLevel >= StateGame::comboLevel) ComboBar::I()->OnLevelComplete();
    });
    // When no ad is due the payout runs at once; otherwise it is the ad's callback.
    if (!StateManager::I().CanShowInterGeneral()) return payOut(false);
    Tweens::After(*this, adDelay, [payOut] { AdsManager::I().ShowInterstitial(payOut, "Clear", false); });
}

void GameManager::KeepWin(int stars) {
    GameData::IncreaseLevel();
    // The count is that of the cleared level, since currentLevel has not moved with GameData.
    GameData::IncreaseStartIndex(int(float(GetObjectCountByLevel(currentLevel)) * advanceOnClear));
    GameData::IncreaseStarChestProgress(stars);
    if (NewPackController::HasPackToUnlock()) NewPackController::IncreaseLevelProgressUnlockPack();
    if (currentLevel >= piggyBankLevel) StatePiggyBankAnimation::PayLevelCoins();
    if (const auto events = PMQGameEvent::GameEventManager::I()) events->OnCompleteLevel();
}

void GameManager::OnClear() {
    disableTouch = true;
    TrackClear(currentLevel, ClockController->RemainTime());
    Track("Clear");

    // KeepWin has already advanced this index, so it equals the number of levels cleared, the
    // tutorial included.
    const int next = GameData::GetCurrentLevel();
    if (next == 10 || next == 15) TrackingManager::I().TrackLimitedEvent(fmt::format("CompleteLevel_{}", next));
    AdsManager::I().RemoveAudioAdsIcon();
    GameServicesMgr::PostTotalLevel(std::int64_t(next) + 1);
}

void GameManager::AfterClockAddStar() {
    // Levels 0 and 1 go straight to DecideWhereToGo, 2 and 3 to the star popup, and 4 upwards to
    // the piggy bank. The level is captured by value, so the choice does not depend on a later
    // change of currentLevel.
    Tweens::After(*this, currentLevel == 0 ? tutorialPopupDelay : popupDelay, [level = currentLevel] {
        if (level >= piggyBankLevel) return StateManager::I().LoadPopup("StatePiggyBankAnimation");
        if (level >= starMultipleLevel) return StateManager::I().LoadPopup("StarMultiple");
        DecideWhereToGo();
    });
}

void GameManager::DecideWhereToGo() {
    StateManager::I().LoadPopup(NewPackController::IsPackDue() ? "NewPackProgress" : "Clear");
}

void GameManager::OnTimeUp() {
    AudioSystem::playEffect("ClockEnd", 1);
    TrackingManager::I().TrackEvent("TimeUp", "Level", std::to_string(currentLevel));
    disableTouch = true;
    ComboBar::PauseComboBar();
    AdsManager::I().RemoveAudioAdsIcon();
}

void GameManager::OnContinue() {
    // CheckOutOfBox sets IsTimeUp to false, which selects the other branch for a full holder.
    if (StateTimeUp::IsTimeUp) {
        disableTouch = false;
        ClockController->Init(continueSeconds, continueSeconds);
        KeepContinue();
    } else {
        Tweens::After(*this, resumeDelay, [this] { OnContinue01(); });
    }
    ComboBar::ResumeComboBarWithDelay();
}

void GameManager::OnContinue01() {
    disableTouch = isOutOfBox = false;
    // The holder is emptied before the toys are thrown, so they count as free again; they never
    // left dragableObjects. Their tweens are killed first, or a flight to a slot could still pull
    // them back.
    for (const Toy& toy : std::exchange(holdObjects, {})) {
        Tweens::Kill(toy->Owner());
        BringUpToTable(toy->Owner(), CameraMain->Owner().Position());
        toy->OnContinue();
    }
    UpdateHintButton();
    KeepContinue();
}

void GameManager::KeepContinue() {
    // The save comes before the withdrawal, so the refund is given up only after the continued
    // board has been handed over for saving.
    CheckAndSaveGame();
    PendingReward::Continue.Withdraw();
}

void GameManager::OnPause() {
    // A resume still waiting out its 0.3 seconds would otherwise turn touch on during this pause.
    pendingResume.Kill();
    disableTouch = true;
}

void GameManager::OnResume() {
    // A finger held down through the pause no longer counts as a touch; the player has to press
    // again.
    _mouseState = false;
    pendingResume.Kill();
    pendingResume = Tweens::After(*this, resumeDelay, [this] { disableTouch = false; });
}

void GameManager::OnGobackHome() {
    ClearTable();
    AdsManager::I().RemoveAudioAdsIcon();
}

void GameManager::IncreaseStartIndex() {
    if (currentLevel == 0) return;
    GameData::IncreaseStartIndex(int(float(GetObjectCountByLevel(currentLevel)) * advanceOnRestart));
}
