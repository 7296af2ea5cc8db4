#pragma once

#include "engine/scene/TemplatePool.h"
#include "services/framework/SceneSingleton.h"

namespace PemaroLibs {

/// The library's pool. It only warns of misuse, and can take an instance back later.
class GPoolManager final : public SceneSingleton<GPoolManager, Engine::TemplatePool> {
public:
    GPoolManager() : SceneSingleton(Engine::Log::Level::Warning) {}

    void Despawn(Engine::Handle<Engine::Object> instance);
    /// After that much real time.
    void Despawn(Engine::Handle<Engine::Object> instance, float delayTime);

    /// The instances that are handed out and active; none when the template was never asked for.
    std::optional<std::vector<Engine::Handle<Engine::Object>>> GetAllActiveBlock(const Engine::Template& source) const;
    /// Colours the picture of every instance that is handed out.
    void SetColorAll(const Engine::Template& source, Engine::Color color);
};

}  // namespace PemaroLibs
