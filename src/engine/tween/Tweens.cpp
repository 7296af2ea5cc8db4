/*
 * Owns the running tweens and moves them on with each Update. Custom and Sequence make them, and
 * the other makers build on those two. Update advances the whole list before it drops what has
 * ended or become a step, which its sequence keeps alive from then on.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/tween/TweenState.h"

namespace Engine::Tweens {
namespace {

std::vector<std::shared_ptr<TweenState>> tweens;

// The reference stays valid when the list grows, since the state itself lies on the heap.
TweenState& Make(Entity& target) {
    TweenState& tween = *tweens.emplace_back(std::make_shared<TweenState>());
    tween.target = target;
    tween.bornInFrame = Time::Frame();
    return tween;
}

/// Tweens that `act` makes are left out, and the list shrinks only in Update, so `act` may do anything.
template <class Matches>
void ForEach(Matches matches, void (Tween::*act)() const) {
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (!tweens[i]->nested && matches(*tweens[i])) (Tween(tweens[i]).*act)();
    }
}

auto Targets(const Entity& target) {
    return [&target](const TweenState& tween) { return tween.target.Get() == &target; };
}

auto HasId(std::string_view id) {
    return [id](const TweenState& tween) { return tween.id == id; };
}

void Advance(TweenState& tween) {
    if (tween.nested || tween.paused || !tween.IsActive() || tween.bornInFrame == Time::Frame()) return;
    const float delta = Time::Delta(tween.clock);
    // While its clock stands still the tween is left untouched, so onUpdate does not run either.
    if (delta == 0 || tween.target->IsSuspended()) return;
    tween.elapsed += delta;
    // Time beyond the delay is not lost: with a delay of 0.5, an elapsed 0.6 seeks to 0.1.
    if (tween.elapsed >= tween.delay - Time::Tolerance) tween.Seek(std::max(tween.elapsed - tween.delay, 0.0));
}

}  // namespace

Tween Custom(Entity& target, float seconds, Action readStart, std::function<void(float)> apply) {
    TweenState& tween = Make(target);
    tween.duration = std::max(seconds, 0.0f);
    tween.readStart = std::move(readStart);
    tween.apply = std::move(apply);
    return Tween(tweens.back());
}

Tween Value(Entity& target, float from, float to, float seconds, std::function<void(float)> set) {
    return To(
        target, [from] { return from; }, std::move(set), to, seconds);
}

// Blends in double, which holds an int exactly, and clamps, so an overshooting ease does not count
// past the end. From 0 to 10, a progress of 0.26 gives 2.6 and so 3.
Tween Count(Entity& target, int from, int to, float seconds, std::function<void(int)> set) {
    return Custom(target, seconds, {},
                  [=](float t) { set(int(std::lround(std::lerp(from, to, double(Clamp01(t)))))); });
}

Tween After(Entity& target, float seconds, Action callback) {
    // An empty sequence has no length, so it completes in the first Seek after its delay.
    return Sequence(target).Delayed(seconds).RealTime().OnComplete(std::move(callback));
}

Tween Sequence(Entity& target) {
    Make(target);
    return Tween(tweens.back());
}

void Kill(const Entity& target) {
    ForEach(Targets(target), &Tween::Kill);
}

void Complete(const Entity& target) {
    ForEach(Targets(target), &Tween::Complete);
}

void Pause(const Entity& target) {
    ForEach(Targets(target), &Tween::Pause);
}

void Restart(const Entity& target) {
    ForEach(Targets(target), &Tween::Restart);
}

// Paused tweens and those still in their delay count too.
bool IsTweening(const Entity& target) {
    return std::ranges::any_of(tweens, [&](const auto& tween) { return tween->IsActive() && Targets(target)(*tween); });
}

void KillInTree(Object& root) {
    root.ForEachInTree([](Object& object) {
        Kill(object);
        for (const auto& component : object.Components()) Kill(*component);
    });
}

void Kill(std::string_view id) {
    ForEach(HasId(id), &Tween::Kill);
}

void Pause(std::string_view id) {
    ForEach(HasId(id), &Tween::Pause);
}

void Play(std::string_view id) {
    ForEach(HasId(id), &Tween::Play);
}

void Restart(std::string_view id) {
    ForEach(HasId(id), &Tween::Restart);
}

void Update() {
    // By index and up to the old count, since callbacks may add tweens: that can move the list's
    // storage, and the new ones are not due yet.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) Advance(*tweens[i]);
    std::erase_if(tweens, [](const auto& tween) { return tween->nested || !tween->IsActive(); });
}

void Reset() {
    // The list is already empty when the old tweens are destroyed, so a destructor that they set
    // off finds no half-cleared list.
    std::exchange(tweens, {});
}

}  // namespace Engine::Tweens
