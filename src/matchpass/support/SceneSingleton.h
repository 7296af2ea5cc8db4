#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Singleton.h"

namespace MetaLayer::SupportLib {

/// The scene's one T, found on first use and remembered. It creates nothing, so callers check for an empty answer.
template <class T>
class SceneSingleton : public Engine::Singleton<T> {};

/// The scene's one T; when there is none, an object named after T is made to carry one.
template <class T>
class Singleton : public Engine::Singleton<T> {
public:
    static T& Instance() {
        return Engine::Singleton<T>::FindOrCreate([] { return Engine::TypeName(typeid(T)); });
    }
    static bool Exists() { return Engine::Singleton<T>::IsInstanceValid(); }
    /// Forgets the one it remembers; the next Instance searches again.
    static void Reset() { Engine::Singleton<T>::SetInstance(nullptr); }
};

}  // namespace MetaLayer::SupportLib
