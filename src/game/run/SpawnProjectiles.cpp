/*
 * Puts pooled projectiles and the artifact marker on rocks drawn from a shared registry. Three
 * endless routines wait and check their conditions, then call SelectRandomActiveRock with a type
 * code; that call filters the registry down to active rocks, picks one and branches on the code.
 * Types 4 and 5 use the hit positions stored in RockMechanics, so those must be written before the
 * call. Beams and dynamites also raise an on-screen count and are marked as counted.
 */
#include "game/run/SpawnProjectiles.h"

#include <algorithm>

#include "game/Scripts/Audio/OverlappingSounds.h"
#include "game/progression/Artifacts.h"
#include "game/run/ProjectileMechanics.h"
#include "game/run/RockMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/run/rules/RockHits.h"
#include "game/state/AllStats.h"
#include "game/state/ObjectPool.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLookup.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "game/ObjectNames.h"

using pf::SceneObject;

namespace {

// The artifacts' spawned flags in artifact order.
#define ARTIFACT_SPAWNED_PTR(stem) &Artifacts::stem##_spawned,
// Pointers, not values: the table is filled once, while the flags change during play. Its order
// has to match artifactIcons, because CheckRockScale uses one index for both.
const std::array<bool*, SpawnProjectiles::kArtifactCount> kSpawnedFlags{ARTIFACT_STEMS(ARTIFACT_SPAWNED_PTR)};
#undef ARTIFACT_SPAWNED_PTR

}  // namespace

// AddRock is static, so the registry is not tied to one component. Without the clearing, the next
// scene would start with pointers to rocks of the old one.
SpawnProjectiles::~SpawnProjectiles() {
    rockArray.clear();
    totalBeamsOnScreen = totalDynamitesOnScreen = 0;
}

void SpawnProjectiles::onCreate() {
    // A reference that is already set is kept; the lookup only fills a missing one.
    if (!overlappingScript)
        overlappingScript = pf::componentOrWarn<OverlappingSounds>(object().scene(), object_names::kOverlappingSounds);
}

void SpawnProjectiles::AddRock(SceneObject* rock) {
    if (!rock) return;
    // The search keeps a rock that registers twice from being drawn twice as often. Inactive rocks
    // stay listed and are filtered out when one is picked.
    if (std::find(rockArray.begin(), rockArray.end(), rock) == rockArray.end()) rockArray.push_back(rock);
}

float SpawnProjectiles::TriggerMultiplier() {
    // The value is a percentage on top of the base chance: 50 gives 1.5, which turns a 4 percent
    // trigger chance into 6 percent.
    return SkillTree::allProjectileTriggerChance_purchased ? 1.0f + SkillTree::allProjcetileTriggerChance / 100.0f
                                                           : 1.0f;
}

void SpawnProjectiles::MarkCounted(SceneObject* projectile) {
    if (auto* pm = projectile->getComponent<ProjectileMechanics>()) pm->countedOnScreen = true;
}

// Both beam kinds come from the same pool, so scale and tag are set on every placement.
// ClassifyHit compares the tag exactly and the damage follows from it, so a new tag also needs a
// row in its table. The beam must not be null.
void SpawnProjectiles::PlaceBeam(SceneObject* beam, pf::Vec3 at, float scale, const char* tag) {
    beam->setLocalScale({scale, scale, scale});
    beam->setTag(tag);
    beam->setWorldPosition(at);
    ++AllStats::lightningStrikes;
    ++totalBeamsOnScreen;
    MarkCounted(beam);
}

void SpawnProjectiles::SelectRandomActiveRock(int projectileType) {
    activeRocks_.clear();
    for (SceneObject* rock : rockArray)
        if (rock && rock->activeSelf()) activeRocks_.push_back(rock);
    // Also keeps the draw below from indexing an empty list. Types 4 and 5 stop here too, although
    // they do not use the rock's position.
    if (activeRocks_.empty()) return;
    // The upper bound of the integer range is exclusive: three active rocks give index 0, 1 or 2.
    SceneObject* rock = activeRocks_[static_cast<std::size_t>(pf::Random::range(0, static_cast<int>(activeRocks_.size())))];
    ObjectPool* pool = ObjectPool::instance;
    const bool run = SetRockScreen::isInMiningSession;
    const pf::Vec3 rockPos = rock->worldPosition();
    auto beamSound = [this] {
        if (overlappingScript) overlappingScript->PlaySoundMaterialCollect(2, pf::Time::time());
    };

    switch (projectileType) {
        case 1: {
            if (!run || SetRockScreen::isInEnding || !pool) return;
            plazmaStartPos = rockPos.xy();
            SceneObject* ball = pool->GetPlazmaBallFromPool();
            if (!ball) return;
            const float size =
                pf::Random::range(0.8f * SkillTree::plazmaBallTotalSize, 0.9f * SkillTree::plazmaBallTotalSize);
            ball->setLocalScale({size, size, size});
            ball->setWorldPosition({plazmaStartPos.x, plazmaStartPos.y, 0});
            // The routine begins at scale 0 and grows the ball to the size set here.
            startRoutine(ScaleObject(ball, size));
            ++AllStats::plazmaBallsSpawned;
            return;
        }
        case 2: {
            if (!run || !pool) return;
            SceneObject* beam = pool->GetBeamOfLightFromPool();
            if (!beam) return;
            beamSound();
            PlaceBeam(beam, rockPos, SkillTree::lightningSize * 7.2f, "Beam_S");
            return;
        }
        case 3: {
            if (!run || !pool) return;
            SceneObject* pickaxe = pool->GetPickaxeFromPool();
            if (!pickaxe) return;
            // Draws 1 or 2. Both layers count as a pickaxe strike in ClassifyHit; the side also
            // decides whether the pickaxe starts left or right of the rock.
            const int side = pf::Random::range(1, 3);
            pickaxe->setLayer(side == 1 ? run::kPickaxeLayerLeft : run::kPickaxeLayerRight);
            const float x = side == 1 ? rockPos.x - 0.22f : rockPos.x + 0.22f;
            pickaxe->setWorldPosition({x, rockPos.y + 0.22f, 0});
            pickaxe->setLocalScale({1, 1, 0});
            return;
        }
        case 4:
        case 6: {
            if (!run || !pool) return;
            beamSound();
            SceneObject* beam = pool->GetBeamOfLightFromPool();
            if (!beam) return;
            // Type 4 strikes where the last beam hit was recorded, type 6 on the rock just drawn.
            const pf::Vec3 at = projectileType == 4 ? pf::Vec3{RockMechanics::beamHitPos.x, RockMechanics::beamHitPos.y, 0} : rockPos;
            PlaceBeam(beam, at, SkillTree::lightningSize * 6.0f, "Beam_PH");
            return;
        }
        case 5: {
            if (!run || !pool) return;
            SceneObject* dynamite = pool->GetDynamiteFromPool();
            if (!dynamite) return;
            dynamite->setTag("Dynamite");
            dynamite->setWorldPosition({RockMechanics::dynamiteHitPos.x, RockMechanics::dynamiteHitPos.y, 0});
            ++AllStats::dynamiteExplosions;
            ++totalDynamitesOnScreen;
            MarkCounted(dynamite);
            return;
        }
        case 7: {
            if (!allArtifactsParent) return;
            // There is one marker for all artifacts, so icons left from an earlier placement are
            // cleared first; CheckRockScale then switches on the right one.
            for (SceneObject* icon : artifactIcons)
                if (icon) icon->setActive(false);
            // The parent is set first because the scale and position that follow are relative to
            // the rock.
            allArtifactsParent->setParent(rock, false);
            allArtifactsParent->setLocalScale({0.02f, 0.02f, 0});
            allArtifactsParent->setLocalPosition({0, 0, 0});
            allArtifactsParent->setActive(true);
            startRoutine(CheckRockScale(rock));
            return;
        }
        default: return;
    }
}

// Linear growth over 0.2 seconds: a ball of size 0.8 has scale 0.2 after 0.05 seconds.
pf::Routine SpawnProjectiles::ScaleObject(SceneObject* ball, float size) {
    float elapsed = 0;
    while (elapsed < 0.2f) {
        const float v = size * std::clamp(elapsed / 0.2f, 0.0f, 1.0f);
        ball->setLocalScale({v, v, v});
        elapsed += pf::Time::deltaTime();
        co_await pf::NextFrame{};
    }
    // The loop ends on the first frame at or past 0.2 seconds without drawing it, so the exact
    // size is set here.
    ball->setLocalScale({size, size, size});
}

pf::Routine SpawnProjectiles::CheckRockScale(SceneObject* rock) {
    // Outside a run the icon waits for the rock to grow in.
    while (rock->localScale().x > 0.15f && !SetRockScreen::isInMiningSession) co_await pf::NextFrame{};
    // The first set flag wins and ends the search, so at most one icon is shown.
    for (std::size_t i = 0; i < kSpawnedFlags.size(); ++i) {
        if (!*kSpawnedFlags[i]) continue;
        if (artifactIcons[i]) artifactIcons[i]->setActive(true);
        break;
    }
}

pf::Routine SpawnProjectiles::PlazmaBallTimer() {
    for (;;) {
        co_await pf::Wait{1.0f};
        if (!SetRockScreen::isInMiningSession) continue;
        // The draw is 0 to 99 and the comparison is strict: a chance of 6 passes for 0 to 5, a
        // chance of 0 never passes.
        const int r = pf::Random::range(0, 100);
        if (TriggerMultiplier() * SkillTree::plazmaBallChance > static_cast<float>(r)) SelectRandomActiveRock(1);
    }
}

pf::Routine SpawnProjectiles::PickaxeTimer() {
    for (;;) {
        // The interval is read again on each pass, so a changed value applies from the next wait.
        co_await pf::Wait{SkillTree::spawnPickaxeEverySecond};
        if (SetRockScreen::isInMiningSession) SelectRandomActiveRock(3);
    }
}

pf::Routine SpawnProjectiles::LightningBeamTimer() {
    for (;;) {
        co_await pf::Wait{1.0f};
        const int r = pf::Random::range(0, 100);
        if (TriggerMultiplier() * SkillTree::lightningTriggerChanceS > static_cast<float>(r) &&
            (SetRockScreen::isInMiningSession || SetRockScreen::isInEnding))
            SelectRandomActiveRock(2);
    }
}

void SpawnProjectiles::SpawnPlazmaBalls() {
    // A second loop running beside the first would double the spawn rate.
    stopRoutine(plazmaTimer);
    plazmaTimer = startRoutine(PlazmaBallTimer());
}

void SpawnProjectiles::SpawnPickaxe() {
    stopRoutine(pickaxeTimer);
    pickaxeTimer = startRoutine(PickaxeTimer());
}

void SpawnProjectiles::SpawnLightningS() {
    stopRoutine(lightningTimer);
    lightningTimer = startRoutine(LightningBeamTimer());
}

// The timers do not resume by themselves; each needs its own start method called again.
void SpawnProjectiles::ResetSpanwProjeciles() { stopAllRoutines(); }
