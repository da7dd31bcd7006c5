#pragma once
// Every pooled projectile: lightning beams, electricity splashes, plasma balls
// and dynamite. One kind flag is set on each template. Taken from the pool, a
// projectile runs its timed stages (effect, collider, chain rolls) and goes
// back to its pool. Rocks deal the damage by the tag of what touches them.
#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {
class SceneObject;
class ParticleEffect;
class RigidBody;
class Collider;
}  // namespace pf
class SpawnProjectiles;
class SetRockScreen;
class AudioManager;

/// Put on a blast's collider object: the share of the dynamite explosion's
/// damage that this blast deals (the second blast's two small explosions deal 33%).
class BlastShare : public pf::ComponentOf<BlastShare> {
public:
    float share = 1.0f;
};

class ProjectileMechanics : public pf::ComponentOf<ProjectileMechanics> {
public:
    /// The share of the explosion damage of a "Dynamite" hit from this object
    /// (1 for the big explosion, 0.33 for a small one). Rocks multiply by it.
    static float BlastDamageShare(const pf::SceneObject& hitter);
    static constexpr float kSmallExplosionShare = 0.33f;
    /// A chained explosion is added only while the dynamite count is at most this.
    static constexpr int kChainedExplosionLimit = 34;

    SpawnProjectiles* spawnProjectileScript = nullptr;
    SetRockScreen* setRockScreenScript = nullptr;
    bool isBeam_s = false;
    bool isBeam_ph = false;
    /// The kind, set on the template.
    bool isBeamOfLight = false;
    bool isElectricity = false;
    bool isPlazmaBall = false;
    bool isDynamite = false;

    pf::ParticleEffect* beam_s = nullptr;
    pf::ParticleEffect* beam_ph = nullptr;
    pf::ParticleEffect* electricityParticle = nullptr;
    pf::ParticleEffect* dynamiteParticle = nullptr;
    pf::SceneObject* beamParticle_s = nullptr;
    pf::SceneObject* beamParticle_ph = nullptr;
    pf::SceneObject* electricityChild = nullptr;
    pf::SceneObject* colliderChild = nullptr;
    pf::SceneObject* dynamiteIcon = nullptr;
    pf::SceneObject* dynamiteParticleChild = nullptr;
    pf::ParticleEffect* plazmaParticle = nullptr;
    pf::SceneObject* plazmaObject = nullptr;
    pf::RigidBody* rb = nullptr;
    pf::Collider* collider2d = nullptr;
    pf::SceneObject* smallExplosion1Child = nullptr;
    pf::SceneObject* smallExplosion2Child = nullptr;
    pf::ParticleEffect* smallExplosion1 = nullptr;
    pf::ParticleEffect* smallExplosion2 = nullptr;
    AudioManager* audioManager = nullptr;
    /// A live plasma ball that the end of the run has not yet shrunk.
    bool isPlazmaOn = false;
    /// This activation is counted in a live counter of SpawnProjectiles (set by
    /// whoever counted it); the projectile uncounts itself when it leaves.
    bool countedOnScreen = false;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    /// The plasma ball's end-of-run check.
    void onFrame() override;

private:
    pf::Routine SetBack();
    pf::Routine BeamStages(float t0);
    pf::Routine SplashStages();
    pf::Routine PlazmaStages();
    pf::Routine DynamiteStages(float t0);
    pf::Routine MoveParticle();
    pf::Routine SpawnSmallBall();
    pf::Routine ScaleObject();

    /// A dynamite tagged "OnlyExplosion" at the position, when the cap allows.
    void ChainedExplosion(pf::Vec3 at);
    void SpawnOneRock();
    void ReturnToPool();

    bool shrinking_ = false;
    bool returned_ = false;
};
