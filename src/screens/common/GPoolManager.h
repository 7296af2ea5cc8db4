#pragma once

#include "engine/scene/TemplatePool.h"
#include "services/framework/SceneSingleton.h"

namespace Engine {
class ParticleSystem;
}

/// The game's pool of toys, flying coins and stars, and short effects.
class GPoolManager final : public AFramework::SceneSingleton<GPoolManager, Engine::TemplatePool> {};

/// Gives a pooled effect back as soon as its particles have died out.
class ParticleDespawner final : public Engine::Component {
public:
    Engine::Handle<Engine::ParticleSystem> ps;

private:
    void Update() override;
};
