/*
 * Adds delayed return, a list of active instances and tinting to the engine's template pool.
 */
#include "services/library/GPoolManager.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace PemaroLibs {

using namespace Engine;

void GPoolManager::Despawn(Handle<Object> instance) {
    if (TemplatePool::Despawn(instance)) Log::Warning("Despawn Object");
}

void GPoolManager::Despawn(Handle<Object> instance, float delayTime) {
    // The handle is copied into the callback, as the caller's own may be gone by then.
    Tweens::After(*this, delayTime, [this, instance] { Despawn(instance); });
}

std::optional<std::vector<Handle<Object>>> GPoolManager::GetAllActiveBlock(const Template& source) const {
    if (!source) {
        Complain("Null object");
        return std::nullopt;
    }
    auto instances = Spawned(source);
    // An instance can be handed out and yet inactive, by itself or through a parent.
    if (instances) std::erase_if(*instances, [](const auto& instance) { return !instance->IsActiveInHierarchy(); });
    return instances;
}

void GPoolManager::SetColorAll(const Template& source, Color color) {
    const auto instances = Spawned(source);
    // An empty result has two causes, a null template or an unknown one, and source tells which to
    // report.
    if (!instances) return Complain(source ? despawnUnknown : despawnNothing);
    for (const auto& instance : *instances) {
        if (auto* picture = instance->Get<Image>()) picture->color = color;
    }
}

}  // namespace PemaroLibs
