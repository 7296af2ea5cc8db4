#pragma once

#include <utility>

#include "engine/core/HostSlot.h"

namespace SocialServices {

/// A listener that a client answers later, perhaps after it is gone. When the listener is a component, the answer is
/// dropped once that component has been destroyed; a listener that is no component must outlive its requests.
template <class Interface>
class ListenerRef {
public:
    ListenerRef(Interface* listener = nullptr) : slot(listener) {}

    template <class Method, class... Args>
    void operator()(Method method, Args&&... args) const {
        if (Interface* listener = slot.Get()) (listener->*method)(std::forward<Args>(args)...);
    }

private:
    Engine::HostSlot<Interface> slot;
};

}  // namespace SocialServices
