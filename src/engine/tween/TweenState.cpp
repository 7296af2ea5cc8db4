/*
 * Carries one tween to a given time: Seek starts it, plays the passes that it has got through,
 * then the current one, and finishes it. Play handles a pass and lets the steps of a sequence Seek
 * in turn, with their callbacks; Show only sets values, and serves backward passes and Rewind.
 * Callbacks may kill the tween or destroy its target, so IsActive is asked again after them.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine {
namespace {

void Call(const Action& callback) {
    // A copy, since the callback may replace itself.
    if (callback) Guarded(Action(callback));
}

}  // namespace

double TweenState::Length() const {
    return loops < 0 ? HUGE_VAL : duration * loops;
}

void TweenState::Seek(double time) {
    // Restart leaves `started` set, so onStart runs and the start value is read once in a tween's
    // life.
    if (!std::exchange(started, true)) {
        Call(onStart);
        if (IsActive() && readStart && !Guarded(readStart)) ended = true;
    }
    const bool finishes = time >= Length() - Time::Tolerance;
    const int pass = finishes ? loops - 1 : duration > 0 ? int(time / duration) : 0;

    // A long frame can leap over passes; playing each to its end still runs the callbacks of its
    // steps. With a duration of 2 and 3 loops, time 4.5 ends passes 0 and 1, then plays pass 2 at
    // 0.5.
    for (; passesDone < pass && IsActive(); ++passesDone) {
        Play(passesDone, duration);
        if (!RunsBackwards(passesDone + 1) && IsActive()) Rewind();
    }
    if (IsActive()) Play(pass, finishes ? duration : time - pass * duration);
    if (IsActive()) Call(onUpdate);
    if (IsActive() && finishes) Finish();
}

void TweenState::Restart() {
    Rewind();
    elapsed = 0;
    passesDone = 0;
    paused = false;
}

void TweenState::Add(double at, std::shared_ptr<TweenState> step) {
    step->nested = true;
    if (step->loops < 0) step->loops = 1;
    Step added{at, std::move(step)};
    duration = std::max(duration, added.Begin() + added.tween->Length());
    // Kept in order of Begin, equal ones as they were added, because Play stops at the first step
    // that lies ahead.
    steps.insert(std::ranges::upper_bound(steps, added.Begin(), {}, &Step::Begin), std::move(added));
}

void TweenState::Play(int pass, double time) {
    if (RunsBackwards(pass)) return Show(duration - time);
    if (apply) return Show(time);
    // By index and by copy: a step's callback may add steps.
    for (std::size_t i = 0; i < steps.size() && IsActive(); ++i) {
        const Step step = steps[i];
        if (time < step.Begin() - Time::Tolerance) break;
        if (step.tween->IsActive()) step.tween->Seek(std::max(time - step.Begin(), 0.0));
    }
}

/// Sets the values for a moment of one pass, without callbacks.
void TweenState::Show(double time) {
    if (!started || !target) return;
    if (apply) {
        const float t = duration > 0 ? float(std::clamp(time / duration, 0.0, 1.0)) : 1;
        if (!Guarded([&] { apply(curve ? curve(t) : Evaluate(Ease::OutQuad, t)); })) ended = true;
    }
    // Steps that lie ahead are undone, last first, so that those up to now have the last word.
    for (auto step = steps.rbegin(); step != steps.rend() && time < step->Begin(); ++step) step->tween->Show(0);
    for (const Step& step : steps) {
        if (time >= step.Begin()) step.tween->Show(time - step.Begin());
    }
}

void TweenState::Rewind() {
    Show(0);
    // Play passes over steps that have ended, so without this the next pass would leave them out.
    for (const Step& step : steps) {
        step.tween->ended = false;
        step.tween->passesDone = 0;
        if (!step.tween->steps.empty()) step.tween->Rewind();
    }
}

void TweenState::Finish() {
    // Set first, so that the callback finds the tween ended and cannot complete it again.
    ended = true;
    Call(onComplete);
}

}  // namespace Engine
