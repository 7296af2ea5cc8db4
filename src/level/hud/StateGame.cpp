/*
 * Brings the HUD in and out with its state, keeps the booster buttons in step with level and
 * stock, and turns taps into actions. Start must have noted the sliders' anchors before OnEnter or
 * OnExit moves them. A booster tap with stock spends one and then calls GameManager; without stock
 * it asks for the shop through Interrupt, which the pause button uses too. Level numbers here
 * count from zero.
 */
#include "level/hud/StateGame.h"

#include "engine/core/TextForms.h"
#include "level/board/GameManager.h"
#include "level/data/GameData.h"
#include "level/hud/ClockController.h"
#include "level/hud/ComboBar.h"
#include "level/states/StateManager.h"
#include "screens/common/ExtensionMethods.h"
#include "services/startup/RemoteConfigMgr.h"

using namespace Engine;

namespace {

constexpr float fadeInTime = 0.3f;
constexpr float fadeOutTime = 0.1f;
constexpr float boostersDelay = 0.5f;
constexpr float slideInTime = 1;

void SlideIn(const StateGame::Slider& slider, eDirection from) {
    ExtensionMethods::Show(slider.rect, from, slider.anchorMin, slider.anchorMax, {slideInTime, Ease::OutCirc});
}

void SlideOut(const StateGame::Slider& slider, eDirection to, float seconds) {
    ExtensionMethods::Hide(slider.rect, to, slider.anchorMin, slider.anchorMax, {seconds, Ease::InCirc});
}

// An unlocked booster with no stock stays tappable, because that tap leads to the shop: at stock 0
// the plus shows, at stock 2 just the count. A locked booster shows neither badge.
void ShowBooster(const StateGame::Booster& booster, bool isUnlocked, int stock) {
    booster.button->interactable = isUnlocked;
    booster.locked->SetActive(!isUnlocked);
    booster.unlocked->SetActive(isUnlocked);
    booster.quantity->text = std::to_string(stock);
    booster.quantity->Owner().Parent()->SetActive(isUnlocked);
    booster.outOfStock->SetActive(isUnlocked && stock <= 0);
}

}  // namespace

// Notes the resting anchors before a slide has touched the rectangles, since the slides are given
// these as the place on screen.
void StateGame::Start() {
    for (Slider* slider : {&TransformTextLevel, &TransformTimeProgress}) {
        slider->anchorMin = slider->rect->rect.anchorMin;
        slider->anchorMax = slider->rect->rect.anchorMax;
    }
    BoosterCanvasGroup->alpha = 0;
    BoosterCanvasGroup->blocksRaycasts = false;
}

void StateGame::OnEnter(bool) {
    Tweens::Kill(*BoosterCanvasGroup);
    // Taps get through only when the fade has finished, 0.5 + 0.3 = 0.8 seconds after entry, so a
    // button cannot be pressed while it is still faint.
    Tweens::Fade(*BoosterCanvasGroup, 1, fadeInTime).Delayed(boostersDelay).OnComplete([this] {
        BoosterCanvasGroup->blocksRaycasts = true;
    });
    ComboBar::I()->Show();
    Tweens::Kill(*ImagePause);
    ImagePause->alpha = 0;
    Tweens::Fade(*ImagePause, 1, fadeInTime);

    SlideIn(TransformTextLevel, eDirection::Left);
    const Slider& time = TransformTimeProgress;
    if (GameData::GetCurrentLevel() != 0 && RemoteConfigMgr::showTime) {
        SlideIn(time, eDirection::Top);
    } else {
        // The first level starts with the clock parked off screen. ShowTimeProgress can bring it
        // in later, unless showTime is off.
        ExtensionMethods::HideNoAnim(time.rect, eDirection::Top, time.anchorMin, time.anchorMax);
    }
    isProgressShowing = false;
    UpdateLevelText();
}

void StateGame::OnExit(bool) {
    BoosterCanvasGroup->blocksRaycasts = false;
    // Killing a fade-in that is still under way also drops its completion, which would let the
    // fading buttons take taps again.
    Tweens::Kill(*BoosterCanvasGroup);
    Tweens::Fade(*BoosterCanvasGroup, 0, fadeOutTime);
    ComboBar::I()->Hide();
    Tweens::Fade(*ImagePause, 0, durationIn);
    SlideOut(TransformTextLevel, eDirection::Left, durationOut);
    if (GameManager::I().currentLevel != 0 && RemoteConfigMgr::showTime) {
        SlideOut(TransformTimeProgress, eDirection::Top, durationOut);
    }
}

void StateGame::OnKeyBack() {
    if (!StateManager::I().IsBusy()) OnPauseClicked();
}

void StateGame::OnStartNewLevel() {
    ResetTut();
    StarCount = 0;
    matchesToPay = volleyToPay = 0;
    // Matches pay by the live combo again, after FixMatchStars held it for a level that was won.
    fixedCombo.reset();
    UpdateStarQuanlityText();
    const bool hasCombo = GameData::GetCurrentLevel() >= comboLevel && RemoteConfigMgr::enableCombo;
    // Child 0 is the bar inside the meter. Show and Hide fade the meter around it, so they cannot
    // bring back a bar that is switched off here.
    ComboBar::I()->Owner().Child(0).SetActive(hasCombo);
    ComboBar::I()->ResetCombo();
}

void StateGame::UpdateLevelText() {
    // Level 0 reads "LEVEL 1"; the saturating sum keeps the largest int from wrapping to a
    // negative number.
    TextLevel->text = fmt::format("LEVEL {}", SaturatingAdd(GameData::GetCurrentLevel(), 1));
    UpdateBoosterUI();
}

void StateGame::ShowTimeProgress() {
    if (isProgressShowing || !RemoteConfigMgr::showTime) return;
    SlideIn(TransformTimeProgress, eDirection::Top);
    isProgressShowing = true;
}

void StateGame::UpdateBoosterUI() {
    Log::Info("UpdateBoosterUI");
    const int level = GameData::GetCurrentLevel();
    ShowBooster(Hint, level >= hintLevel, GameData::GetHint());
    ShowBooster(Freeze, level >= freezeLevel, GameData::GetFreeze());
    // Without stock the button leads to the shop, which a freeze does not hinder.
    if (GameData::GetFreeze() > 0 && ClockController::I()->IsFreeze()) Freeze.button->interactable = false;

    if (level >= hintLevel && GameData::ShouldShowHintBoosterAnim()) GameData::ShowHintBoosterAnim();
    if (level >= freezeLevel && GameData::ShouldShowFreezeBoosterAnim()) GameData::ShowFreezeBoosterAnim();
}

void StateGame::OnPauseClicked() {
    Interrupt("Pause");
}

// A tap has three outcomes: a hint is spent and played, the shop is asked for when stock is out,
// or, with stock in hand while boosters are barred, only the log lines are written.
void StateGame::OnHintClicked() {
    GameManager& game = GameManager::I();
    const int stock = GameData::GetHint();
    if (stock > 0 && game.CanUseBooster()) {
        GameData::IncreaseHint(-1);
        game.OnHint();
        return UpdateBoosterUI();
    }
    Log::Info("--- IsSpawning {}", TextForms::BoolText(game.IsSpawning()));
    Log::Info("--- disablePause {}", TextForms::BoolText(GameManager::disablePause));
    Log::Info("--- GetHint {}", stock);
    if (stock <= 0 && Interrupt("StateShopHint")) Log::Info("Show Shop Hint");
}

void StateGame::OnFreezeTimeClicked() {
    if (GameData::GetFreeze() <= 0) return void(Interrupt("StateShopFreeze"));
    // Checked before the stock is touched, so a tap during a running freeze costs nothing.
    if (ClockController::I()->IsFreeze() || !GameManager::I().CanUseBooster()) return;
    GameData::IncreaseFreeze(-1);
    UpdateBoosterUI();
    GameManager::I().OnFreeze();
}

// A refusal comes before anything is changed: no pause, no popup and no save. OnHintClicked uses
// the result to log the shop only when it was really requested.
bool StateGame::Interrupt(std::string_view popup) {
    GameManager& game = GameManager::I();
    // A hint holds the touch until its pair is matched, and that match may end the level behind the popup.
    if (!game.CanUseBooster() || GameManager::disablePause) return false;
    ComboBar::PauseComboBar();
    StateManager::I().LoadPopup(popup);
    game.OnPause();
    game.CheckAndSaveGame();
    return true;
}
