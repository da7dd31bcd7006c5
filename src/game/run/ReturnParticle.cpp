/*
 * Returns only flagged particles, and does nothing without a pool.
 */
#include "game/run/ReturnParticle.h"

#include "game/state/ObjectPool.h"

void ReturnParticle::onDisable() {
    if (isRockParticle && ObjectPool::instance) ObjectPool::instance->ReturnRockParticleToPool(&object());
}
