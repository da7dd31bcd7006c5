// The projectile templates (beams, splashes, plazma balls, dynamite) with their
// particles, the projectile spawner with the artifact marker's icons and the
// timed rock spawners.
#include <string>

#include "game/progression/ArtifactList.h"
#include "game/run/ProjectileMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/run/SpawnProjectiles.h"
#include "game/run/SpawnRocks.h"
#include "game/state/ObjectPool.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "game/ObjectNames.h"
#include "scene/run/RunParts.h"

namespace scene::runparts {

namespace {

// Builds the projectile templates and the objects that spawn projectiles and rocks. Each template
// is a root with ProjectileMechanics, one flag on it naming the kind, and children for the
// visuals; its colliders are triggers, on the root or on a child. A template is switched off once
// it is complete and then stored in its ObjectPool field. Names and tags are part of the contract
// with the game code, since many come from object_names. buildSpawners stands apart: it makes live
// objects and links them with the screen controller.
pf::ParticleEffect& burst(SceneObject& o, const char* art, int count, float lifetime, float speed, float size,
                          pf::Color from, pf::Color to, int order) {
    auto& p = o.addComponent<pf::ParticleEffect>();
    // The arguments are upper limits, and the lower ones are fractions of them: a speed of 4 gives
    // 2 to 4, a lifetime of 0.35 gives 0.245 to 0.35, a size of 0.6 gives 0.36 to 0.6. With a rate
    // of 0 the particles come from the burst alone, and enabling the object doesn't set it off.
    p.configure({.duration = 0.1f, .playOnEnable = false, .burst = count, .rate = 0, .speedMin = speed * 0.5f,
                 .speedMax = speed, .lifetimeMin = lifetime * 0.7f, .lifetimeMax = lifetime, .sizeMin = size * 0.6f,
                 .sizeMax = size, .startColor = from, .endColor = to, .sprites = {art}, .sortingOrder = order});
    return p;
}

pf::CircleCollider& trigger(SceneObject& o, float radius) {
    auto& c = o.addComponent<pf::CircleCollider>(radius);
    c.setTrigger(true);
    return c;
}

}  // namespace

void buildBeamTemplate(pf::Scene& s, ObjectPool& pool) {
    SceneObject& beam = s.createTemplate("BeamOfLight");
    trigger(beam, 0.3f);
    auto& pm = beam.addComponent<ProjectileMechanics>();
    pm.isBeamOfLight = true;
    struct Look {
        const char* name;
        pf::Color color;
    };
    // Both colours are built into every beam and start hidden, so a beam shows nothing until one
    // of the two children is switched on. The collider is on the root and works for either.
    for (Look look : {Look{object_names::kLazerBlue, {0.45f, 0.75f, 1, 1}}, Look{object_names::kLazerRed, {1, 0.4f, 0.35f, 1}}}) {
        SceneObject& child = spriteChild(s, look.name, &beam, "beam", order::kBeam, 0.12f, look.color);
        child.setLocalPosition({0, 0.15f, 0});
        // The end colour is the look's own with alpha 0, so the sparks fade out without changing
        // hue.
        burst(child, "particle/spark", 12, 0.35f, 4, 0.6f, look.color, {look.color.r, look.color.g, look.color.b, 0}, order::kBeamSparks);
        child.setActive(false);
    }
    beam.setActive(false);
    pool.beamOfLightTemplate = &beam;
}

void buildSplashTemplate(pf::Scene& s, ObjectPool& pool) {
    SceneObject& splash = s.createTemplate("ElectricitySplash");
    splash.setTag("LightningSplash");
    splash.addComponent<ProjectileMechanics>().isElectricity = true;
    SceneObject& spark = spriteChild(s, object_names::kElectricitySplash, &splash, "particle/spark", order::kSplash, 0.5f,
                                     {0.6f, 0.85f, 1, 1});
    burst(spark, "particle/spark", 8, 0.4f, 1.5f, 0.25f, {0.7f, 0.9f, 1, 1}, {0.7f, 0.9f, 1, 0}, order::kSplashSparks);
    // The collider has its own child beside the spark, so the spark's scale of 0.5 doesn't shrink
    // the radius of 0.3. ProjectileMechanics stays on the root, and root and child carry the same
    // tag.
    SceneObject& hit = s.create(object_names::kColliderSplash, &splash);
    hit.setTag("LightningSplash");
    trigger(hit, 0.3f);
    splash.setActive(false);
    pool.electricityTemplate = &splash;
}

void buildPlazmaBallTemplate(pf::Scene& s, ObjectPool& pool) {
    SceneObject& ball = s.createTemplate("PlazmaBall");
    ball.setTag("PlazmaBallCollider");
    trigger(ball, 1.2f);
    auto& body = ball.addComponent<pf::RigidBody>();
    // A kinematic body isn't moved by forces or collisions, so the ball's path comes only from
    // what code sets.
    body.setType(pf::BodyType::Kinematic);
    body.setGravityScale(0);
    ball.addComponent<ProjectileMechanics>().isPlazmaBall = true;
    SceneObject& glow = spriteChild(s, object_names::kPlazmaBallParticle, &ball, "plasmaBall", order::kPlazmaBall, 3.4f);
    auto& p = glow.addComponent<pf::ParticleEffect>();
    // These sparks loop at a steady rate, where burst() would give a single puff.
    p.configure({.looping = true, .rate = 14, .speedMin = 0.1f, .speedMax = 0.3f, .lifetimeMin = 0.3f,
                 .lifetimeMax = 0.5f, .sizeMin = 0.05f, .sizeMax = 0.12f, .startColor = {0.85f, 0.45f, 1, 1},
                 .endColor = {0.85f, 0.45f, 1, 0}, .sprites = {"particle/star"}, .sortingOrder = order::kPlazmaSparks});
    ball.setActive(false);
    pool.plazmaBallTemplate = &ball;
}

void buildDynamiteTemplate(pf::Scene& s, ObjectPool& pool) {
    SceneObject& dynamite = s.createTemplate("Dynamite");
    // The root has no collider: the dynamite can touch rocks only through its blast children,
    // which all start switched off.
    dynamite.addComponent<ProjectileMechanics>().isDynamite = true;
    spriteChild(s, object_names::kDynamiteIcon, &dynamite, "dynamite", order::kDynamite, 6);
    // The big blast: shown from the explosion on and scaled with the explosion
    // size, so its collider is what reaches the rocks.
    SceneObject& blast = s.create(object_names::kDynamiteParticle, &dynamite);
    blast.setTag("Dynamite");
    trigger(blast, 0.25f);
    spriteChild(s, "ExplosionFlash", &blast, "explosion", order::kExplosion, 0.25f);
    // Sizes and speeds are small because the blast object is scaled up when it is shown.
    burst(blast, "particle/spark", 18, 0.45f, 0.6f, 0.04f, {1, 0.75f, 0.3f, 1}, {0.6f, 0.2f, 0.1f, 0}, order::kExplosionSparks);
    blast.setActive(false);
    // The second blast: two small explosions beside the first, a third of its power each.
    for (int i = 1; i <= 2; ++i) {
        SceneObject& small = s.create(i == 1 ? object_names::kSmallExplosion1 : object_names::kSmallExplosion2, &dynamite);
        small.setTag("Dynamite");
        // The pair is mirrored about the dynamite. With the scale of 8 below, the radius of 0.25
        // becomes 2, so the circles end at x = -0.2 and x = 0.2 and don't overlap each other.
        small.setLocalPosition({i == 1 ? -2.2f : 2.2f, 1.2f, 0});
        small.setLocalScale({8, 8, 1});
        trigger(small, 0.25f);
        // The share sits on the small blast's own object, beside its collider; the big blast
        // carries none.
        small.addComponent<BlastShare>().share = ProjectileMechanics::kSmallExplosionShare;
        spriteChild(s, "SmallExplosionFlash", &small, "explosion", order::kExplosion, 0.2f);
        burst(small, "particle/spark", 10, 0.35f, 0.4f, 0.03f, {1, 0.8f, 0.35f, 1}, {0.6f, 0.2f, 0.1f, 0}, order::kExplosionSparks);
        small.setActive(false);
    }
    dynamite.setActive(false);
    pool.dynamiteTemplate = &dynamite;
}

void buildSpawners(pf::Scene& s, SetRockScreen* controller) {
    SceneObject& spawnerObject = s.create(object_names::kSpawnProjectiles);
    auto& spawner = spawnerObject.addComponent<SpawnProjectiles>();
    // The artifact marker: the run field may have made it already.
    SceneObject* marker = s.findAny(object_names::kAllArtifacts);
    // A marker that already exists is used as it is, with its sprite and active state untouched.
    // Only one made here is given a sprite and hidden.
    if (!marker) {
        marker = &s.create(object_names::kAllArtifacts);
        marker->addComponent<pf::SpriteRenderer>("artifact_marker").sortingOrder = order::kArtifactMarker;
        marker->setActive(false);
    }
    spawner.allArtifactsParent = marker;
    // The index ties an icon to its artifact: kArtifactStems and artifactIcons must keep the same
    // order and hold at least kArtifactCount entries.
    for (int i = 0; i < kArtifactCount; ++i) {
        SceneObject& icon = spriteChild(s, std::string(kArtifactStems[i]) + "_icon", marker, "artifact_marker", order::kArtifactIcon, 12);
        icon.setActive(false);
        spawner.artifactIcons[static_cast<std::size_t>(i)] = &icon;
    }
    auto& rocks = s.create("SpawnRocks").addComponent<SpawnRocks>();
    rocks.setRockScreeScript = controller;
    // The controller may be null; the spawners are then still built, but nothing points back to
    // them.
    if (controller) {
        controller->spawnProjectilesScript = &spawner;
        controller->spawnRocksScript = &rocks;
    }
}

}  // namespace scene::runparts
