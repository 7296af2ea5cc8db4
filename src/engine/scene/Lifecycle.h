#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

class Component;
class Object;

/// Owns the root objects and makes every life-cycle call on their components. Internal to the engine.
class Lifecycle {
public:
    static std::vector<std::unique_ptr<Object>>& Roots();
    static Object& CreateRoot(std::string name);

    /// Runs `build`, and only then wakes what it made.
    static void Build(const Action& build);
    /// Wakes, enables or disables the component, as its own and its object's switches now ask.
    static void Refresh(Component& component);

    static void StartPending();
    static void Update();
    static void LateUpdate();

    static void SetGameSuspended(bool suspended);
    static bool IsGameSuspended();
    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static void SendQuit();

    static void Doom(Object& object);
    static void Doom(Component& component);
    static void DestroyDoomed();
    static void DestroyRoots(bool keptToo);

private:
    static void Broadcast(const std::function<void(Component&)>& call);
    static void TakeLeave(Component& component);
    static void DestroyNow(Object& object);
    static void DestroyNow(Component& component);
};

}  // namespace Engine
