#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace Engine {

/// The base of a component T of which the scene has one. The first active T is looked up when it is first asked for,
/// and remembered until it is destroyed. Main thread only.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    using Base::Base;

    /// Empty while the scene has no T.
    static Handle<T> instance() {
        if (!remembered) remembered = Scene::Find<T>();
        return remembered;
    }
    static Handle<T> I() { return instance(); }

    /// An empty handle makes the next access search again.
    static void SetInstance(Handle<T> component) { remembered = component; }
    /// Whether one is remembered; it does not search.
    static bool IsInstanceValid() { return bool(remembered); }

protected:
    /// When the scene has no T, makes one on a new object, which a scene load destroys like any other.
    static T& FindOrCreate(std::string (*objectName)()) {
        if (!instance()) remembered = Scene::Create(objectName()).template Add<T>();
        return *remembered;
    }

private:
    static inline Handle<T> remembered;
};

}  // namespace Engine
