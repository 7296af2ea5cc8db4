/*
 * Runs coroutines on behalf of components, a stretch at a time. Start runs a routine to its first
 * wait, and Resume, called with a phase, continues those whose wait is over. Each running routine
 * keeps a stack of nested coroutines, and the awaiters reach it through the promise to set the
 * wait or push an inner routine. Stopping only sets a flag; Resume drops ended routines from the
 * shared list.
 */
#include "engine/scene/Routine.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Engine {

struct RunningRoutine {
    RunningRoutine(Component& owner, Routine routine) : owner(owner), root(std::move(routine)) {
        Enter(root.coroutine);
    }

    bool IsRunning() const { return !calls.empty() && !stopped && owner; }

    void Enter(Routine::Coroutine coroutine) {
        coroutine.promise().running = this;
        calls.push_back(coroutine);
    }

    bool IsDue(Wait::Phase phase) const {
        // IsRunning is tested first because the wait and the owner may be used only while it
        // holds. A suspended owner's wait is not asked, so its Seconds do not count down.
        if (!IsRunning() || wait->phase != phase || owner->IsSuspended()) return false;
        // An Update wait is not asked in the frame in which it began; an EndOfFrame wait can end
        // in that same frame.
        return (phase == Wait::Phase::EndOfFrame || waitingSince != Time::Frame()) && wait->isOver();
    }

    /// Runs to the next wait, entering and leaving awaited routines on the way.
    void Run() {
        wait = nullptr;
        // Each resume ends in a wait, in a deeper call pushed by Enter, or in completion. A
        // finished inner routine is popped, and the loop goes straight on with its caller in the
        // same frame.
        while (!wait && !calls.empty()) {
            const Routine::Coroutine innermost = calls.back();
            innermost.resume();
            if (innermost.done()) calls.pop_back();
        }
        waitingSince = Time::Frame();
        // Errors of inner routines reach their callers through await_resume, so only what the root
        // did not catch is left here.
        if (const auto error = root.coroutine.promise().error) std::rethrow_exception(error);
    }

    Handle<Component> owner;
    Routine root;
    std::vector<Routine::Coroutine> calls;
    const Wait* wait = nullptr;  // lives in the suspended coroutine's frame
    std::int64_t waitingSince = 0;
    bool stopped = false;
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>> running;

}  // namespace

Wait NextFrame() {
    return Wait([] { return true; });
}

Wait EndOfFrame() {
    return Wait([] { return true; }, Wait::Phase::EndOfFrame);
}

Wait Seconds(float seconds, Clock clock) {
    // Each question takes off one frame's time, so it must be asked just once a frame. With 0.05
    // seconds and frames of 0.02, the third question ends it.
    return Wait([left = double(seconds), clock]() mutable { return (left -= Time::Delta(clock)) <= Time::Tolerance; });
}

Wait RealSeconds(float seconds) {
    return Seconds(seconds, Clock::Real);
}

void Routine::WaitAwaiter::await_suspend(Coroutine routine) const {
    routine.promise().running->wait = wait;
}

void Routine::RoutineAwaiter::await_suspend(Coroutine outer) const {
    outer.promise().running->Enter(inner);
}

void Routine::RoutineAwaiter::await_resume() const {
    if (const auto error = inner.promise().error) std::rethrow_exception(error);
}

bool RoutineHandle::IsRunning() const {
    const auto locked = routine.lock();
    return locked && locked->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto locked = routine.lock()) locked->stopped = true;
}

Wait RoutineHandle::Completion() const {
    const auto hasEnded = [handle = *this] { return !handle.IsRunning(); };
    return Until(hasEnded);
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    const auto started = std::make_shared<RunningRoutine>(owner, std::move(routine));
    // Listed before it runs, so that StopAll can find it even during its first stretch.
    running.push_back(started);
    Guarded([&] { started->Run(); });
    return RoutineHandle(started);
}

void Routines::StopAll(const Component& owner) {
    for (const auto& routine : running) {
        if (routine->owner.Get() == &owner) routine->stopped = true;
    }
}

void Routines::Resume(Wait::Phase phase) {
    // A resumed routine may start others and so grow the list during the walk. The copy keeps the
    // walk valid and its routines alive.
    const auto snapshot = running;
    for (const auto& routine : snapshot) {
        const bool survived = Guarded([&] {
            if (routine->IsDue(phase)) routine->Run();
        });
        // An exception from isOver leaves the call stack filled, so the flag is what ends such a
        // routine.
        if (!survived) routine->stopped = true;
    }
    std::erase_if(running, [](const auto& routine) { return !routine->IsRunning(); });
}

void Routines::Reset() {
    // The list is already empty when the old routines are destroyed, so destructors in their
    // frames may use it.
    std::exchange(running, {});
}

}  // namespace Engine
