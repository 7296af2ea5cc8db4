/*
 * Keeps a component's own flags and hands the work that follows from them to Lifecycle and
 * Routines.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Object.h"

namespace Engine {

void Component::SetEnabled(bool on) {
    // Must come before Refresh, which compares this flag with the running state. Setting the same
    // value again changes nothing.
    enabled = on;
    Lifecycle::Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner->IsActiveInHierarchy();
}

bool Component::IsSuspended() const {
    return owner->IsSuspended();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    hasRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // Skips the call when no routine was started since the last stop.
    if (std::exchange(hasRoutines, false)) Routines::StopAll(*this);
}

void Component::Destroy() {
    Lifecycle::Doom(*this);
}

}  // namespace Engine
