#pragma once

#include "level/hud/TransitionEffect.h"
#include "services/framework/SceneSingleton.h"

/// The level's countdown. It does not run by itself: GameManager ticks it while the player can play.
class ClockController final : public SceneSingleton<ClockController> {
public:
    /// The countdown begins a second later.
    void Init(float current, float max);
    void Tick(float deltaTime);
    void ResetText();

    /// Holds the countdown until AddTime has played. The amount is the player's from now on: see SavedRemainTime.
    void PrepareAddTime(float amount);
    void AddTime(float amount);

    void StartFreeze();
    /// A freeze that was running when the level was saved goes on for the seconds it had left, without its sound.
    void ResumeFreeze(float seconds);
    void EndFreeze();

    void OnTimeUp();
    /// Turns the time that is left into stars, then calls GameManager::AfterClockAddStar.
    void OnClear();
    /// How many stars OnClear would pay for the time that is left now.
    int StarsForTimeLeft() const;

    float RemainTime() const { return remainTime; }
    /// The time left with the extra time that is paid for but still on its way to the clock: what a saved level keeps.
    float SavedRemainTime() const { return remainTime + owedTime; }
    /// The seconds that the running freeze has left, or 0.
    float FreezeRemainTime() const;
    void SetRemainTime(float seconds) { remainTime = seconds; }
    float MAXTime() const { return maxTime; }
    bool IsTimeUp() const { return isTimeUp; }
    bool IsFreeze() const { return isFreeze; }

    Engine::Handle<Engine::Text> TimeText;
    Engine::Handle<Engine::Image> TimeProgress;
    Engine::Color NormalColor;
    /// Frost around the screen, and ice over the clock.
    Engine::Handle<Engine::Image> FreezeImage;
    Engine::Handle<TransitionEffect> FreezeEffect;
    /// The booster's button.
    Engine::Handle<Engine::Button> Freeze;

private:
    void Awake() override { ClearFreeze(); }
    void ClearFreeze();
    void Frost(float seconds);
    /// True when the text changed.
    bool ShowTime();
    Engine::Routine TurnTimeIntoStars();

    float remainTime = 0;
    float maxTime = 0;
    float freezeTimeCounter = 0;
    /// Prepared by PrepareAddTime, and not yet counted into remainTime.
    float owedTime = 0;
    bool isAnimating = false;
    bool isAddingTime = false;
    bool isTimeUp = false;
    bool isFreeze = false;
};
