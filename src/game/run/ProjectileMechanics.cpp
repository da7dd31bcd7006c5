/*
 * Drives four kinds of pooled projectile through one component. onEnable resets the state of the
 * last use and starts SetBack, which hands over to the timed stages of the object's kind; those
 * show effects, roll for chain reactions and end in ReturnToPool. Chains take further projectiles
 * from the pool or ask SpawnProjectiles for a new beam, and the live counts there keep them
 * bounded. Whoever takes an object sets its tag, scale and position after the take, so the stages
 * wait briefly before reading them. onDisable gives back the count of a beam or dynamite.
 */
#include "game/run/ProjectileMechanics.h"

#include <algorithm>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/run/SetRockScreen.h"
#include "game/run/SpawnProjectiles.h"
#include "game/state/ObjectPool.h"
#include "game/upgrades/SkillTree.h"
#include "platform/NullSafe.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLookup.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleEffect.h"
#include "game/ObjectNames.h"

using pf::SceneObject;

namespace {

using pf::setShown;

/// A bought upgrade's percent chance against an integer draw 0..99 (no draw when not bought).
bool RollChance(bool purchased, float chance) {
    // The draw is a whole number, so a fractional chance rounds up: 7.5 beats the draws 0 to 7,
    // which is 8 percent. A chance of 0 fails even on a draw of 0.
    if (!purchased) return false;
    return chance > static_cast<float>(pf::Random::range(0, 100));
}

/// The bonus-second rolls draw a float 0..100 and succeed below the chance.
bool RollBelow(bool purchased, float chance) {
    // The float draw keeps fractions: a chance of 0.5 succeeds about once in 200, where RollChance
    // would make it one in 100.
    if (!purchased) return false;
    return pf::Random::range(0.0f, 100.0f) < chance;
}

void play(pf::ParticleEffect* p) {
    if (p) p->play();
}

pf::ParticleEffect* effectOf(SceneObject* o) { return o ? o->getComponent<pf::ParticleEffect>() : nullptr; }

/// A wait that ends the given seconds after t0 (stages are timed from the take).
pf::Wait until(float t0, float seconds) { return pf::Wait{t0 + seconds - pf::Time::time()}; }

}  // namespace

// A hitter without a BlastShare counts in full, so only reduced blasts need the component.
float ProjectileMechanics::BlastDamageShare(const SceneObject& hitter) {
    const auto* s = hitter.getComponent<BlastShare>();
    return s ? s->share : 1.0f;
}

// Only the children of the object's own kind are looked up. The pointers of the other kinds stay
// null, and a child that is not found does too, which is why later uses go through null-tolerant
// helpers or a check.
void ProjectileMechanics::onCreate() {
    pf::Scene& s = object().scene();
    spawnProjectileScript = pf::componentOrWarn<SpawnProjectiles>(s, object_names::kSpawnProjectiles);
    setRockScreenScript = pf::componentOrWarn<SetRockScreen>(s, object_names::kSetRockScreen);
    audioManager = pf::componentOrWarn<AudioManager>(s, object_names::kAudioManager);
    SceneObject& self = object();
    if (isBeamOfLight) {
        beamParticle_s = pf::childOrWarn(self, object_names::kLazerBlue);
        beamParticle_ph = pf::childOrWarn(self, object_names::kLazerRed);
        beam_s = effectOf(beamParticle_s);
        beam_ph = effectOf(beamParticle_ph);
        collider2d = self.getComponent<pf::Collider>();
    }
    if (isElectricity) {
        electricityChild = pf::childOrWarn(self, object_names::kElectricitySplash);
        colliderChild = pf::childOrWarn(self, object_names::kColliderSplash);
        electricityParticle = effectOf(electricityChild);
    }
    if (isPlazmaBall) {
        plazmaObject = pf::childOrWarn(self, object_names::kPlazmaBallParticle);
        plazmaParticle = effectOf(plazmaObject);
        rb = self.getComponent<pf::RigidBody>();
    }
    if (isDynamite) {
        dynamiteIcon = pf::childOrWarn(self, object_names::kDynamiteIcon);
        dynamiteParticleChild = pf::childOrWarn(self, object_names::kDynamiteParticle);
        dynamiteParticle = effectOf(dynamiteParticleChild);
        smallExplosion1Child = pf::childOrWarn(self, object_names::kSmallExplosion1);
        smallExplosion2Child = pf::childOrWarn(self, object_names::kSmallExplosion2);
        smallExplosion1 = effectOf(smallExplosion1Child);
        smallExplosion2 = effectOf(smallExplosion2Child);
        collider2d = self.getComponent<pf::Collider>();
    }
}

void ProjectileMechanics::onEnable() {
    // Left true from the last use, this would make ReturnToPool do nothing and the object would
    // not get back to its pool.
    returned_ = false;
    shrinking_ = false;
    if (isBeamOfLight) {
        setShown(beamParticle_s, false);
        setShown(beamParticle_ph, false);
        // The beam can't hit during its first 0.15 seconds; BeamStages switches the collider on.
        if (collider2d) collider2d->setEnabled(false);
        isBeam_ph = false;
        isBeam_s = false;
    } else if (isPlazmaBall) {
        isPlazmaOn = true;
        setShown(plazmaObject, true);
        play(plazmaParticle);
        startRoutine(MoveParticle());
    } else if (isElectricity) {
        object().setLocalRotation(static_cast<float>(pf::Random::range(0, -360)));
        play(electricityParticle);
    } else if (isDynamite) {
        setShown(smallExplosion1Child, false);
        setShown(smallExplosion2Child, false);
        setShown(dynamiteIcon, true);
        if (dynamiteParticleChild) {
            // An explosionSize of 1.0 gives a scale of 23. It is set anew at each take, so a size
            // bought between two takes shows at once.
            const float s = SkillTree::explosionSize * 23.0f;
            dynamiteParticleChild->setLocalScale({s, s, s});
            dynamiteParticleChild->setActive(false);
        }
    }
    startRoutine(SetBack());
}

void ProjectileMechanics::onDisable() {
    // However a beam or dynamite leaves the field, it leaves the live count.
    if (countedOnScreen) {
        // Cleared before the count goes down, so a second disabling can't subtract twice.
        countedOnScreen = false;
        if (isBeamOfLight) --SpawnProjectiles::totalBeamsOnScreen;
        if (isDynamite) --SpawnProjectiles::totalDynamitesOnScreen;
    }
    // Switching the object off stops its routines already.
    if (object().activeInHierarchy()) stopAllRoutines();
}

void ProjectileMechanics::onFrame() {
    if (isPlazmaBall && isPlazmaOn && !SetRockScreen::isInMiningSession) {
        // Makes the end-of-run shrink start once instead of on each following frame. The shrink
        // from PlazmaStages may still begin while this one runs; ReturnToPool and ScaleObject
        // settle that through returned_.
        isPlazmaOn = false;
        startRoutine(ScaleObject());
    }
}

void ProjectileMechanics::ReturnToPool() {
    // A plasma ball can be shrunk by two routines at once. Without this check the same object
    // could be handed to the pool twice.
    if (returned_) return;
    returned_ = true;
    ObjectPool* pool = ObjectPool::instance;
    SceneObject* self = &object();
    if (!pool) {
        self->setActive(false);
        return;
    }
    if (isBeamOfLight)
        pool->ReturnBeamOfLight(self);
    else if (isElectricity)
        pool->ReturnElectricitySplashFromPool(self);
    else if (isPlazmaBall)
        pool->ReturnPlazmaBallToPool(self);
    else if (isDynamite)
        pool->ReturnDynamiteFromPool(self);
    else
        self->setActive(false);
}

void ProjectileMechanics::ChainedExplosion(pf::Vec3 at) {
    // At a count of 34 one more is still added, making 35; at 35 the chain stops. Explosions and
    // beams can trigger each other, so this limit keeps the chain from growing freely.
    if (SpawnProjectiles::totalDynamitesOnScreen > kChainedExplosionLimit) return;
    ObjectPool* pool = ObjectPool::instance;
    if (!pool) return;
    ++SpawnProjectiles::totalDynamitesOnScreen;
    SceneObject* d = pool->GetDynamiteFromPool();
    if (!d) {
        --SpawnProjectiles::totalDynamitesOnScreen;
        return;
    }
    // Any tag other than "Dynamite" makes DynamiteStages skip the fuse. Setting it after the take
    // is early enough, as the tag is read 0.05 seconds in.
    d->setTag("OnlyExplosion");
    d->setWorldPosition(at);
    // Lets onDisable undo the increment above once the explosion leaves the field.
    if (auto* pm = d->getComponent<ProjectileMechanics>()) pm->countedOnScreen = true;
}

void ProjectileMechanics::SpawnOneRock() {
    // Picks 0 to 13 in the shared static, which stays changed even when there is no script to
    // spawn the rock.
    SetRockScreen::tileWaveNumber = pf::Random::range(0, 14);
    if (setRockScreenScript) setRockScreenScript->SpawnRockCount(1);
}

pf::Routine ProjectileMechanics::SetBack() {
    const float t0 = pf::Time::time();
    if (isBeamOfLight)
        co_await BeamStages(t0);
    else if (isElectricity)
        co_await SplashStages();
    else if (isPlazmaBall)
        co_await PlazmaStages();
    else if (isDynamite)
        co_await DynamiteStages(t0);
}

// Stages end at 0.05, 0.15 and 1.65 seconds after t0 rather than after one another, so a late
// frame does not add up: if the first wait ends at 0.07, the next lasts only 0.08.
pf::Routine ProjectileMechanics::BeamStages(float t0) {
    co_await until(t0, 0.05f);
    if (object().compareTag("Beam_S")) {
        setShown(beamParticle_s, true);
        play(beam_s);
        isBeam_s = true;
    } else {
        setShown(beamParticle_ph, true);
        play(beam_ph);
        isBeam_ph = true;
    }
    co_await until(t0, 0.15f);
    if (collider2d) collider2d->setEnabled(true);
    const pf::Vec3 at = object().worldPosition();
    if (RollChance(SkillTree::lightningBeamExplosion_purchased, SkillTree::lightningSpawnExplosionChance))
        ChainedExplosion(at);
    // The follow-up beam keeps the kind of this one: 2 is passed after isBeam_s and 4 after
    // isBeam_ph.
    if (RollChance(SkillTree::lightningBeamSpawnAnotherOneChance_purchased, SkillTree::triggerAnotherLighntingChance) &&
        spawnProjectileScript) {
        if (isBeam_s)
            spawnProjectileScript->SelectRandomActiveRock(2);
        else if (isBeam_ph)
            spawnProjectileScript->SelectRandomActiveRock(4);
    }
    if (RollBelow(SkillTree::lightningBeamAddTime_purchased, SkillTree::lightningAddTimeChance))
        SetRockScreen::currentTime -= 1.0f;
    if (RollChance(SkillTree::lightningBeamSpawnRock_purchased, SkillTree::lightningSpawnRockChance)) SpawnOneRock();
    if (RollChance(SkillTree::lightningSplashes_purchased, SkillTree::lightningSplashChance)) {
        if (ObjectPool* pool = ObjectPool::instance) {
            int placed = 0;
            // The bound is drawn again on each pass, from 3 to 5, so the counts are not equally
            // likely: 3 splashes come up in 3 of 9 cases, 4 in 4 of 9 and 5 in 2 of 9. A pass
            // counts even if the pool gives nothing, so the loop ends with an empty pool too.
            do {
                if (SceneObject* splash = pool->GetElectricitySplashFromPool()) splash->setWorldPosition({at.x, at.y, 1});
                ++placed;
            } while (placed < pf::Random::range(3, 6));
        }
    }
    co_await until(t0, 1.65f);
    ReturnToPool();
}

pf::Routine ProjectileMechanics::SplashStages() {
    co_await pf::Wait{1.0f};
    ReturnToPool();
}

pf::Routine ProjectileMechanics::PlazmaStages() {
    co_await pf::Wait{SkillTree::plazmaBallTimer};
    co_await ScaleObject();
}

pf::Routine ProjectileMechanics::MoveParticle() {
    co_await pf::Wait{0.2f};
    // Read only after the wait, because SpawnSmallBall sets the scale after taking the ball. The
    // 0.79 limit separates large from small: a ball of scale 1.0 spawns one of 0.5, which spawns
    // none itself.
    const float sx = object().localScale().x;
    if (SkillTree::plazmaBallSpawnSmallChance_purchased && sx > 0.79f) startRoutine(SpawnSmallBall());
    pf::Vec2 direction;
    float speed;
    if (sx > 0.79f) {
        const float x = pf::Random::range(-0.55f, 0.55f);
        const float y = pf::Random::range(-0.55f, 0.55f);
        // Large balls head for a random point within 0.55 of the world origin on each axis, so
        // they cross the middle wherever they start; small ones go any way. Normalizing below
        // makes the speed independent of the distance.
        direction = pf::Vec2{x, y} - object().worldPosition().xy();
        speed = 0.6f;
    } else {
        direction = pf::Random::insideUnitCircle();
        speed = 0.35f;
    }
    if (rb) rb->setVelocity(direction.normalized() * speed);
}

pf::Routine ProjectileMechanics::SpawnSmallBall() {
    // Has no exit of its own: it runs until the ball's routines are stopped. Each "continue" leads
    // back to the one-second wait, so a failed roll costs no extra work.
    for (;;) {
        co_await pf::Wait{1.0f};
        if (!(SkillTree::plazmaBallSpawnSmallBallChance > static_cast<float>(pf::Random::range(0, 100)))) continue;
        ObjectPool* pool = ObjectPool::instance;
        if (!pool) continue;
        const pf::Vec3 half = object().localScale() * 0.5f;
        const pf::Vec3 at = object().worldPosition();
        if (SceneObject* ball = pool->GetPlazmaBallFromPool()) {
            ball->setLocalScale(half);
            ball->setWorldPosition(at);
        }
    }
}

pf::Routine ProjectileMechanics::ScaleObject() {
    const pf::Vec3 start = object().localScale();
    float elapsed = 0;
    while (elapsed < 0.2f) {
        // Shrinks evenly from the scale at the start of the call: after 0.05 seconds the factor is
        // 0.75.
        object().setLocalScale(start * (1.0f - std::clamp(elapsed / 0.2f, 0.0f, 1.0f)));
        elapsed += pf::Time::deltaTime();
        co_await pf::NextFrame{};
    }
    if (returned_) co_return;  // the other shrink got there first
    // The last pass of the loop can leave a small remainder, so zero is set outright.
    object().setLocalScale({0, 0, 0});
    if (RollChance(SkillTree::plazmaBallExplosionChance_purchased, SkillTree::plazmaballExplosionChance))
        ChainedExplosion(object().worldPosition());
    ReturnToPool();
}

pf::Routine ProjectileMechanics::DynamiteStages(float t0) {
    co_await until(t0, 0.05f);
    // A "Dynamite" goes off 0.4 seconds after the take, a chained explosion already at 0.05 and
    // without showing the stick.
    if (object().compareTag("Dynamite"))
        co_await until(t0, 0.4f);  // a stuck stick burns its fuse first
    else
        setShown(dynamiteIcon, false);
    setShown(dynamiteIcon, false);
    setShown(dynamiteParticleChild, true);
    play(dynamiteParticle);
    if (audioManager) audioManager->Play("Dynamite");
    if (RollChance(SkillTree::dynamiteExplosionSpawnRock_purchased, SkillTree::chanceToSpawnRockFromExplosion))
        SpawnOneRock();
    if (RollBelow(SkillTree::dynamiteExplosionAddTimeChance_purchased, SkillTree::explosionAdd1SecondChance))
        SetRockScreen::currentTime -= 1.0f;
    // The inner draw gives 1 or 2, so both beam kinds are equally likely.
    if (RollChance(SkillTree::dynamiteExplosionSpawnLightning_purchased, SkillTree::explosionChanceToSpawnLightning) &&
        spawnProjectileScript)
        spawnProjectileScript->SelectRandomActiveRock(pf::Random::range(1, 3) == 2 ? 4 : 2);
    // The second blast comes 0.3 seconds after the first and delays the return by as much: a
    // "Dynamite" goes back at about 1.7 seconds instead of 1.4.
    if (RollChance(SkillTree::dynamiteSpawn2SmallChance_purchased, SkillTree::spawn2DynamiteChance)) {
        co_await pf::Wait{0.3f};
        setShown(smallExplosion1Child, true);
        setShown(smallExplosion2Child, true);
        play(smallExplosion1);
        play(smallExplosion2);
        if (audioManager) audioManager->Play("Dynamite");
    }
    co_await pf::Wait{1.0f};
    ReturnToPool();
}
