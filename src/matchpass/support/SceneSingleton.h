#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"

namespace MetaLayer::SupportLib {

/// The scene's one T, found on first use and remembered. It creates nothing, so callers check for an empty answer.
template <class T>
class SceneSingleton : public Engine::Component {
public:
    static Engine::Handle<T> I() {
        if (!s_instance) s_instance = Engine::Scene::Find<T>();
        return s_instance;
    }
    static void SetInstance(Engine::Handle<T> instance) { s_instance = instance; }

private:
    static inline Engine::Handle<T> s_instance;
};

/// The scene's one T; when there is none, an object named after T is made to carry one.
template <class T>
class Singleton : public Engine::Component {
public:
    static T& Instance() {
        if (!instance) instance = Engine::Scene::Find<T>();
        if (!instance) instance = Engine::Scene::Create(Engine::TypeName(typeid(T))).template Add<T>();
        return *instance;
    }
    static bool Exists() { return bool(instance); }
    static void Reset() { instance = nullptr; }

private:
    static inline Engine::Handle<T> instance;
};

}  // namespace MetaLayer::SupportLib
