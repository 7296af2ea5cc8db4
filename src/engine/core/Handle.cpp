#include "engine/core/Handle.h"

#include <stdexcept>
#include <vector>

#include "engine/core/TypeName.h"

namespace Engine {
namespace {

struct Slots {
    // Generations start at 1, so a default id is never alive.
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> free;
};

Slots& TheSlots() {
    // Never destroyed: statics that hold handles may outlive any other static.
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

bool EntityId::IsAlive() const {
    return TheSlots().generations[slot] == generation;
}

Entity::Entity() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(std::uint32_t(slots.generations.size()));
        slots.generations.push_back(1);
    }
    id = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Entity::~Entity() {
    Retire();
}

void Entity::Retire() {
    if (!id.IsAlive()) return;
    ++TheSlots().generations[id.slot];
    TheSlots().free.push_back(id.slot);
}

void ThrowEmptyHandle(const std::type_info& handleType) {
    throw std::logic_error("Use of an empty " + FullTypeName(handleType));
}

}  // namespace Engine
