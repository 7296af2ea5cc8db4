#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// What a Tween refers to. Internal to the engine.
struct TweenState {
    struct Step {
        double at = 0;
        std::shared_ptr<TweenState> tween;

        double Begin() const { return at + tween->delay; }
    };

    bool IsActive() const { return !ended && target; }
    /// Without the delay; infinite for an endless tween.
    double Length() const;

    /// Moves forward to `time` seconds after the delay, running the callbacks on the way.
    void Seek(double time);
    void Restart();
    void Add(double at, std::shared_ptr<TweenState> step);

    Handle<Entity> target;
    std::string id;
    Clock clock = Clock::Game;
    double delay = 0;
    double duration = 0;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    Tween::Curve curve;

    Action readStart;
    std::function<void(float)> apply;
    Action onStart;
    Action onUpdate;
    Action onComplete;

    std::vector<Step> steps;
    double lastAppendAt = 0;

    std::int64_t bornInFrame = 0;
    double elapsed = 0;
    int passesDone = 0;
    bool started = false;
    bool paused = false;
    bool nested = false;
    bool ended = false;

private:
    bool RunsBackwards(int pass) const { return loop == Tween::Loop::Yoyo && pass % 2 == 1; }
    void Play(int pass, double time);
    void Show(double time);
    void Rewind();
    void Finish();
};

}  // namespace Engine
