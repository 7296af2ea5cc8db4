#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

namespace Engine {

struct TweenState;

/// Refers to an animation, a delayed call or a sequence of them; made by the functions in Tweens.h.
/// It first moves in the frame after it was made, and dies with its target. On one that has ended, every call does
/// nothing.
class Tween {
public:
    using Curve = std::function<float(float)>;
    enum class Loop { Restart, Yoyo };
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// Out-quad unless this says otherwise.
    Tween Eased(Ease ease) const;
    /// An empty curve changes nothing.
    Tween Eased(Curve curve) const;
    /// The start value is read when the delay ends.
    Tween Delayed(float seconds) const;
    Tween Named(std::string id) const;
    Tween RealTime() const;
    Tween GameTime() const;
    /// `count` passes in all; with Yoyo every second one runs backwards.
    Tween Looped(int count, Loop loop = Loop::Restart) const;

    Tween OnStart(Action callback) const;
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    // A sequence takes over the tweens that it is given: they follow its clock, and end only with it.
    Tween Append(const Tween& step) const;
    /// Starts together with the step that was appended last.
    Tween Join(const Tween& step) const;
    Tween Insert(float atSeconds, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action callback) const;

    /// Ends it where it is; the completion does not run.
    void Kill() const;
    /// Jumps to the end and runs the completion. An endless tween is left alone.
    void Complete() const;
    void Pause() const;
    void Play() const;
    /// Plays from its start value again, delay included.
    void Restart() const;

    bool IsActive() const;
    bool IsPlaying() const;
    /// For `co_await`: over when it has completed or was killed.
    Wait Completion() const;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state;
};

}  // namespace Engine
