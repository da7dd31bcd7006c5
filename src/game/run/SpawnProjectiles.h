#pragma once
// Places the projectiles that land on a random active rock or on the spot of
// the last pickaxe hit, keeps the registry of every rock and the live beam and
// dynamite counts, and runs the run's plasma, pickaxe and lightning timers.
//
// Projectile type codes of SelectRandomActiveRock:
//   1 plasma ball at a random active rock     5 dynamite at the last dynamite hit
//   2 lightning beam S at a random rock       6 lightning beam PH at a random rock
//   3 random-rock pickaxe                     7 the artifact marker on a random rock
//   4 lightning beam PH at the last beam hit
// Nothing is placed while no rock is active.
#include <array>
#include <vector>

#include "game/progression/ArtifactList.h"
#include "game/state/SceneRefs.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {
class SceneObject;
}
class OverlappingSounds;

/// The scene references of SpawnProjectiles, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define SPAWNPROJECTILES_SCENE_REFS(X)                                                                         \
    /* The artifact marker ("AllArtifacts") and its 14 icons in artifact order (horn, ancient device, bone, */ \
    /* meteorite ore, book, gold stack, gold ring, purple ring, ancient dice, cheese, wolf claw, axe, rune, */ \
    /* skull). */                                                                                              \
    X(allArtifactsParent, pf::SceneObject*)                                                                    \
    X(artifactIcons, std::array<pf::SceneObject*, kArtifactCount>)                                             \
    X(overlappingScript, OverlappingSounds*)

class SpawnProjectiles : public pf::ComponentOf<SpawnProjectiles> {
public:
    static constexpr int kArtifactCount = ::kArtifactCount;

#define GS_OWNER_SpawnProjectiles GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_SpawnProjectiles

    SPAWNPROJECTILES_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)

    /// Where the last plasma ball was placed.
    pf::Vec2 plazmaStartPos{};
    pf::RoutineHandle plazmaTimer;
    pf::RoutineHandle pickaxeTimer;
    pf::RoutineHandle lightningTimer;

    /// Registers a rock (once).
    static void AddRock(pf::SceneObject* rock);
    /// Places one projectile of the type (1..7); anything else does nothing.
    void SelectRandomActiveRock(int projectileType);
    /// Start (or restart) the plasma, pickaxe and lightning timers.
    void SpawnPlazmaBalls();
    void SpawnPickaxe();
    void SpawnLightningS();
    /// Stops every timer and pending grow-in or icon wait (the full progress reset).
    void ResetSpanwProjeciles();

    /// 1 + allProjcetileTriggerChance / 100 once its upgrade is bought, else 1.
    static float TriggerMultiplier();

    SpawnProjectiles() = default;
    SpawnProjectiles(const SpawnProjectiles&) = default;
    /// The registry points into the scene: it goes with it.
    ~SpawnProjectiles() override;

    void onCreate() override;

private:
    pf::Routine PlazmaBallTimer();
    pf::Routine PickaxeTimer();
    pf::Routine LightningBeamTimer();
    pf::Routine ScaleObject(pf::SceneObject* ball, float size);
    pf::Routine CheckRockScale(pf::SceneObject* rock);
    /// Counts a placed beam or dynamite on the projectile (so it uncounts itself when it leaves).
    static void MarkCounted(pf::SceneObject* projectile);
    void PlaceBeam(pf::SceneObject* beam, pf::Vec3 at, float scale, const char* tag);

    /// Reused list of the active rocks (not rebuilt from nothing on every call).
    std::vector<pf::SceneObject*> activeRocks_;
};
