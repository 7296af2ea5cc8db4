/*
 * Plays the bar's growth by the level just cleared, then replaces itself with the NewPack popup.
 * The strip unfolds in 0.3 s, the bar fades in over the next 0.3 s, and the fill runs from 1 s to
 * 2 s, which leaves 0.2 s before the popup changes.
 */
#include "screens/newpack/StateNewPackProgress.h"

#include "level/board/GameManager.h"
#include "level/packs/NewPackController.h"
#include "level/states/StateManager.h"
#include "screens/newpack/PackProgress.h"

using namespace Engine;

namespace {

constexpr Vec2 foldedSize{0, 10};
constexpr Vec2 unfoldedSize{0, 150};
constexpr float unfoldTime = 0.3f;
constexpr float fillDelay = 1;
constexpr float showTime = 2.2f;

}  // namespace

void StateNewPackProgress::Start() {
    Vec2& size = ProgressParent->rect.sizeDelta;
    Log::Warning("({}, {})", size.x, size.y);
    size = foldedSize;
}

void StateNewPackProgress::OnEnter(bool isAnim) {
    ShowContent();
    GameState::OnEnter(isAnim);
    IncreaseProgressAnimation();
}

void StateNewPackProgress::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    FadeContentOut();
}

void StateNewPackProgress::IncreaseProgressAnimation() {
    ProgressParent->rect.sizeDelta = Vec2(0);
    ProgressCvg->alpha = 0;
    Tweens::SizeDelta(ProgressParent, unfoldedSize, unfoldTime);
    // Delayed by the unfolding time so that the bar does not appear in a strip still too low for
    // it.
    Tweens::Fade(*ProgressCvg, 1, unfoldTime).Delayed(unfoldTime);

    // Made before the unlock, so the bar keeps the counters as they were even if unlocking changes
    // them.
    const PackProgress progress(ProgressImage, ProgressText);
    // The unlock has to precede the NewPack popup, which asks the controller for the newest pack's
    // name when it opens.
    if (progress.IsComplete()) NewPackController::UnlockPack(GameManager::I().currentLevel);
    progress.AnimateLastLevel(fillDelay);
    Tweens::After(*this, showTime, [] {
        StateManager::I().ExitPopUp();
        StateManager::I().LoadPopup("NewPack");
    });
}
