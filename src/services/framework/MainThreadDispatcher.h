#pragma once

#include "services/framework/SceneSingleton.h"

namespace AFramework {

/// Takes work from any thread and runs it on the main one, in order, in its next update. What is queued meanwhile runs
/// in the same pass; an action that throws leaves the rest for the next frame.
///
/// Only the main thread may touch the scene, so only it may say `I().Enqueue(...)`. Other threads call Enqueue by
/// itself, and rely on the dispatcher having been made at start-up; for their sake it outlives scene loads.
class MainThreadDispatcher final : public SceneSingleton<MainThreadDispatcher> {
public:
    static void Enqueue(Engine::Action action);
    /// The dispatcher starts the routine and owns it from then on.
    static void Enqueue(Engine::Routine routine);

private:
    void Awake() override;
    void Update() override;
};

}  // namespace AFramework
