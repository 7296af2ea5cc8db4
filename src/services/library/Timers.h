#pragma once

#include "engine/scene/Routine.h"

namespace PemaroLibs {

/// Counts game time up to a limit. A new one is nine tenths of the way there.
struct Timer {
    explicit Timer(float maxTime) : timer(0.9f * maxTime), maxTime(maxTime) {}

    /// Its owner calls this once a frame.
    void Update() { timer += Engine::Time::Delta(); }
    bool IsReachLimitTime() const { return timer >= maxTime; }
    void Reset() { timer = 0; }

    float timer;
    float maxTime;
};

}  // namespace PemaroLibs

/// A wait on real time that can be awaited again and again. It begins when it is first asked.
class WaitForSecondsReal {
public:
    explicit WaitForSecondsReal(float time) : waitTime(time) {}

    bool keepWaiting() {
        const double now = Engine::Time::Elapsed(Engine::Clock::Real);
        if (waitUntilTime < 0) waitUntilTime = now + waitTime;
        const bool waiting = now < waitUntilTime - Engine::Time::Tolerance;
        if (!waiting) waitUntilTime = -1;
        return waiting;
    }

    operator Engine::Wait() {
        return Engine::Until([this] { return !keepWaiting(); });
    }

    float waitTime;

private:
    double waitUntilTime = -1;
};
