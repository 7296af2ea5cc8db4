/*
 * Returns an effect to the pool once its particle system, if set, has died.
 */
#include "screens/common/GPoolManager.h"

#include "engine/render/ParticleSystem.h"

void ParticleDespawner::Update() {
    if (ps && !ps->IsAlive()) GPoolManager::I().Despawn(Owner());
}
