/*
 * Runs the combo meter on named tweens: a raise refills the bar and queues a linear drain, and the
 * end of that drain drops the combo back to X1. The drain is itself the timer, so pausing its
 * tween holds the combo. The delayed resume has a name of its own, which lets it be cancelled
 * without touching the bar.
 */
#include "level/hud/ComboBar.h"

#include "level/states/StateManager.h"

using namespace Engine;

namespace {

/// From X1 up; higher combos get the last.
constexpr float drainTimes[] = {9, 8, 7, 6, 5, 4.5f, 4, 3.5f, 3, 2.5f};
constexpr float refillTime = 0.1f;
constexpr float bumpScale = 1.3f;
constexpr float windDownTime = 0.3f;
constexpr float graceTime = 3;

bool IsPopupShowing() {
    return !StateManager::I().ShowingPopups().empty();
}

void KillAnimations() {
    Tweens::Kill(ComboBar::ComboBarTweenID);
    Tweens::Kill(ComboBar::ComboBarDelayTweenID);
}

}  // namespace

// Combos count from 1, hence the minus one: X3 drains in 7 seconds, X10 and X25 both in 2.5.
float ComboBar::GetComboDuration() const {
    return drainTimes[std::min(comboIndex, int(std::size(drainTimes))) - 1];
}

void ComboBar::IncreaseCombo() {
    ShowNumber(++comboIndex);
    KillAnimations();
    ComboText->Owner().SetScale(bumpScale);
    Tweens::Scale(ComboText->Owner(), 1, refillTime).Named(ComboBarTweenID);
    Tweens::Fill(ComboBackground, 1, refillTime).Named(ComboBarTweenID);
    Tweens::Fill(ComboBackground, 0, GetComboDuration())
        .Eased(Ease::Linear)
        .Delayed(refillTime)
        .Named(ComboBarTweenID)
        .OnComplete([this] { ResetCombo(); });
    // These tweens are new, so a pause made when the popup opened does not hold them.
    if (IsPopupShowing()) PauseComboBar();
}

void ComboBar::ResetCombo() {
    Tweens::Kill(ComboBarTweenID);
    ComboText->Owner().SetScale(1);
    ComboBackground->fillAmount = 0;
    ShowNumber(comboIndex = 1);
}

void ComboBar::OnLevelComplete() {
    KillAnimations();
    // The wind-down tweens carry neither name, so pausing or resuming the meter does not affect
    // them.
    Tweens::Fill(ComboBackground, 0, windDownTime).Eased(Ease::Linear).Delayed(windDownTime);
    Tweens::Count(*this, comboIndex, 1, windDownTime, [this](int combo) { ShowNumber(combo); })
        .Eased(Ease::Linear)
        .Delayed(windDownTime);
}

void ComboBar::PauseComboBar() {
    Tweens::Pause(ComboBarTweenID);
}

void ComboBar::ResumeCombo() {
    Tweens::Kill(ComboBarDelayTweenID);
    Tweens::Play(ComboBarTweenID);
}

void ComboBar::ResumeComboBarWithDelay() {
    // Ads also end in scenes that have no meter.
    if (!I()) return;
    // Popups are checked when the grace ends, so one that opened meanwhile keeps the meter paused.
    const auto resume = [] {
        if (!IsPopupShowing()) Tweens::Play(ComboBarTweenID);
    };
    Tweens::After(*I(), graceTime, resume).Named(ComboBarDelayTweenID);
}

void ComboBar::Show() {
    Log::Info("Show Combo Bar");
    Tweens::Kill(*_canvasGroup);
    Tweens::Fade(*_canvasGroup, 1, 0.3f).Delayed(0.5f);
}

void ComboBar::Hide() {
    Tweens::Kill(*_canvasGroup);
    Tweens::Fade(*_canvasGroup, 0, 0.1f);
}

void ComboBar::ShowNumber(int combo) {
    ComboText->text = fmt::format("X{}", combo);
}
