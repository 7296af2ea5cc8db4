#pragma once

#include <optional>
#include <utility>

#include "engine/core/Handle.h"

namespace SocialServices {

/// A listener that a client answers later, perhaps after it is gone. When the listener is a component, the answer is
/// dropped once that component has been destroyed; a listener that is no component must outlive its requests.
template <class Interface>
class ListenerRef {
public:
    ListenerRef(Interface* listener = nullptr) : listener(listener) {
        if (const auto* entity = dynamic_cast<const Engine::Entity*>(listener)) id = entity->Id();
    }

    template <class Method, class... Args>
    void operator()(Method method, Args&&... args) const {
        if (listener && (!id || id->IsAlive())) (listener->*method)(std::forward<Args>(args)...);
    }

private:
    Interface* listener;
    std::optional<Engine::EntityId> id;
};

}  // namespace SocialServices
