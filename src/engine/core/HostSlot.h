#pragma once

#include "engine/core/Handle.h"

namespace Engine {

/// Refers to whoever implements an interface. A component leaves the slot by itself when it is destroyed; any other
/// object must be taken out in time. Using an empty slot throws.
template <class Interface>
class HostSlot {
public:
    HostSlot() = default;
    HostSlot(Interface* host) : host(host) {
        if (const auto* entity = dynamic_cast<const Entity*>(host)) {
            id = entity->Id();
            isEntity = true;
        }
    }

    Interface* Get() const { return !isEntity || id.IsAlive() ? host : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    Interface* operator->() const {
        if (!Get()) ThrowEmptyHandle(typeid(HostSlot));
        return host;
    }

private:
    Interface* host = nullptr;
    EntityId id;
    bool isEntity = false;
};

}  // namespace Engine
