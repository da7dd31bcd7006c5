/*
 * Runs two independent endless timers that each pick a tile wave number and ask the run controller
 * for one rock. Starting a timer again replaces its old routine, so the spawn rate never doubles.
 */
#include "game/run/SpawnRocks.h"

#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Random.h"

void SpawnRocks::SpawnRockXSecond() {
    stopRoutine(spawnRockCoroutine);
    spawnRockCoroutine = startRoutine(SpawnRockWait());
}

void SpawnRocks::SpawnRockDice() {
    if (!Artifacts::ancientDice_found) return;
    stopRoutine(ancientDiceRockSpawn);
    ancientDiceRockSpawn = startRoutine(SpawnRock_Dice());
}

// The bonuses are fractions and add up before they are applied: 0.2 and 0.1 turn a base of 10
// seconds into 7.
float SpawnRocks::DiceInterval(float baseInterval) {
    float bonus = 0;
    if (LevelMechanics::archaeologist_chosen) bonus += LevelMechanics::archeologistIncrease;
    if (Artifacts::rune_found) bonus += Artifacts::runeImproveAll;
    return baseInterval * (1.0f - bonus);
}

pf::Routine SpawnRocks::SpawnRockWait() {
    const float interval = SkillTree::spawnXRockEveryXSecond;  // read once per start
    for (;;) {
        co_await pf::Wait{interval};
        if (!SetRockScreen::isInMiningSession) continue;
        // Rows 0..12 only: the last row is never used by this timer.
        SetRockScreen::tileWaveNumber = pf::Random::range(0, 13);
        if (setRockScreeScript) setRockScreeScript->SpawnRockCount(1);
    }
}

pf::Routine SpawnRocks::SpawnRock_Dice() {
    const float base = Artifacts::diceTime;
    for (;;) {
        // Computed anew for each wait, so a bonus gained meanwhile shortens the next one; only the
        // base is fixed at the start.
        co_await pf::Wait{DiceInterval(base)};
        if (!SetRockScreen::isInMiningSession) continue;
        // Draws 0 to 13, one row more than the other timer.
        SetRockScreen::tileWaveNumber = pf::Random::range(0, 14);
        if (setRockScreeScript) setRockScreeScript->SpawnRockCount(1);
    }
}
