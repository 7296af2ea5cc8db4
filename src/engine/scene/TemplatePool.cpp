/*
 * Keeps two lists of handles for each template, the free instances and those handed out, and moves
 * handles between them. Spawn tries the free list before it instantiates, and every despawn ends
 * in DespawnAndReset, which puts the instance back. Other code may destroy an instance at any
 * time, so the methods skip or erase handles that have gone empty.
 */
#include "engine/scene/TemplatePool.h"

#include "engine/tween/Tweens.h"

namespace Engine {

Handle<Object> TemplatePool::Spawn(const Template& source) {
    if (!source) {
        Complain(spawnNothing);
        return nullptr;
    }
    // The first request creates the template's pool, even if nothing is ever returned to it. From
    // then on Spawned gives a list rather than nullopt.
    ObjectPool& pool = pools[source];
    // The loop pops after each look, so the live handle it stops on leaves the list too. From [A,
    // destroyed] it drops the destroyed one, takes A and leaves the list empty.
    Handle<Object> instance;
    // A free instance may have been destroyed by someone else.
    for (; !instance && !pool.free.empty(); pool.free.pop_back()) instance = pool.free.back();
    if (!instance) instance = source.Instantiate();

    // Handles whose objects were destroyed while handed out are dropped here, or the list would
    // grow with each of them.
    std::erase(pool.spawned, Handle<Object>());
    pool.spawned.push_back(instance);
    instance->SetParent(nullptr);
    instance->SetActive(true);
    return instance;
}

bool TemplatePool::Despawn(Handle<Object> instance) {
    const Template source = SourceOf(instance);
    if (source) {
        DespawnAndReset(pools[source], instance);
    } else {
        Complain(instance ? despawnUnknown : despawnNothing);
    }
    return bool(source);
}

void TemplatePool::DespawnAll(const Template& source) {
    if (!pools.contains(source)) return Complain(source ? despawnUnknown : despawnNothing);
    DespawnAll(pools[source]);
}

void TemplatePool::DespawnEverything() {
    for (auto& [source, pool] : pools) DespawnAll(pool);
}

Template TemplatePool::SourceOf(Handle<Object> instance) const {
    for (const auto& [source, pool] : pools) {
        // Without the test of `instance`, an empty handle would match the entry of a destroyed
        // object.
        if (instance && std::ranges::count(pool.spawned, instance) > 0) return source;
    }
    return {};
}

std::optional<std::vector<Handle<Object>>> TemplatePool::Spawned(const Template& source) const {
    if (!pools.contains(source)) return std::nullopt;
    auto spawned = pools.at(source).spawned;
    std::erase(spawned, Handle<Object>());
    return spawned;
}

void TemplatePool::DespawnAndReset(ObjectPool& pool, Handle<Object> instance) {
    std::erase(pool.spawned, instance);
    Tweens::KillInTree(instance);
    instance->SetActive(false);
    instance->SetParent(Owner());
    pool.free.push_back(instance);
}

void TemplatePool::DespawnAll(ObjectPool& pool) {
    // The list is emptied before the loop because DespawnAndReset erases from pool.spawned, which
    // would otherwise invalidate the iteration.
    for (const auto& instance : std::exchange(pool.spawned, {})) {
        if (instance) DespawnAndReset(pool, instance);
    }
}

}  // namespace Engine
