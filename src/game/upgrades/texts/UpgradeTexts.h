#pragma once
// The upgrade tooltip's text keys and text groups. Each of the 154 text keys
// belongs to one upgrade type and shows one text group (title, description
// while levels remain, total once maxed); a hover writes the key's step values
// into the step statics of LocalizationScript, which the purchase applies.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/Culture.h"

/// The text groups: X(group). Their texts are the rows "upgrade.<group>.title",
/// "upgrade.<group>.desc" and, for groups that show a total once maxed,
/// "upgrade.<group>.total" of the text table.
#define UPGRADE_TEXT_GROUPS(X)                                                                                \
    X(moreRocks) X(moreXp) X(talentPoints)                                                                     \
    X(goldChunk) X(fullGold) X(copperSpawn) X(copperChunk) X(fullCopper) X(ironSpawn) X(ironChunk) X(fullIron) \
    X(cobaltSpawn) X(cobaltChunk) X(fullCobalt) X(uraniumSpawn) X(uraniumChunk) X(fullUranium)                 \
    X(ismiumSpawn) X(ismiumChunk) X(fullIsmium) X(iridiumSpawn) X(iridiumChunk) X(fullIridium)                 \
    X(painiteSpawn) X(painiteChunk) X(fullPainite)                                                             \
    X(lightningChanceS) X(lightningChancePH) X(lightningDamage) X(lightningSize) X(lightningSpawnAnother)      \
    X(lightningSplash) X(lightningSpawnRock) X(lightningExplosion) X(lightningAddTime)                         \
    X(dynamiteStick) X(dynamiteDamage) X(dynamiteSize) X(dynamiteSpawn2Small) X(dynamiteSpawnRock)             \
    X(dynamiteAddTime) X(dynamiteSpawnLightning)                                                               \
    X(plazmaBallChance) X(plazmaBallTime) X(plazmaBallSize) X(plazmaBallDamage) X(plazmaBallExplosion)         \
    X(plazmaBallSpawnSmall) X(plazmaBallSpawnPickaxe)                                                          \
    X(materialsPerRock) X(materialsWorth) X(improvedPickaxe)                                                   \
    X(miningArea) X(shootCircle) X(inAndOut) X(everyXRock) X(everyXSecond) X(spawnWhenMined)                   \
    X(mineRandomRock) X(autoMining)                                                                            \
    X(moreTime) X(addSecondEverySecond) X(addSecondEveryRock) X(doubleXpAndGold)                               \
    X(doubleDamage) X(instaMine) X(doubleTrouble) X(triggerChance) X(moreMaterialRocks) X(craftMore) X(bigRock)

enum class UpgradeTextGroup {
#define UPGRADE_TEXT_GROUP_ENUM(g) g,
    UPGRADE_TEXT_GROUPS(UPGRADE_TEXT_GROUP_ENUM)
#undef UPGRADE_TEXT_GROUP_ENUM
        Count
};
inline constexpr int kUpgradeTextGroupCount = static_cast<int>(UpgradeTextGroup::Count);

/// When a key's step takes its value.
enum class StepCondition {
    Always,
    /// The value while levels remain, 0 once maxed.
    LevelsRemain,
    /// The value while that talent-point upgrade is not bought, 0 after.
    Talent1Unbought,
    Talent2Unbought,
    Talent3Unbought,
};

/// A step static of LocalizationScript: an int or a float one (or none).
struct StepTarget {
    int* i = nullptr;
    float* f = nullptr;
    bool empty() const { return !i && !f; }
};

struct UpgradeTextKey {
    std::string_view key;
    int type;
    UpgradeTextGroup group;
    StepCondition condition;
    StepTarget step;
    double value;
    StepTarget step2;
    double value2;
};

namespace upgradetexts {

/// Every text key, in the order of their upgrade types.
std::span<const UpgradeTextKey> keys();
/// The row of a key among the keys of one upgrade type (compared exactly).
const UpgradeTextKey* find(std::string_view key, int upgradeType);
/// The group shown for a key of this type that is none of its family's keys;
/// none for the families without a fallback.
std::optional<UpgradeTextGroup> fallbackGroup(int upgradeType);
/// Writes the key's step values for this purchase state.
void applySteps(const UpgradeTextKey& row, int purchaseCount, int totalPurchaseCount);

/// True for a talent-point key whose upgrade is already bought.
bool isBoughtTalentPointKey(const UpgradeTextKey& row);

/// The group's name in the text table's keys ("moreRocks").
std::string_view stem(UpgradeTextGroup g);
/// Whether the group shows a total text once the upgrade is maxed.
bool hasTotal(UpgradeTextGroup g);
/// The group's title in a language (1..11).
std::string title(UpgradeTextGroup g, int language);
/// The group's description in a language: the values now and after the next
/// purchase while levels remain, else the total (or its one text), from the
/// current run parameters and step statics, with the culture's number formats.
std::string description(UpgradeTextGroup g, bool levelsRemain, int language, const pf::Culture& culture);

}  // namespace upgradetexts
