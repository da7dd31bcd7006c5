#include "game/run/rules/RockKinds.h"

#include "platform/SceneObject.h"
#include "platform/Random.h"

namespace run {

float PopUpScaleOf(int material) {
    if (material < Gold || material > Painite) return kMetals[0].popUpScale;
    return kMetals[static_cast<std::size_t>(material - 1)].popUpScale;
}

RockKind RollRockKind(const RockChances& c) {
    RockKind kind;
    bool chosen = false;
    float range = 100.0f;
    for (int m = Painite; m >= Copper; --m) {
        if (!c.unlocked[static_cast<std::size_t>(m)]) continue;
        const float chunk = c.chunk[static_cast<std::size_t>(m)];
        const float full = c.full[static_cast<std::size_t>(m)];
        float draw = pf::Random::range(0.0f, range);
        if (!chosen && draw < chunk) {
            kind = {m, true, false};
            chosen = true;
        }
        range -= chunk;
        draw = pf::Random::range(0.0f, range);
        if (!chosen && draw < full) {
            kind = {m, false, true};
            chosen = true;
        }
        range -= full;
    }
    if (!chosen) {
        const float chunk = c.chunk[Gold];
        if (pf::Random::range(0.0f, range) < chunk)
            kind = {Gold, true, false};
        else if (pf::Random::range(0.0f, range - chunk) < c.full[Gold])
            kind = {Gold, false, true};
    }
    return kind;
}

float GoldenChestThreshold(int totalRocksToSpawn) {
    int half = totalRocksToSpawn / 2;
    if (half < 1) half = 1;
    return 100.0f / static_cast<float>(half);
}

ChestRoll RollChests(const ChestInputs& in) {
    ChestRoll roll;
    if (in.chestsChosen && pf::Random::range(0.0f, 100.0f) < in.rockSpawnChance) roll.chest = true;
    if (in.goldenChestsChosen && !in.spawnedGoldenChest && in.doSpawnGoldenChest &&
        pf::Random::range(0.0f, 95.0f) < GoldenChestThreshold(in.totalRocksToSpawn))
        roll.goldenChest = true;
    return roll;
}

float RockStartHitPoints(const HitPointInputs& in) {
    int hp = in.talentLevel == 1 ? 10 : 10 + (in.talentLevel - 1) * in.talentLevelHpIncrease;
    float result = static_cast<float>(hp);
    if (in.hornFound) result = result * (1.0f - in.hornRockDecrease * (1.0f + in.artifactBonus));
    return result;
}

}  // namespace run
