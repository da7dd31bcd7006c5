#pragma once
// Adds rocks to a running run on two timers: the tree's timed spawner (one rock
// every SkillTree.spawnXRockEveryXSecond seconds) and the ancient dice (one
// rock at its short interval, shortened by the artifact bonus). Outside a run
// the timers keep ticking but add nothing.
#include "game/state/SceneRefs.h"
#include "platform/Component.h"

class SetRockScreen;

/// The scene references of SpawnRocks, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define SPAWNROCKS_SCENE_REFS(X)                \
    /* The run controller, set in the scene. */ \
    X(setRockScreeScript, SetRockScreen*)

class SpawnRocks : public pf::ComponentOf<SpawnRocks> {
public:
    SPAWNROCKS_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)
#define GS_OWNER_SpawnRocks GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_SpawnRocks

    /// (Re)starts the tree spawner.
    void SpawnRockXSecond();
    /// (Re)starts the dice spawner; nothing unless the ancient dice is found.
    void SpawnRockDice();

    /// The dice interval now: diceTime x (1 - the artifact bonus).
    static float DiceInterval(float baseInterval);

private:
    pf::Routine SpawnRockWait();
    pf::Routine SpawnRock_Dice();
};
