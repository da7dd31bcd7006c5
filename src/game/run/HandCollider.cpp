/*
 * Answers each contact with a rock by placing a pooled pickaxe to its left or right, and on the
 * main collider rolls once a second for a circle shot. Both paths take their objects from
 * ObjectPool and spawn nothing when it is absent or hands out none.
 */
#include "game/run/HandCollider.h"

#include "game/run/rules/RockHits.h"
#include "game/run/SetRockScreen.h"
#include "game/state/AllStats.h"
#include "game/state/ObjectPool.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

void HandCollider::onEnable() {
    if (isMainCollider && SkillTree::shootCircleChance_purchased) {
        // Ends the loop of an earlier enabling first; otherwise two loops could roll side by side
        // and double the shots.
        stopRoutine(shootCoroutine);
        shootCoroutine = startRoutine(ChanceToShootCircle());
    }
}

void HandCollider::onContactEnter(pf::Collider& other) {
    const int layer = other.object().layer();
    if (layer != run::kRockLayerA && layer != run::kRockLayerB) return;
    const pf::Vec3 rock = other.object().worldPosition();
    rockHoverPos = {rock.x, rock.y};
    ObjectPool* pool = ObjectPool::instance;
    pf::SceneObject* pickaxe = pool ? pool->GetPickaxeFromPool() : nullptr;
    if (!pickaxe) return;
    ++AllStats::pickaxesSpawned;
    // Side 1 stands left of the rock and swings right; side 2 the other way.
    const int side = pf::Random::range(1, 3);
    pickaxe->setLayer(side == 1 ? run::kPickaxeLayerLeft : run::kPickaxeLayerRight);
    const bool finale = SetRockScreen::isInEnding;
    const float dx = finale ? pf::Random::range(1.0f, 2.1f) : pf::Random::range(0.22f, 0.35f);
    const float dy = finale ? pf::Random::range(0.2f, 1.4f) : pf::Random::range(0.2f, 0.23f);
    const float scale = finale ? 3.0f : 1.15f;
    pickaxe->setLocalScale({scale, scale, 0.0f});
    // For a rock at x = 2 and dx = 0.3, side 1 puts the pickaxe at 1.7 and side 2 at 2.3.
    pickaxe->setWorldPosition({side == 1 ? rock.x - dx : rock.x + dx, rock.y + dy, 0.0f});
}

pf::Routine HandCollider::ChanceToShootCircle() {
    for (;;) {
        co_await pf::Wait{1.0f};
        const int n = pf::Random::range(0, 100);
        if (!(SkillTree::circleShootChance > static_cast<float>(n)) || SetRockScreen::isInEnding) continue;
        ObjectPool* pool = ObjectPool::instance;
        pf::SceneObject* shot = pool ? pool->GetColliderCircleFromPool() : nullptr;
        if (!shot) continue;
        shot->setWorldPosition(object().worldPosition());
        // Normalizing keeps only the direction of the random point, so shots leave at speed 4
        // however near the centre it fell.
        if (auto* body = shot->getComponent<pf::RigidBody>())
            body->setVelocity(pf::Random::insideUnitCircle().normalized() * 4.0f);
    }
}
