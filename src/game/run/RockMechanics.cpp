/*
 * Carries a rock from being switched on to its pay-out. onEnable starts WaitBeforeSpawningRocks,
 * which runs SetRandomRocks and then ScaleRock; until that sets isRockSpawnedIn, DamageRock
 * ignores hits. Contacts pass through Hit, which turns their source into damage, and DamageRock
 * calls BreakSequence once when the hit points run out. The big rock skips the rolls and the pool,
 * using fixed hit points and three stage visuals. Many counters and chances are statics shared
 * with other systems, so breaking one rock can change later ones.
 */
#include "game/run/RockMechanics.h"

#include <algorithm>
#include <cmath>

#include "game/run/MineMaterialMechanics.h"
#include "game/run/ProjectileMechanics.h"
#include "game/run/SpawnProjectiles.h"
#include "game/Scripts/Audio/OverlappingSounds.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheEnding.h"
#include "game/progression/achievements/Achievements.h"
#include "game/run/SetRockScreen.h"
#include "game/state/AllStats.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/upgrades/SkillTree.h"
#include "game/state/MobileAndTesting.h"
#include "game/state/ObjectPool.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLookup.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "game/ObjectNames.h"

using pf::SceneObject;
using pf::Vec3;

namespace {

constexpr float kBigRockHp = 3500.0f;
// Applies to ore released by SpawnMaterialPopUp; chest loot calls PlacePopUp directly and is not
// held to it.
constexpr int kPopUpCap = 430;

// Copies the chances anew for each roll, so a raise from an artifact counts from the next rock on.
// Slots here are indexed by metal code, which starts at 1, while metals uses code - 1.
run::RockChances currentChances() {
    run::RockChances c;
    for (const MetalRow& m : metalSheet()) {
        const auto k = static_cast<std::size_t>(m.code());
        c.unlocked[k] = m.unlocked();
        c.chunk[k] = *m.chunkChance;
        c.full[k] = *m.fullChance;
    }
    return c;
}

/// What breaking the rock that carries an artifact does, per artifact.
struct ArtifactRow {
    bool* spawned;
    // For artifacts such as the horn, cheese and axe this flag itself turns the bonus on where it
    // is read.
    bool* found;
    // Changes stats in place, so calling it a second time would apply the bonus again.
    void (*effect)();
};
void noEffect() {}
// One increase serves both stats: strength rises by it and mine time falls by the same absolute
// amount.
void boneEffect() {
    SkillTree::improvedPickaxeStrength += Artifacts::bonePickaxeIncrease;
    SkillTree::reducePickaxeMineTime -= Artifacts::bonePickaxeIncrease;
}
// Scales the current chance, so it compounds with earlier raises: an increase of 0.1 turns a
// chance of 5 into 5.5.
void meteoriteEffect() {
    for (const MetalRow& m : metalSheet()) *m.fullChance *= 1.0f + Artifacts::meteoriteRockSpawnIncrease;
}
// The 0.05 is stored for code that reads runeImproveAll, such as onEnable; the small steps go
// straight into the stats, where a full-rock chance of 10 becomes 10.015.
void runeEffect() {
    Artifacts::runeImproveAll = 0.05f;
    SkillTree::reducePickaxeMineTime -= 0.001f;
    SkillTree::improvedPickaxeStrength += 0.001f;
    for (const MetalRow& m : metalSheet()) *m.fullChance *= 1.0015f;
}
void skullEffect() { SkillTree::totalRocksToSpawn += 10; }

constexpr ArtifactRow kArtifacts[] = {
    {&Artifacts::horn_spawned, &Artifacts::horn_found, noEffect},
    {&Artifacts::ancientDevice_spawned, &Artifacts::ancientDevice_found, noEffect},
    {&Artifacts::bone_spawned, &Artifacts::bone_found, boneEffect},
    {&Artifacts::meteorieOre_spawned, &Artifacts::meteorieOre_found, meteoriteEffect},
    {&Artifacts::book_spawned, &Artifacts::book_found, noEffect},
    {&Artifacts::goldStack_spawned, &Artifacts::goldStack_found, noEffect},
    {&Artifacts::goldRing_spawned, &Artifacts::goldRing_found, noEffect},
    {&Artifacts::purpleRing_spawned, &Artifacts::purpleRing_found, noEffect},
    {&Artifacts::ancientDice_spawned, &Artifacts::ancientDice_found, noEffect},
    {&Artifacts::cheese_spawned, &Artifacts::cheese_found, noEffect},
    {&Artifacts::wolfClaw_spawned, &Artifacts::wolfClaw_found, noEffect},
    {&Artifacts::axe_spawned, &Artifacts::axe_found, noEffect},
    {&Artifacts::rune_spawned, &Artifacts::rune_found, runeEffect},
    {&Artifacts::skull_spawned, &Artifacts::skull_found, skullEffect},
};
static_assert(std::size(kArtifacts) == kArtifactCount);
// A row written without an effect would hold a null pointer, and FindArtifactInRock calls the
// effect untested.
static_assert([] {
    for (const ArtifactRow& row : kArtifacts)
        if (!row.effect) return false;
    return true;
}(), "every artifact has its effect");

}  // namespace

// ============================ set-up ============================

void RockMechanics::onCreate() {
    // Later code tests each of these scripts for null, so a scene lacking one loses that feature
    // while rocks still break.
    const pf::Scene& s = object().scene();
    screenShakeScript = pf::componentOrWarn<ScreenShake>(s, object_names::kScreenShake);
    setRockScreenScript = pf::componentOrWarn<SetRockScreen>(s, object_names::kSetRockScreen);
    spawnProjectilesScript = pf::componentOrWarn<SpawnProjectiles>(s, object_names::kSpawnProjectiles);
    // Every rock, pooled or the big one, is known to the projectile spawner.
    SpawnProjectiles::AddRock(&object());
    originalArtifactParent = pf::findOrWarn(s, object_names::kOriginalArtifactParent);
    artifactsScript = pf::componentOrWarn<Artifacts>(s, object_names::kArtifacts);
    overlappingScript = pf::componentOrWarn<OverlappingSounds>(s, object_names::kOverlappingSounds);
    goldScript = pf::componentOrWarn<GoldAndOreMechanics>(s, object_names::kGoldAndOreMechanics);
    levelScript = pf::componentOrWarn<LevelMechanics>(s, object_names::kLevelMechanics);
    // The big rock uses the body and stage visuals set in the scene; its Visual fields stay empty.
    if (isBigRock) return;
    rockRigidbody = object().getComponent<pf::RigidBody>();
    auto find = [this](std::string_view name) {
        // A missing child leaves both pointers null, which Show and SetZPos accept.
        Visual v;
        v.object = pf::childOrWarn(object(), name);
        if (v.object) v.sprite = v.object->getComponent<pf::SpriteRenderer>();
        return v;
    };
    rock1 = find(run::kPlainBody);
    rock1Broken = find(run::kPlainBroken);
    chest = find(run::kChestBody);
    chestOpen = find(run::kChestOpen);
    goldenChest = find(run::kGoldenChestBody);
    goldenChestOpen = find(run::kGoldenChestOpen);
    // metals follows the order of metalSheet, so index i holds the metal with code i + 1, as
    // SetRandomRocks expects.
    for (std::size_t i = 0; i < metals.size(); ++i) {
        const MetalRow& m = metalSheet()[i];
        metals[i].full = find(m.fullBody);
        metals[i].chunk = find(m.chunkBody);
        metals[i].broken = find(m.brokenBody);
    }
}

void RockMechanics::Show(const Visual& v, bool shown) {
    if (v.object) v.object->setActive(shown);
}

void RockMechanics::FreezeBody() {
    if (rockRigidbody) rockRigidbody->freeze(pf::Freeze::All);
}

void RockMechanics::SetAllOff() {
    for (const Visual* v : {&chest, &chestOpen, &goldenChest, &goldenChestOpen, &rock1, &rock1Broken}) Show(*v, false);
    for (const MetalVisuals& m : metals) {
        Show(m.full, false);
        Show(m.chunk, false);
        Show(m.broken, false);
    }
}

void RockMechanics::onEnable() {
    // Counted while still hidden, so a rock belongs to the field before it has grown;
    // BreakSequence takes it off again.
    ++SetRockScreen::totalRocksOnScreen;
    if (isBigRock) {
        if (bigRockFull) bigRockFull->setActive(true);
        if (bigRockBroken1) bigRockBroken1->setActive(false);
        if (bigRockBroken2) bigRockBroken2->setActive(false);
    }
    // A reused rock is still frozen from its last life and must be freed, or overlapping rocks
    // could not push it.
    if (rockRigidbody) rockRigidbody->setConstraints(pf::Freeze::None);
    // Flags survive from the last life. A leftover isRockBroken would keep the rock from breaking,
    // and a leftover isRockSpawnedIn would let it take hits before it has grown.
    spawnChest = spawnGoldenChest = isMinedWithHammer = isRockSpawnedIn = isRockBroken = false;
    if (!isBigRock) {
        object().setLocalScale({2.6f, 2.6f, 0.0f});
        SetAllOff();
    }
    // The bonuses are summed before use: an archaeologist increase of 0.2 and a rune bonus of 0.05
    // give 0.25.
    float bonus = 0.0f;
    if (LevelMechanics::archaeologist_chosen) bonus += LevelMechanics::archeologistIncrease;
    if (Artifacts::rune_found) bonus += Artifacts::runeImproveAll;
    rockHp = run::RockStartHitPoints({LevelMechanics::talentLevel, LevelMechanics::talentLevelHpIncrease,
                                      Artifacts::horn_found, Artifacts::hornRockDecrease, bonus});
    halfRockHp = rockHp / 2.0f;
    if (!isBigRock) {
        startRoutine(WaitBeforeSpawningRocks());
        return;
    }
    FreezeBody();
    isRockSpawnedIn = true;
    originalScale = object().localScale();
    // Replaces the value computed above, so talents and artifacts do not alter the big rock.
    rockHp = kBigRockHp;
    xScaleTo = originalScale.x / 1.06f;
    yScaleTo = originalScale.y / 0.99f;
    bigRock2ThirdHP = 2333.3333f;
    bigRock3ThirdHP = 1166.6666f;
}

pf::Routine RockMechanics::WaitBeforeSpawningRocks() {
    // The body can move only during this wait. With the 0.18 s of growth in ScaleRock, a rock
    // ignores hits for about 0.4 s.
    co_await pf::Wait{0.22f};
    SetRandomRocks();
    FreezeBody();
    startRoutine(ScaleRock(pf::Random::range(2.1f, 2.7f)));
}

void RockMechanics::SetRandomRocks() {
    hitByFire = false;
    kind = run::RollRockKind(currentChances());
    isChunk = kind.isChunk;
    isFull = kind.isFull;
    // Plain and chunk rocks share this body, a chunk being an overlay on top of it; only a full
    // rock swaps both visuals.
    currentActive = rock1;
    currentBroken = rock1Broken;
    currentChunkSprite = nullptr;
    if (kind.material != Metal::None) {
        // Codes start at 1 and the array at 0, so code 3 uses metals[2].
        const std::size_t m = static_cast<std::size_t>(MaterialCode(kind.material) - 1);
        const MetalRow& row = metal(kind.material);
        if (kind.isChunk) {
            ++*row.chunksMined;
            Show(metals[m].chunk, true);
            currentChunkSprite = metals[m].chunk.sprite;
        } else {
            ++*row.fullsMined;
            currentActive = metals[m].full;
            currentBroken = metals[m].broken;
        }
    }

    // Rolled after the kind, which is kept when a chest wins: cheese and golden touch strikes on a
    // chest still pay the rolled metal.
    const run::ChestRoll chests = run::RollChests({LevelMechanics::chests_chosen, LevelMechanics::rockSpawnChance,
                                                   LevelMechanics::goldenChests_chosen,
                                                   SetRockScreen::spawnedGoldenChest, SetRockScreen::doSpawnGoldenChest,
                                                   SkillTree::totalRocksToSpawn});
    if (chests.chest) {
        // Also removes the chunk overlay that may have been shown above.
        SetAllOff();
        spawnChest = true;
    }
    if (chests.goldenChest) {
        SetAllOff();
        spawnGoldenChest = true;
        // Passed to RollChests for the rocks that follow.
        SetRockScreen::spawnedGoldenChest = true;
    }

    if (spawnChest) {
        Show(chest, true);
        startRoutine(SetZPos(chest.sprite, false));
        startRoutine(SetZPos(chestOpen.sprite, false));
    } else if (spawnGoldenChest) {
        Show(goldenChest, true);
        startRoutine(SetZPos(goldenChest.sprite, false));
        startRoutine(SetZPos(goldenChestOpen.sprite, false));
    } else {
        if (isChunk) startRoutine(SetZPos(currentChunkSprite, true));
        Show(currentActive, true);
        startRoutine(SetZPos(currentActive.sprite, false));
        Show(currentBroken, false);
        startRoutine(SetZPos(currentBroken.sprite, false));
    }
}

pf::Routine RockMechanics::SetZPos(pf::SpriteRenderer* rendererObject, bool isChunks) {
    // By the end of this wait the body has been frozen, so y has settled.
    co_await pf::Wait{0.04f};
    if (!rendererObject) co_return;
    // Lower rocks get a higher order and are drawn in front: y = -120.7 truncates to -120 and
    // gives 120, with a chunk overlay at 121.
    const int order = -static_cast<int>(std::trunc(object().localPosition().y));
    rendererObject->sortingOrder = isChunks ? 1 + order : order;
}

pf::Routine RockMechanics::ScaleRock(float scaleToSize) {
    const Vec3 target{scaleToSize, scaleToSize, scaleToSize};
    float elapsed = 0.0f;
    while (elapsed < 0.18f) {
        // Time is added after the scale is set, so growth starts at exactly zero.
        object().setLocalScale(pf::Vec3::lerp({}, target, std::clamp(elapsed / 0.18f, 0.0f, 1.0f)));
        elapsed += pf::Time::deltaTime();
        co_await pf::NextFrame{};
    }
    // The last frame of the loop stops short of the target; this closes the gap.
    object().setLocalScale(target);
    isRockSpawnedIn = true;
    originalScale = target;
    // Narrower and taller: a size of 2.3 squeezes to 2.0 wide and about 2.71 high.
    xScaleTo = target.x / 1.15f;
    yScaleTo = target.y / 0.85f;
}

pf::Routine RockMechanics::Squash(float half) {
    // Both ends come from stored scales, not the current one, so a squash cut short by the next
    // hit cannot make the rock drift in size.
    const Vec3 squeezed{xScaleTo, yScaleTo, originalScale.z};
    float elapsed = 0.0f;
    while (elapsed < half) {
        elapsed += pf::Time::deltaTime();
        object().setLocalScale(pf::Vec3::lerp(originalScale, squeezed, std::clamp(elapsed / half, 0.0f, 1.0f)));
        co_await pf::NextFrame{};
    }
    object().setLocalScale(squeezed);
    elapsed = 0.0f;
    while (elapsed < half) {
        elapsed += pf::Time::deltaTime();
        object().setLocalScale(pf::Vec3::lerp(squeezed, originalScale, std::clamp(elapsed / half, 0.0f, 1.0f)));
        co_await pf::NextFrame{};
    }
    object().setLocalScale(originalScale);
}

pf::Routine RockMechanics::ScaleXY() {
    co_await Squash(duration / 2.0f);
    rockScaleCoroutine = {};
}

pf::Routine RockMechanics::ScaleXYBIGROCK() {
    // At the default duration of 0.2 each half takes about 0.143 s, so the big rock's squash lasts
    // about 0.286 s, longer than duration.
    co_await Squash(duration / 1.4f);
    rockScaleCoroutineBIG = {};
}

// ============================ hits ============================

void RockMechanics::onContactEnter(pf::Collider& other) {
    Hit(run::ClassifyHit(other.object().layer(), other.object().tag()), other);
}

void RockMechanics::Hit(run::HitSource source, const pf::Collider& other) {
    const float p = TheAnvil::currentMinePower;
    switch (source) {
        case run::HitSource::None: return;
        case run::HitSource::PickaxeStrike: PickaxeStrike(other.object().worldPosition().xy()); return;
        case run::HitSource::Hammer:
            // Only the first hammer contact of a rock counts.
            if (isMinedWithHammer) return;
            isMinedWithHammer = true;
            ++LevelMechanics::rocksMinedByHammer;
            // The big rock uses up its hammer contact and raises the counter, but takes no damage
            // from it.
            if (!isBigRock) DamageRock(p * 100000.0f);
            return;
        case run::HitSource::Fire:
            // Set before the damage, because BreakSequence may run inside DamageRock and pays on
            // this flag even outside a run.
            hitByFire = true;
            if (!isBigRock) DamageRock(p * 10000.0f);
            return;
        default: break;
    }
    float damage = run::ProjectileDamage(
        source, p, {SkillTree::lightningDamage, SkillTree::plazmaBallTotalDamage, SkillTree::explosionDamagage});
    // The source is tested first, so the roll is made only for sources that may double.
    if (run::HasProjectileDoubleRoll(source) &&
        run::RollProjectileDouble(SkillTree::allProjectileDoubleDamageChance_purchased,
                                  SkillTree::allProjectileDoubleDamageIncrease))
        damage *= 2.0f;
    // The second blast's small explosions deal their share of the big one.
    if (source == run::HitSource::Dynamite) damage *= ProjectileMechanics::BlastDamageShare(other.object());
    DamageRock(damage);
    // Comes after the damage, so it can happen even if this hit broke the rock. Whole-number rolls
    // run from 0 to 99: a chance of 5 wins on 0 to 4, and a chance of 0 never wins.
    if (source == run::HitSource::PlazmaBall && SkillTree::plazmaBallSpawnPickaxeChance_purchased &&
        SkillTree::plazmaBallChanceToSpawnPickaxe > static_cast<float>(pf::Random::range(0, 100)) &&
        spawnProjectilesScript)
        spawnProjectilesScript->SelectRandomActiveRock(3);
}

void RockMechanics::PickaxeStrike(pf::Vec2 at) {
    // The extras are rolled before the damage at the end, because DamageRock may send the rock
    // back to the pool while the pop-ups still need its position and kind.
    ++AllStats::pickaxeHits;
    if (overlappingScript) overlappingScript->PlaySound(spawnChest || spawnGoldenChest ? 3 : 1, pf::Time::time());
    if (spawnProjectilesScript) {
        auto roll = [] { return static_cast<float>(pf::Random::range(0, 100)); };
        // Scales the beam and dynamite chances but not the random-rock one: 10 with a multiplier
        // of 1.5 becomes 15, won by rolls 0 to 14.
        const float m = SpawnProjectiles::TriggerMultiplier();
        if ((SkillTree::chanceToMineRandomRock_1_purchased || SkillTree::chanceToMineRandomRock_2_purchased ||
             SkillTree::chanceToMineRandomRock_3_purchased || SkillTree::chanceToMineRandomRock_4_purchased) &&
            SkillTree::chanceToMineRandomRock > roll())
            spawnProjectilesScript->SelectRandomActiveRock(3);
        if ((SkillTree::lightningBeamChancePH_1_purchased || SkillTree::lightningBeamChancePH_2_purchased) &&
            m * SkillTree::lightningTriggerChancePH > roll() && SpawnProjectiles::totalBeamsOnScreen <= 16) {
            // Stored before the call, so the position is in place for whatever it starts.
            beamHitPos = at;
            spawnProjectilesScript->SelectRandomActiveRock(4);
        }
        if ((SkillTree::dynamiteChance_1_purchased || SkillTree::dynamiteChance_2_purchased) &&
            m * SkillTree::dynamiteStickChance > roll() && SpawnProjectiles::totalDynamitesOnScreen < 20) {
            dynamiteHitPos = at;
            spawnProjectilesScript->SelectRandomActiveRock(5);
        }
    }
    const bool inRun = SetRockScreen::isInMiningSession;
    // The bonuses scale the chance instead of adding points to it: a chance of 2 with bonuses of
    // 0.25 and 0.05 becomes 2.6.
    if (Artifacts::cheese_found &&
        pf::Random::range(0.0f, 100.0f) <
            Artifacts::cheeseChance * (1.0f + LevelMechanics::archeologistIncrease + Artifacts::runeImproveAll) &&
        inRun && !isBigRock)
        SpawnMaterialPopUp(1);
    // Independent of the cheese roll, so one strike can earn both units.
    if (LevelMechanics::goldenTouch_chosen && SetRockScreen::isGoldenHand &&
        pf::Random::range(0, 100) < LevelMechanics::midasTouchSpawnChance && !isBigRock && inRun)
        SpawnMaterialPopUp(1);

    const run::StrikeDamage strike = run::RollStrikeDamage(
        {TheAnvil::currentMinePower, TheAnvil::current2XPowerChance, SkillTree::doubleDamageChance,
         SkillTree::instaMineChance, Artifacts::axe_found, Artifacts::runeImproveAll,
         LevelMechanics::archeologistIncrease, isBigRock});
    if (strike.doubled) ++AllStats::doublePickaxePowerHits;
    if (strike.instaMine) ++AllStats::instaMinePickaxeHits;
    // The extras above happen whether or not the strike deals damage.
    if (strike.applies) DamageRock(strike.damage);
}

void RockMechanics::DamageRock(float damage) {
    // Hits taken before the rock has grown are lost, not saved up.
    if (!isRockSpawnedIn) return;
    rockHp -= damage;
    if (isBigRock) {
        // The lowest stage is tested first because its hit points also meet the two-thirds test.
        // One heavy hit can skip the middle stage, so both earlier visuals are hidden here.
        if (rockHp <= bigRock3ThirdHP) {
            if (bigRockFull) bigRockFull->setActive(false);
            if (bigRockBroken1) bigRockBroken1->setActive(false);
            if (bigRockBroken2) bigRockBroken2->setActive(true);
        } else if (rockHp <= bigRock2ThirdHP) {
            if (bigRockFull) bigRockFull->setActive(false);
            if (bigRockBroken1) bigRockBroken1->setActive(true);
        }
    } else if (rockHp <= halfRockHp) {
        // With 10 hit points and 4 damage a hit, 6 left changes nothing, 2 left swaps the body,
        // and the third hit breaks the rock.
        Show(currentActive, false);
        // A chest has replaced the rock's visuals, and the broken body would appear over it.
        if (!spawnChest && !spawnGoldenChest) Show(currentBroken, true);
    }
    if (rockHp > 0.0f) {
        // A hit on a switched-off rock keeps its damage but starts no squash.
        if (!object().activeInHierarchy()) return;
        if (isBigRock) {
            // Two squashes running together would both write the scale, so the old one is stopped
            // first.
            stopRoutine(rockScaleCoroutineBIG);
            rockScaleCoroutineBIG = startRoutine(ScaleXYBIGROCK());
        } else {
            stopRoutine(rockScaleCoroutine);
            rockScaleCoroutine = startRoutine(ScaleXY());
        }
        return;
    }
    // Contacts can still arrive at zero hit points; the flag limits counters, pay-out and pool
    // return to one per life.
    if (!isRockBroken) BreakSequence();
}

// ============================ breaking ============================

void RockMechanics::BreakSequence() {
    Achievements::checkAch = true;
    isRockBroken = true;
    ++AllStats::totalRockMined;
    // Lowered before the SpawnRock calls below, whose new rock raises it again in its own
    // onEnable.
    --SetRockScreen::totalRocksOnScreen;
    if (overlappingScript) overlappingScript->PlaySoundRockBreaking(1, pf::Time::time());
    // Done on every path before the rock is put away, or the marker would leave the field as its
    // child.
    FindArtifactInRock();
    if (!isBigRock) {
        if (SkillTree::chanceAdd1SecondEveryRockMined_purchased &&
            pf::Random::range(0.0f, 100.0f) < SkillTree::chanceToAdd1SecEveryRockMined)
            SetRockScreen::currentTime -= 1.0f;
        if (SkillTree::spawnRockEveryXrock_1_purchased || SkillTree::spawnRockEveryXrock_2_purchased ||
            SkillTree::spawnRockEveryXrock_3_purchased) {
            // One counter serves all rocks: with spawnRockEveryXRock at 10, the tenth broken rock
            // resets it and spawns another.
            ++SkillTree::rocksMinedBeforeSpawn;
            if (SkillTree::spawnRockEveryXRock <= static_cast<float>(SkillTree::rocksMinedBeforeSpawn)) {
                SkillTree::rocksMinedBeforeSpawn = 0;
                SpawnRock();
            }
        }
        // A separate roll, so one break can add two rocks.
        if (SkillTree::chanceToSpawnRockWhenMined > static_cast<float>(pf::Random::range(0, 100))) SpawnRock();
    }
    FreezeBody();
    if (spawnChest || spawnGoldenChest) {
        // A chest pays its own loot and returns to the pool there; going on would pay again and
        // return the rock twice.
        OpenChestAndSpawnLoot();
        return;
    }
    RockBreakParticle();
    if (isBigRock) {
        // The big rock is switched off instead of being handed to the pool.
        object().setActive(false);
        return;
    }
    if (screenShakeScript) screenShakeScript->ShakeTheScreen();
    if (levelScript) levelScript->GiveXP();
    // Outside a run only a rock touched by fire still pays.
    if (SetRockScreen::isInMiningSession || hitByFire) {
        const int units = isChunk ? SkillTree::materialsFromChunkRocks : isFull ? SkillTree::materialsFromFullRocks : 1;
        SpawnMaterialPopUp(units);
    }
    // Comes last because the pop-ups take their position from this rock.
    if (ObjectPool::instance) ObjectPool::instance->ReturnRockFromPool(&object());
}

void RockMechanics::FindArtifactInRock() {
    // Spares the child search for rocks broken while no artifact is out.
    if (!Artifacts::oneArtifactSpawned) return;
    SceneObject* marker = object().findChild(object_names::kAllArtifacts);
    if (!marker) return;
    marker->setParent(originalArtifactParent, true);
    Artifacts::minedRockWithArtifact = true;
    Artifacts::oneArtifactMined = true;
    for (const ArtifactRow& a : kArtifacts) {
        if (!*a.spawned) continue;
        *a.found = true;
        a.effect();
    }
    if (artifactsScript)
        artifactsScript->CheckFoundArtifacts();
    else
        Artifacts::artifactsFound = Artifacts::CountFound();
}

void RockMechanics::PlacePopUp(float scaleCode, bool drawMaterial) {
    SceneObject* popUp = ObjectPool::instance ? ObjectPool::instance->GetTextFromPool() : nullptr;
    if (!popUp) return;
    // The upper bound is exclusive: with three metals unlocked the draw is 1, 2 or 3.
    if (drawMaterial) scaleCode = run::PopUpScaleOf(pf::Random::range(1, SkillTree::totalMaterialRocksSpawning + 1));
    // The scale stands for the metal, so it must come from PopUpScaleOf and not be adjusted for
    // looks.
    popUp->setLocalScale({scaleCode, scaleCode, 0.0f});
    const Vec3 at = object().worldPosition();
    const float dx = pf::Random::range(-0.5f, 0.5f);
    const float dy = pf::Random::range(0.4f, 0.6f);
    popUp->setWorldPosition({at.x + dx, at.y + dy, 0.0f});
}

void RockMechanics::SpawnMaterialPopUp(int count) {
    const float scale = run::PopUpScaleOf(kind.payMaterial());
    // The number on screen is read again for each unit, so one pay-out can be partly flying and
    // partly credited.
    for (int i = 0; i < count; ++i) {
        // Past the cap the ore is credited at once instead of flying.
        if (MineMaterialMechanics::totalTextsOnScreen < kPopUpCap)
            PlacePopUp(scale, false);
        else if (goldScript)
            goldScript->GiveMaterialOre(kind.payMaterial(), 1);
    }
}

void RockMechanics::OpenChestAndSpawnLoot() {
    RockBreakParticle();
    int units = 0;
    // When both chest flags are set, the golden amount is paid and both counters rise.
    if (spawnGoldenChest) {
        units = LevelMechanics::totalGoldenChestMaterials;
        ++AllStats::goldenChestsOpened;
        if (spawnChest) ++AllStats::chestsOpened;
    } else {
        units = LevelMechanics::totalChestMaterials;
        ++AllStats::chestsOpened;
    }
    // Chest loot is any of the unlocked metals (codes 1..totalMaterialRocksSpawning).
    for (int i = 0; i < units; ++i) PlacePopUp(0.0f, true);
    if (ObjectPool::instance) ObjectPool::instance->ReturnRockFromPool(&object());
}

void RockMechanics::RockBreakParticle() {
    SceneObject* particle = ObjectPool::instance ? ObjectPool::instance->GetRockParticleFromPool() : nullptr;
    if (particle) {
        const Vec3 at = object().worldPosition();
        particle->setWorldPosition(at);
        const float s = isBigRock ? 10.0f : 2.6f;
        particle->setLocalScale({s, s, 0.0f});
    }
    // Kept outside the particle test, so the ending learns of the break even when the pool gave no
    // particle.
    if (isBigRock) TheEnding::bigRockBroken = true;
}

void RockMechanics::SpawnRock() {
    if (!SetRockScreen::isInMiningSession || !setRockScreenScript) return;
    // Must be set before the call, which places the rock under this row; the draw gives 0 to 13,
    // matching the 14 tile rows.
    SetRockScreen::tileWaveNumber = pf::Random::range(0, 14);
    setRockScreenScript->SpawnRockCount(1);
}
