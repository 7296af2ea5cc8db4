/*
 * Runs a level's countdown and pays out what is left of it. Init starts a countdown and Tick
 * advances it, except during the lead-in, while time is being added and once the time is up; a
 * freeze diverts the elapsed time to a counter of its own. Reaching zero goes through OnTimeUp,
 * while OnClear starts the routine that turns the remaining seconds into stars. Delayed steps are
 * tweens bound to this object, so Init kills them before it sets the new state.
 */
#include "level/hud/ClockController.h"

#include "level/board/GameManager.h"
#include "level/hud/ComboBar.h"
#include "level/hud/StateGame.h"
#include "level/states/StateManager.h"
#include "screens/audio/AudioSystem.h"
#include "screens/ending/StateTimeUp.h"
#include "services/startup/RemoteConfigMgr.h"

using namespace Engine;

namespace {

constexpr float leadIn = 1;
constexpr float addTimeDuration = 1;
constexpr float tickingSeconds = 6;

constexpr float freezeTime = 10;
constexpr float thawDelay = 0.3f;
constexpr const char* thawId = "delayendfreeze";

constexpr float payoutPause = 0.5f;
constexpr float payoutStepTime = 0.01f;
constexpr float secondsPerStep = 5;
constexpr int stepsPerStar = 6;

StateGame& Hud() {
    return StateManager::I().StateGame;
}

/// A star for every half minute of the payout, and one for what is left over.
bool IsStarStep(int step, float left) {
    // Six steps of 5 seconds make the half minute. The exact comparison with 0 works because both
    // callers clamp with std::max.
    return step % stepsPerStar == 0 || left == 0;
}

}  // namespace

void ClockController::Init(float current, float max) {
    // Whatever was still pending belongs to the last countdown.
    Tweens::Kill(*this);
    ClearFreeze();
    Tweens::Kill(*TimeProgress);
    TimeProgress->color = NormalColor;
    TimeProgress->fillAmount = 1;
    Hud().UpdateBoosterUI();

    remainTime = current;
    maxTime = max;
    isAnimating = true;
    isAddingTime = isTimeUp = false;
    owedTime = 0;
    ShowTime();
    Tweens::After(*this, leadIn, [this] { isAnimating = false; });
}

void ClockController::Tick(float deltaTime) {
    if (isAddingTime || isAnimating || isTimeUp || !RemoteConfigMgr::showTime) return;
    if (isFreeze) {
        freezeTimeCounter += deltaTime;
        if (freezeTimeCounter <= freezeTime) return;
        // Cleared before the frost fades, so the countdown resumes with the next Tick while the
        // fade still runs.
        isFreeze = false;
        return EndFreeze();
    }
    remainTime = std::max(remainTime - deltaTime, 0.0f);
    // ShowTime has to come first: it refreshes the text whatever the other conditions say, and it
    // is true only when the text has changed, which gives one sound a second instead of one a
    // frame.
    if (ShowTime() && remainTime > 0 && remainTime < tickingSeconds) AudioSystem::playEffect("Clock", 1);
    if (remainTime == 0) OnTimeUp();
}

void ClockController::ResetText() {
    TimeText->text = "00:00";
}

bool ClockController::ShowTime() {
    const int seconds = std::max(Narrow(remainTime), 0);
    // Minutes wrap at 60, so 3725 seconds show as 02:05.
    const std::string shown = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return std::exchange(TimeText->text, shown) != shown;
}

void ClockController::PrepareAddTime(float amount) {
    isAddingTime = true;
    owedTime = amount;
}

// Whatever the clock shows meanwhile, the sum of the two stays what the player paid for.
void ClockController::AddTime(float amount) {
    // With 20 seconds left and 60 added, the target is 80; when the clock has run up to 50,
    // owedTime is 30.
    const float target = remainTime + amount;
    owedTime = amount;
    Tweens::Field(*this, remainTime, target, addTimeDuration)
        .OnUpdate([this, target] {
            owedTime = target - remainTime;
            ShowTime();
        })
        .OnComplete([this] {
            owedTime = 0;
            isAddingTime = false;
        });
}

void ClockController::OnTimeUp() {
    isTimeUp = true;
    GameManager::I().ClearSaveGame();
    StateTimeUp::IsTimeUp = true;
    StateManager::I().LoadPopup("TimeUp");
    GameManager::I().OnTimeUp();
    ComboBar::PauseComboBar();
}

void ClockController::StartFreeze() {
    AudioSystem::playEffect("activate_bonus", 0.8f);
    Frost(freezeTime);
}

void ClockController::ResumeFreeze(float seconds) {
    if (seconds > 0) Frost(std::min(seconds, freezeTime));
}

float ClockController::FreezeRemainTime() const {
    return isFreeze ? std::max(freezeTime - freezeTimeCounter, 0.0f) : 0;
}

void ClockController::Frost(float seconds) {
    Freeze->interactable = false;
    // Cancels a thaw still pending from the last freeze, which would otherwise end this one early.
    // It also resets isFreeze, so that is set only afterwards.
    ClearFreeze();
    Log::Info("FreezeEffect.effectPlayer.duration: {}", FreezeEffect->duration);

    FreezeImage->Owner().SetActive(true);
    Tweens::Fade(*FreezeImage, 1, FreezeEffect->duration).Eased(Ease::Linear);
    FreezeEffect->Owner().SetActive(true);
    FreezeEffect->Show();
    isFreeze = true;
    // A shortened freeze starts part of the way through: 4 seconds give a counter of 6, and Tick
    // ends it once the counter passes 10.
    freezeTimeCounter = freezeTime - seconds;
}

void ClockController::EndFreeze() {
    Log::Info("EndFreeze");
    FreezeEffect->Hide();
    Tweens::Fade(*FreezeImage, 0, FreezeEffect->duration).Eased(Ease::Linear).OnComplete([this] {
        FreezeImage->Owner().SetActive(false);
        Hud().UpdateBoosterUI();
        // The name lets ClearFreeze cancel this step alone; killing everything on this object
        // would also stop the tween of AddTime.
        Tweens::After(*this, thawDelay, [this] { ClearFreeze(); }).Named(thawId);
    });
}

void ClockController::ClearFreeze() {
    isFreeze = false;
    Tweens::Kill(thawId);
    Tweens::Kill(*FreezeImage);
    FreezeImage->color.a = 0;
    FreezeImage->Owner().SetActive(false);
    FreezeEffect->Stop();
    FreezeEffect->Owner().SetActive(false);
}

void ClockController::OnClear() {
    StartRoutine(TurnTimeIntoStars());
}

int ClockController::StarsForTimeLeft() const {
    // The same steps as the payout's, so that the count is exactly what it pays.
    int stars = 0;
    float left = remainTime;
    // With 47 seconds left, step 6 leaves 17 and earns a star, and step 10 leaves 0 and earns the
    // second.
    for (int step = 1; left > 0; ++step) {
        left = std::max(left - secondsPerStep, 0.0f);
        if (IsStarStep(step, left)) stars = SaturatingAdd(stars, 1);
    }
    return stars;
}

Routine ClockController::TurnTimeIntoStars() {
    ClearFreeze();
    if (GameManager::I().currentLevel != 0) co_await Seconds(payoutPause);
    for (int step = 1; remainTime > 0; ++step) {
        remainTime = std::max(remainTime - secondsPerStep, 0.0f);
        // maxTime can be 0, since a saved board without that key reads so.
        TimeProgress->fillAmount = maxTime > 0 ? remainTime / maxTime : 0;
        ShowTime();
        if (IsStarStep(step, remainTime)) Hud().AddStarOnClear();
        co_await Seconds(payoutStepTime);
    }
    remainTime = 0;
    ResetText();
    Tweens::After(*this, payoutPause, [] { GameManager::I().AfterClockAddStar(); });
}
