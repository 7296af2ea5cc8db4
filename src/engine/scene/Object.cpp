/*
 * Keeps the scene's tree: each object owns its children and components, while the parent link is a
 * plain pointer. Moves in the tree go through Detach and Siblings, which treat the root list as
 * the children of a null parent. Changes of activity run through RefreshActivity, which first
 * settles the flags of the whole subtree and then lets Lifecycle wake, enable or disable the
 * components. Destruction is only requested here and carried out by Lifecycle.
 */
#include "engine/scene/Object.h"

#include <stdexcept>

#include "engine/core/TypeName.h"
#include "engine/scene/Lifecycle.h"

namespace Engine {

Object::~Object() = default;

// The owner must be set before OnAttach and Refresh, since both may look at the object. Refresh
// comes last, so a component is fully attached before it can wake.
Component& Object::Attach(std::unique_ptr<Component> added) {
    Component& component = *components.emplace_back(std::move(added));
    component.owner = this;
    component.OnAttach();
    Lifecycle::Refresh(component);
    return component;
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error("The object \"" + name + "\" has no " + FullTypeName(type));
}

Object& Object::AddChild(std::string childName) {
    Object& child = *children.emplace_back(new Object(std::move(childName)));
    child.parent = this;
    child.layer = layer;
    // Copied straight into the flag, because a new child has no components that would need to hear
    // of it.
    child.activeInHierarchy = activeInHierarchy;
    return child;
}

void Object::SetParent(Handle<Object> newParent, Keep keep) {
    if (newParent.Get() == parent) return;
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot be its own ancestor");
    // The world pose is read while the old parent is still in place, as it is computed through
    // that parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // Detach finds the object through its current parent, so it has to run before the pointer
    // changes.
    auto self = Detach();
    parent = newParent.Get();
    Siblings().push_back(std::move(self));

    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 above = parent ? parent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3. Under a
            // zero scale no local value can restore it, so that axis keeps the one it had.
            if (above[axis] != 0) localScale[axis] = scale[axis] / above[axis];
        }
    }
    RefreshActivity();
}

Object* Object::Find(std::string_view wanted) const {
    for (const auto& child : children) {
        if (Object* found = child->name == wanted ? child.get() : child->Find(wanted)) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
    return int(std::ranges::find(Siblings(), this, &std::unique_ptr<Object>::get) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    auto self = Detach();
    // The index counts the siblings without this object, which is already detached. Of three
    // siblings two remain, so BringToFront's index 3 is clamped to 2, the end.
    Siblings().insert(Siblings().begin() + std::clamp(index, 0, int(Siblings().size())), std::move(self));
}

void Object::BringToFront() {
    SetSiblingIndex(int(Siblings().size()));
}

void Object::ForEachInTree(const std::function<void(Object&)>& visit) {
    visit(*this);
    for (const auto& child : children) child->ForEachInTree(visit);
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
    return parent ? parent->children : Lifecycle::Roots();
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = Siblings().begin() + SiblingIndex();
    auto self = std::move(*place);
    Siblings().erase(place);
    return self;
}

void Object::SetActive(bool on) {
    active = on;
    RefreshActivity();
}

void Object::RefreshActivity() {
    const auto shouldBeActive = [](const Object& o) { return o.active && (!o.parent || o.parent->activeInHierarchy); };
    // If this object's state stays the same, nothing below it changes either.
    if (activeInHierarchy == shouldBeActive(*this)) return;

    // The whole tree changes before any component hears of it.
    std::vector<Component*> affected;
    // Parents are visited before their children, so each test reads a parent flag that is already
    // up to date. A child that is switched off itself stays inactive and is passed over.
    ForEachInTree([&](Object& object) {
        if (object.activeInHierarchy == shouldBeActive(object)) return;
        object.activeInHierarchy = !object.activeInHierarchy;
        for (const auto& component : object.components) {
            if (!object.activeInHierarchy) component->StopAllRoutines();
            affected.push_back(component.get());
        }
    });
    for (Component* component : affected) Lifecycle::Refresh(*component);
}

bool Object::IsSuspended() const {
    if (!Lifecycle::IsGameSuspended()) return false;
    // The answer comes from the root: only its system flag exempts the tree.
    return parent ? parent->IsSuspended() : !system;
}

void Object::Destroy() {
    Lifecycle::Doom(*this);
}

void Object::DestroyChildren() {
    for (int i = 0; i < ChildCount(); ++i) {
        Child(i).Destroy();
        Child(i).SetActive(false);
    }
}

}  // namespace Engine
