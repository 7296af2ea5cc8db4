/*
 * Owns the root objects and takes components through their lives. Refresh wakes, enables and
 * disables them, and puts new ones in a queue; StartPending starts those and enters them in the
 * update lists, which Update and LateUpdate walk. Within Build, Refresh only takes note of
 * components, so that they wake together afterwards. Doom merely queues, and DestroyDoomed does
 * the destroying, so it must not run while another of these loops is under way.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

using Components = std::vector<Handle<Component>>;

// Only roots owns anything. The other lists hold handles, which turn empty when their target is
// destroyed and are then skipped or dropped.
struct State {
    std::vector<std::unique_ptr<Object>> roots;
    Components built;
    Components starting;
    Components updating;
    Components lateUpdating;
    Components doomedComponents;
    std::vector<Handle<Object>> doomedObjects;
    int buildDepth = 0;
    bool suspended = false;
} state;

// A snapshot, so hooks may add objects or components while the caller walks it. The raw pointers
// hold only until something is destroyed.
std::vector<Component*> ComponentsInTree(Object& root) {
    std::vector<Component*> found;
    root.ForEachInTree([&](Object& object) {
        for (const auto& component : object.Components()) found.push_back(component.get());
    });
    return found;
}

}  // namespace

std::vector<std::unique_ptr<Object>>& Lifecycle::Roots() {
    return state.roots;
}

Object& Lifecycle::CreateRoot(std::string name) {
    return *state.roots.emplace_back(new Object(std::move(name)));
}

void Lifecycle::Build(const Action& build) {
    ++state.buildDepth;
    try {
        build();
    } catch (...) {
        // After a failed outermost build, nothing that it noted is woken. A nested failure leaves
        // the list to the outer build.
        if (--state.buildDepth == 0) state.built.clear();
        throw;
    }
    if (--state.buildDepth > 0) return;

    // Taken out first, because an Awake below may start another build, which fills the list anew.
    Components built = std::exchange(state.built, {});
    // Stable, so equals keep the order of their making: orders 0, -1, 0 wake as second, first,
    // third. A component noted twice does no harm, as the second Refresh finds it up to date.
    std::ranges::stable_sort(built, {}, [](const auto& component) { return component->wakeOrder; });
    for (Component& component : built) Refresh(component);
}

void Lifecycle::Refresh(Component& component) {
    // A hook that runs during destruction may call SetEnabled, which must not bring the component
    // back to life.
    if (component.destroyed) return;
    if (state.buildDepth > 0) return state.built.push_back(component);

    if (!component.awake && component.owner->IsActiveInHierarchy()) {
        // Set before the call, so that an Awake which calls SetEnabled does not wake the component
        // twice.
        component.awake = true;
        Guarded([&] { component.Awake(); });
    }
    // Asked after Awake, which may have disabled the component; then neither OnEnable nor
    // OnDisable follows.
    if (component.running == component.IsActiveAndEnabled()) return;
    component.running = !component.running;
    // Switching off and on before the start queues the component twice; StartPending skips the
    // second entry.
    if (component.running && !component.started) state.starting.push_back(component);
    Guarded([&] { component.running ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::StartPending() {
    Components later;
    // A Start may enable further components. They land in the emptied queue and start in this same
    // call.
    while (!state.starting.empty()) {
        for (const auto& component : std::exchange(state.starting, {})) {
            // A disabled component can be dropped here, since Refresh queues it again when it is
            // enabled.
            if (!component || !component->running || component->started) continue;
            if (component->IsSuspended()) {
                // Held apart, as putting it back in the queue at once would keep the outer loop
                // from ending.
                later.push_back(component);
                continue;
            }
            component->started = true;
            state.updating.push_back(component);
            state.lateUpdating.push_back(component);
            Guarded([&] { component->Start(); });
        }
    }
    state.starting = std::move(later);
}

void Lifecycle::Update() {
    // Drops components that are gone and those whose Update turned out to be the empty base
    // version. Disabled ones stay, because StartPending enters each component only once.
    std::erase_if(state.updating, [](const auto& component) { return !component || !component->updates; });
    // Only StartPending adds to this list, so components made by an Update do not disturb the
    // loop.
    for (Component& component : state.updating) {
        if (component.running && !component.IsSuspended()) Guarded([&] { component.Update(); });
    }
}

void Lifecycle::LateUpdate() {
    std::erase_if(state.lateUpdating, [](const auto& component) { return !component || !component->lateUpdates; });
    for (Component& component : state.lateUpdating) {
        if (component.running && !component.IsSuspended()) Guarded([&] { component.LateUpdate(); });
    }
}

void Lifecycle::SetGameSuspended(bool suspended) {
    state.suspended = suspended;
}

bool Lifecycle::IsGameSuspended() {
    return state.suspended;
}

void Lifecycle::SendPause(bool paused) {
    Broadcast([=](Component& component) { component.OnApplicationPause(paused); });
}

void Lifecycle::SendFocus(bool focused) {
    Broadcast([=](Component& component) { component.OnApplicationFocus(focused); });
}

void Lifecycle::SendQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& call) {
    // Gathered from all roots beforehand, as a call may create a root and so move the vector.
    std::vector<Component*> listeners;
    for (const auto& root : state.roots) std::ranges::copy(ComponentsInTree(*root), std::back_inserter(listeners));
    for (Component* component : listeners) {
        // Disabled components are called too. Activity is checked just before each call, so what
        // an earlier listener switched off is passed over.
        if (component->awake && component->owner->IsActiveInHierarchy()) Guarded([&] { call(*component); });
    }
}

void Lifecycle::Doom(Object& object) {
    state.doomedObjects.push_back(object);
}

void Lifecycle::Doom(Component& component) {
    state.doomedComponents.push_back(component);
}

void Lifecycle::DestroyDoomed() {
    // OnDestroy may doom more, so this repeats until both queues are empty.
    while (!state.doomedComponents.empty() || !state.doomedObjects.empty()) {
        for (const auto& component : std::exchange(state.doomedComponents, {})) {
            // The handle is already empty if the component was doomed twice or went with its
            // object.
            if (component) DestroyNow(*component);
        }
        for (const auto& object : std::exchange(state.doomedObjects, {})) {
            if (object) DestroyNow(*object);
        }
    }
}

void Lifecycle::DestroyRoots(bool keptToo) {
    const auto goes = [=](const auto& root) { return keptToo || !root->kept; };
    // Taking leave may make new roots (a singleton that is asked for once more), which must go as well.
    while (std::ranges::any_of(state.roots, goes)) {
        std::vector<Component*> leaving;
        for (const auto& root : state.roots) {
            if (!goes(root)) continue;
            Doom(*root);
            std::ranges::copy(ComponentsInTree(*root), std::back_inserter(leaving));
        }
        // Everyone takes leave before anything is freed, so a hook can still reach components
        // under other departing roots. DestroyDoomed then meets them again, but TakeLeave acts
        // only once.
        for (Component* component : leaving) TakeLeave(*component);
        DestroyDoomed();
    }
}

void Lifecycle::TakeLeave(Component& component) {
    // Marked first, so that Refresh ignores the component while its last hooks run.
    if (std::exchange(component.destroyed, true)) return;
    if (std::exchange(component.running, false)) Guarded([&] { component.OnDisable(); });
    if (component.awake) Guarded([&] { component.OnDestroy(); });
    // From here on no event reaches the component, even if its memory is freed later.
    component.subscriptions.clear();
}

void Lifecycle::DestroyNow(Object& object) {
    for (Component* component : ComponentsInTree(object)) TakeLeave(*component);
    // Destructors must find every handle into the tree empty already.
    for (Component* component : ComponentsInTree(object)) component->Retire();
    object.ForEachInTree([](Object& below) { below.Retire(); });
    object.Detach();
}

void Lifecycle::DestroyNow(Component& component) {
    TakeLeave(component);
    component.Retire();
    // Erasing the owning pointer frees the component, so this must be the last use of the
    // reference.
    std::erase_if(component.owner->components, [&](const auto& other) { return other.get() == &component; });
}

}  // namespace Engine
