#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Where an object's rectangle hangs in its parent's; a root's parent is the screen. Anchors and pivot are fractions
/// of a rectangle, from its bottom left. The defaults leave an object in space with no rectangle and no offset.
struct Rect {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// Added to the distance between the anchors; the whole size when they coincide.
    Vec2 sizeDelta{0};
};

/// A node of the scene, in space or on a canvas. Made by Scene::Create, AddChild or a Template.
class Object final : public Entity {
public:
    ~Object() override;

    std::string name;
    /// Which cameras see it and which physics queries find it: a bit number of their masks.
    int layer = 0;
    std::string tag;

    // Nothing watches these, so just write them. On a canvas, localPosition is the anchored position.
    Vec3 localPosition{0};
    Quat localRotation = NoRotation;
    Vec3 localScale{1};
    Rect rect;

    // ---- Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a T, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Like Get, but throws when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this object or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// On this object or the first one below it, active or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            found = (*child)->GetInChildren<T>();
        return found;
    }

    /// On this object and all below it, active or not.
    template <class T>
    std::vector<Handle<T>> GetAllInChildren() {
        std::vector<Handle<T>> found;
        ForEachInTree([&](Object& object) {
            for (const auto& component : object.components) {
                if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
            }
        });
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // ---- Hierarchy

    enum class Keep { World, Local };

    Object& AddChild(std::string childName);
    /// Null makes it a root.
    void SetParent(Handle<Object> newParent, Keep keep = Keep::World);
    Object* Parent() const { return parent; }
    /// In drawing order. Copy the list before re-parenting or adding while walking it.
    const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
    Object& Child(int index) const { return *children.at(std::size_t(index)); }
    int ChildCount() const { return int(children.size()); }
    /// The first object of that name below this one, or null.
    Object* Find(std::string_view wanted) const;
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();
    /// This object, then all below it. `visit` must leave the hierarchy as it is.
    void ForEachInTree(const std::function<void(Object&)>& visit);

    // ---- Life

    void SetActive(bool on);
    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    bool IsSuspended() const override;

    /// Destroys it, with all that is on and below it, at the end of the frame.
    void Destroy();
    /// Hides the children now and destroys them at the end of the frame.
    void DestroyChildren();
    /// Lets a root outlive scene loads.
    void KeepAcrossScenes() { kept = true; }
    /// Marks a root as belonging to the device, not the game: it is kept, and runs while the game is covered.
    void MarkAsSystem() { kept = system = true; }

    // ---- Pose in the world; on a canvas, in reference units from the screen's centre

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    void SetLocalEuler(Vec3 degrees) { localRotation = FromEuler(degrees); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;
    void SetScale(float uniform) { localScale = Vec3(uniform); }
    Mat4 LocalToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    // ---- Rectangle

    Vec2 AnchoredPosition() const { return localPosition; }
    void SetAnchoredPosition(Vec2 position) { localPosition = Vec3(position, localPosition.z); }
    Vec2 Size() const { return LocalBox().Size(); }
    /// Changes sizeDelta so that the rectangle has this size with its anchors as they are.
    void SetSize(Vec2 size) { rect.sizeDelta += size - Size(); }
    /// Anchors it to all four sides of its parent.
    void Stretch(Insets insets = {});
    /// Its rectangle around its own pivot.
    Box LocalBox() const { return LocalBox(ParentBox()); }

    // For walks from the root down, which know the parent's rectangle already.
    Box LocalBox(const Box& parentBox) const;
    Mat4 LocalToParent(const Box& parentBox) const;
    Box ParentBox() const;

private:
    friend class Lifecycle;
    explicit Object(std::string name) : name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::vector<std::unique_ptr<Object>>& Siblings() const;
    std::unique_ptr<Object> Detach();
    void RefreshActivity();
    Vec3 AnchorPoint(const Box& parentBox) const;

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool activeInHierarchy = true;
    bool kept = false;
    bool system = false;
};

}  // namespace Engine
