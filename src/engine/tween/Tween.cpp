/*
 * Implements the handle through which callers shape and steer a tween. It holds only a weak
 * reference, and changes pass through With, which drops them once the state is gone, has ended or
 * has lost its target. Setters return the handle, so calls can be chained; the sequence calls put
 * the states of other tweens among this one's steps.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace Engine {

template <class Change>
Tween Tween::With(Change change) const {
    // The lock keeps the state alive while `change` runs, even if a callback that it sets off
    // drops the tween from the list.
    if (const auto locked = state.lock(); locked && locked->IsActive()) change(*locked);
    return *this;
}

Tween Tween::Eased(Ease ease) const {
    return Eased([ease](float t) { return Evaluate(ease, t); });
}

Tween Tween::Eased(Curve curve) const {
    if (!curve) return *this;
    return With([&](TweenState& tween) { tween.curve = std::move(curve); });
}

// Belongs before the tween is added to a sequence, which sorts and measures a step by the delay it
// has at that moment.
Tween Tween::Delayed(float seconds) const {
    return With([=](TweenState& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Named(std::string id) const {
    return With([&](TweenState& tween) { tween.id = std::move(id); });
}

Tween Tween::RealTime() const {
    return With([](TweenState& tween) { tween.clock = Clock::Real; });
}

Tween Tween::GameTime() const {
    return With([](TweenState& tween) { tween.clock = Clock::Game; });
}

Tween Tween::Looped(int count, Loop loop) const {
    return With([=](TweenState& tween) {
        tween.loops = count == 0 ? 1 : count;
        tween.loop = loop;
    });
}

Tween Tween::OnStart(Action callback) const {
    return With([&](TweenState& tween) { tween.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Action callback) const {
    return With([&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& step) const {
    // After steps of 1 and 2 seconds, the second begins at 1, and so does a Join that follows,
    // though the sequence is now 3 long.
    With([](TweenState& sequence) { sequence.lastAppendAt = sequence.duration; });
    return Join(step);
}

Tween Tween::Join(const Tween& step) const {
    return With([&](TweenState& sequence) {
        if (step.IsActive()) sequence.Add(sequence.lastAppendAt, step.state.lock());
    });
}

Tween Tween::Insert(float atSeconds, const Tween& step) const {
    return With([&](TweenState& sequence) {
        if (step.IsActive()) sequence.Add(atSeconds, step.state.lock());
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([=](TweenState& sequence) {
        // A Join after this starts together with the interval, not at its end.
        sequence.lastAppendAt = sequence.duration;
        sequence.duration += std::max(seconds, 0.0f);
    });
}

Tween Tween::AppendCallback(Action callback) const {
    return With([&](TweenState& sequence) {
        const auto step = std::make_shared<TweenState>();
        // Without a target the step would count as inactive, and Join would leave it out.
        step->target = sequence.target;
        step->onComplete = std::move(callback);
        Append(Tween(step));
    });
}

void Tween::Kill() const {
    With([](TweenState& tween) { tween.ended = true; });
}

void Tween::Complete() const {
    With([](TweenState& tween) {
        // The length of an endless tween is infinite, so there is no end to seek. One that is
        // still in its delay is started on the way, onStart included.
        if (tween.loops > 0) tween.Seek(tween.Length());
    });
}

void Tween::Pause() const {
    With([](TweenState& tween) { tween.paused = true; });
}

void Tween::Play() const {
    With([](TweenState& tween) { tween.paused = false; });
}

void Tween::Restart() const {
    With([](TweenState& tween) { tween.Restart(); });
}

bool Tween::IsActive() const {
    const auto locked = state.lock();
    return locked && locked->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !state.lock()->paused;
}

Wait Tween::Completion() const {
    const auto hasEnded = [tween = *this] { return !tween.IsActive(); };
    return Until(hasEnded);
}

}  // namespace Engine
