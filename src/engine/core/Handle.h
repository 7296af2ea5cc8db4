#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Engine {

/// Names one entity for good: a slot is used again, but never with the same generation.
struct EntityId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    bool operator==(const EntityId&) const = default;
};

/// What the scene owns and everything else refers to by Handle: an object or a component. Main thread only.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    EntityId Id() const { return id; }

    /// True while a system sheet covers the game and this entity is not part of one.
    virtual bool IsSuspended() const = 0;

protected:
    Entity();
    /// Empties every handle to this entity.
    void Retire();

private:
    EntityId id;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handleType);

/// A checked reference. It reads as empty once its entity is destroyed, and using an empty one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& entity) : pointer(&entity), id(entity.Id()) {}
    Handle(T* entity) : pointer(entity), id(entity ? entity->Id() : EntityId{}) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    /// Null when empty. Good until the end of the frame; never keep it.
    T* Get() const { return id.IsAlive() ? pointer : nullptr; }
    explicit operator bool() const { return id.IsAlive(); }

    T& operator*() const {
        if (!id.IsAlive()) ThrowEmptyHandle(typeid(Handle));
        return *pointer;
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }

    /// All empty handles are equal.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* pointer = nullptr;
    EntityId id;
};

}  // namespace Engine
