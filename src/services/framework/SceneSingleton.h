#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Singleton.h"

namespace AFramework {

/// A manager that is always there: the scene's own, or else one that is made when it is first asked for.
template <class T, class Base = Engine::Component>
class SceneSingleton : public Engine::Singleton<T, Base> {
public:
    static T& instance() {
        return Engine::Singleton<T, Base>::FindOrCreate([] { return "[@" + Engine::TypeName(typeid(T)) + "]"; });
    }
    static T& I() { return instance(); }
};

}  // namespace AFramework

/// A manager that the scene may lack: nothing is made, and `I()` can be empty.
template <class T, class Base = Engine::Component>
class SceneSingleton : public Engine::Singleton<T, Base> {
public:
    using Engine::Singleton<T, Base>::Singleton;
};
