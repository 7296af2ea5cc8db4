#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Time.h"

namespace Engine {

class Component;
struct RunningRoutine;

/// Something that a routine can `co_await`. It is asked once a frame, from the frame after the wait began.
struct [[nodiscard]] Wait {
    enum class Phase { Update, EndOfFrame };

    explicit Wait(std::function<bool()> isOver, Phase phase = Phase::Update, bool overAlready = false)
        : isOver(std::move(isOver)), phase(phase), overAlready(overAlready) {}

    std::function<bool()> isOver;
    Phase phase;
    bool overAlready;
};

Wait NextFrame();
/// The end of this frame, after layout.
Wait EndOfFrame();
Wait Seconds(float seconds, Clock clock = Clock::Game);
Wait RealSeconds(float seconds);

/// Does not wait at all when the condition holds already.
template <class Condition>
Wait Until(Condition&& condition) {
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                  "g++ 12 destroys such a temporary twice in a co_await: capture by reference, or name the lambda");
    const bool holds = condition();
    return Wait(std::forward<Condition>(condition), Wait::Phase::Update, holds);
}

/// Waits for anything that has IsCompleted(), such as a cloud task.
template <class Task>
Wait Finished(const Task& task) {
    const auto isCompleted = [task] { return task.IsCompleted(); };
    return Until(isCompleted);
}

/// A sequence that stops at each `co_await` and goes on in a later frame. Nothing runs until it is handed to
/// Component::StartRoutine or awaited by another routine. Take parameters by value, and do not write one as a lambda
/// with captures: both would be gone by the time the routine goes on.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        const Wait* wait;

        bool await_ready() const { return wait->overAlready; }
        void await_suspend(Coroutine routine) const;
        void await_resume() const {}
    };

    struct RoutineAwaiter {
        Coroutine inner;

        bool await_ready() const { return false; }
        void await_suspend(Coroutine outer) const;
        void await_resume() const;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        WaitAwaiter await_transform(const Wait& wait) { return {&wait}; }
        RoutineAwaiter await_transform(const Routine& inner) { return {inner.coroutine}; }

        RunningRoutine* running = nullptr;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend struct RunningRoutine;
    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// Refers to a started routine. Safe to keep and to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait Completion() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

/// For Component and the main loop.
namespace Routines {

RoutineHandle Start(Component& owner, Routine routine);
void StopAll(const Component& owner);
void Resume(Wait::Phase phase);
void Reset();

}  // namespace Routines
}  // namespace Engine
