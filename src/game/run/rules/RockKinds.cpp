/*
 * Random draws pick a rock's metal and chest flags, while plain arithmetic gives its hit points.
 * The kind and chest rolls take separate inputs and return fresh values, so the caller combines
 * them and records that a golden chest came.
 */
#include "game/run/rules/RockKinds.h"

#include "platform/SceneObject.h"
#include "platform/Random.h"

namespace run {

float PopUpScaleOf(int material) {
    const MetalRow* row = metalByCode(material);
    return (row ? *row : metal(Metal::Gold)).popUpScale;
}

RockKind RollRockKind(const RockChances& c) {
    RockKind kind;
    bool chosen = false;
    float range = 100.0f;
    constexpr int gold = MaterialCode(Metal::Gold);
    for (int m = kMetalCount; m > gold; --m) {
        if (!c.unlocked[static_cast<std::size_t>(m)]) continue;
        const float chunk = c.chunk[static_cast<std::size_t>(m)];
        const float full = c.full[static_cast<std::size_t>(m)];
        float draw = pf::Random::range(0.0f, range);
        if (!chosen && draw < chunk) {
            kind = {MetalOfCode(m), true, false};
            chosen = true;
        }
        // Shrinking the range keeps each chance a percentage of all rocks: with chunk 5 and full
        // 3, the full draw hits 3 of the remaining 95, which is 3% overall.
        range -= chunk;
        draw = pf::Random::range(0.0f, range);
        if (!chosen && draw < full) {
            kind = {MetalOfCode(m), false, true};
            chosen = true;
        }
        range -= full;
    }
    if (!chosen) {
        const float chunk = c.chunk[gold];
        if (pf::Random::range(0.0f, range) < chunk)
            kind = {Metal::Gold, true, false};
        else if (pf::Random::range(0.0f, range - chunk) < c.full[gold])
            kind = {Metal::Gold, false, true};
    }
    return kind;
}

// For 20 rocks half is 10, so the threshold is 10.
float GoldenChestThreshold(int totalRocksToSpawn) {
    int half = totalRocksToSpawn / 2;
    if (half < 1) half = 1;
    return 100.0f / static_cast<float>(half);
}

ChestRoll RollChests(const ChestInputs& in) {
    ChestRoll roll;
    // A closed flag short-circuits its draw, so the flags change how many random numbers are used.
    if (in.chestsChosen && pf::Random::range(0.0f, 100.0f) < in.rockSpawnChance) roll.chest = true;
    if (in.goldenChestsChosen && !in.spawnedGoldenChest && in.doSpawnGoldenChest &&
        pf::Random::range(0.0f, 95.0f) < GoldenChestThreshold(in.totalRocksToSpawn))
        roll.goldenChest = true;
    return roll;
}

float RockStartHitPoints(const HitPointInputs& in) {
    // Level 4 with an increase of 2 gives 10 + 3 * 2 = 16.
    int hp = in.talentLevel == 1 ? 10 : 10 + (in.talentLevel - 1) * in.talentLevelHpIncrease;
    float result = static_cast<float>(hp);
    if (in.hornFound) result = result * (1.0f - in.hornRockDecrease * (1.0f + in.artifactBonus));
    return result;
}

}  // namespace run
