#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Object;

/// A piece of behaviour or appearance on an object; made by Object::Add.
class Component : public Entity {
public:
    /// Not yet known in the constructor.
    Object& Owner() const { return *owner; }

    void SetEnabled(bool on);
    bool IsEnabled() const { return enabled; }
    bool IsActiveAndEnabled() const;
    bool IsSuspended() const final;

    /// Runs the routine up to its first wait. It ends when this component is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Subscribes to an event for the rest of this component's life.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        subscriptions.push_back(event.Subscribe(std::move(handler)));
    }

    /// Wraps a callback that may outlive this component, so that it does nothing once the component is gone.
    template <class Callback>
    auto WhileAlive(Callback callback) const {
        return [id = Id(), callback = std::move(callback)](auto&&... args) {
            if (id.IsAlive()) callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// Removes this component at the end of the frame.
    void Destroy();

    /// Components that are built together wake and start in rising order of this; equals in the order of their making.
    int wakeOrder = 0;

protected:
    /// Right after it is added, before anything is wired to it.
    virtual void OnAttach() {}
    /// Once, when its object is first active; also while the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before its first update, when everything that was built with it is awake.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if it woke.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class Lifecycle;

    // Every frame while active and enabled. A component that does not override these is asked only once.
    virtual void Update() { updates = false; }
    /// After all updates, routines and tweens.
    virtual void LateUpdate() { lateUpdates = false; }

    Object* owner = nullptr;
    std::vector<Subscription> subscriptions;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
    bool updates = true;
    bool lateUpdates = true;
    bool hasRoutines = false;
};

}  // namespace Engine
