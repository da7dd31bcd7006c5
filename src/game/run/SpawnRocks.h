#pragma once
// Adds rocks to a running run on two timers: the tree's timed spawner (one rock
// every SkillTree.spawnXRockEveryXSecond seconds) and the ancient dice (one
// rock at its short interval, shortened by the artifact bonus). Outside a run
// the timers keep ticking but add nothing.
#include "platform/Component.h"

class SetRockScreen;

class SpawnRocks : public pf::ComponentOf<SpawnRocks> {
public:
    /// The run controller, set in the scene.
    SetRockScreen* setRockScreeScript = nullptr;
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
