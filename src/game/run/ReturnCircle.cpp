/*
 * Each enabling starts a fresh wait, and the pool is asked only if it exists.
 */
#include "game/run/ReturnCircle.h"

#include "game/state/ObjectPool.h"

void ReturnCircle::onEnable() { startRoutine(Wait()); }

void ReturnCircle::onDisable() { stopAllRoutines(); }

pf::Routine ReturnCircle::Wait() {
    co_await pf::Wait{5.0f};
    if (ObjectPool::instance) ObjectPool::instance->ReturnCircleColliderFromPool(&object());
}
