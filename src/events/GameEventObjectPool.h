#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/TemplatePool.h"

namespace PMQGameEvent::ObjectPool {

/// The pool of the cells and rows that event screens make. Each scene gets its own on first use.
class GameEventObjectPool : public Engine::TemplatePool {
public:
    static GameEventObjectPool& Instance() {
        static Engine::Handle<GameEventObjectPool> instance;
        if (!instance) instance = Engine::Scene::Create("@GameEventObjectPool").Add<GameEventObjectPool>();
        return instance;
    }

    bool IsSpawned(Engine::Handle<Engine::Object> obj) const {
        if (!obj) Complain(despawnNothing);
        return bool(SourceOf(obj));
    }

    /// The template of an object that is handed out; else empty, with an error logged.
    Engine::Template GetPrefab(Engine::Handle<Engine::Object> obj) const {
        const Engine::Template source = SourceOf(obj);
        if (!source) Complain(obj ? despawnUnknown : despawnNothing);
        return source;
    }
};

}  // namespace PMQGameEvent::ObjectPool
