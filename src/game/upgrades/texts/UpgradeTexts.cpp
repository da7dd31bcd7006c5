/*
 * Joins two static tables to turn a hovered upgrade into its tooltip text. The key table says
 * which step statics a key sets and which text group it shows; the group table says which text
 * rows and which numbers that group uses. The link between them is shared state: applySteps writes
 * into the statics of LocalizationScript, and description reads them back together with the
 * current SkillTree values. So applySteps has to run before description for the same hover, or the
 * next-level numbers are worked out with steps left by an earlier key.
 */
#include "game/upgrades/texts/UpgradeTexts.h"

#include <array>

#include "game/localization/LocalizationScript.h"
#include "game/localization/TextTable.h"
#include "game/progression/LevelMechanics.h"
#include "game/upgrades/SkillTree.h"
#include "platform/text/NumberFormat.h"

namespace upgradetexts {
namespace {

// Lets the key table name its step statics plainly, with "none" for no step.
struct Steps : LocalizationScript {
    // Its address is a const std::nullptr_t*, which selects the target overload that returns an
    // empty StepTarget, so write leaves everything untouched for a key without that step.
    static constexpr std::nullptr_t none = nullptr;
};
// The static's own type picks the overload, so a StepTarget has at most one pointer set. A step of
// any other type, such as double, does not compile.
constexpr StepTarget target(int* p) { return {p, nullptr}; }
constexpr StepTarget target(float* p) { return {nullptr, p}; }
constexpr StepTarget target(const std::nullptr_t*) { return {}; }

// The rows hold the addresses of the step statics, not their values, so a later write reaches the
// live variables. Step values are kept as double so that int and float steps fit one column; write
// casts them back to the type of the target.
const UpgradeTextKey kKeys[] = {
#define UPGRADE_TEXT_KEY(key, type, group, cond, step, value, step2, value2)                                   \
    {key,   type, UpgradeTextGroup::group, StepCondition::cond, target(&Steps::step), static_cast<double>(value), \
     target(&Steps::step2), static_cast<double>(value2)},
#include "game/upgrades/texts/UpgradeTextKeys.def"
#undef UPGRADE_TEXT_KEY
};
// Adding or removing a row in the .def list stops the build until this count is changed with it.
static_assert(std::size(kKeys) == 154, "one text key per node of the tree");

// ---- what each group shows ----

/// Up to four values of a description.
struct Values {
    // Slots a group doesn't fill stay 0, which lets description pass four arguments for every
    // group, even for those with no number to show.
    std::array<pf::FormatArg, 4> v{0, 0, 0, 0};
    Values() = default;
    Values(pf::FormatArg a) : v{a, 0, 0, 0} {}
    Values(pf::FormatArg a, pf::FormatArg b) : v{a, b, 0, 0} {}
    Values(pf::FormatArg a, pf::FormatArg b, pf::FormatArg c) : v{a, b, c, 0} {}
    Values(pf::FormatArg a, pf::FormatArg b, pf::FormatArg c, pf::FormatArg d) : v{a, b, c, d} {}
};

using S = SkillTree;
using L = LocalizationScript;

/// A value now and after the purchase while levels remain, the value alone once maxed.
Values nowAndNext(bool remain, float now, float next) { return remain ? Values(now, next) : Values(now); }
// Whole-number pairs stay int here instead of being turned into float arguments. A call that mixes
// an int with a float matches neither overload better and is rejected as ambiguous, so both values
// must have the same type.
Values nowAndNext(bool remain, int now, int next) { return remain ? Values(now, next) : Values(now); }
/// A percentage of a factor: 100 × f, and 100 × (f + step).
Values percent(bool remain, float f, float step) { return nowAndNext(remain, 100.0f * f, 100.0f * (f + step)); }
/// A percentage of a bonus above 1: 100 × (1 + b), and 100 × (1 + b + step).
Values bonusPercent(bool remain, float b, float step) {
    // With b = 0.5 and step = 0.25 this gives 150 and 175 while levels remain, and 150 alone once
    // maxed. Passing a static that already includes the 1 would show 100 too much; such factors
    // belong in percent.
    return nowAndNext(remain, 100.0f * (1.0f + b), 100.0f * (1.0f + b + step));
}

// How one group gets its text: stem is the middle part of its text table keys, hasTotal tells
// whether a ".total" row replaces ".desc" once maxed, and values collects the numbers for the
// pattern. The lambdas capture nothing, so they convert to plain function pointers and the table
// can be constexpr.
struct GroupText {
    UpgradeTextGroup group;
    std::string_view stem;
    bool hasTotal;
    Values (*values)(bool remain);
};

// Names for the hasTotal column. A kOneText group keeps its ".desc" text after the last purchase,
// so its values must suit that one pattern in both states.
constexpr bool kTotal = true, kOneText = false;

// Each lambda reads the statics when it is called, not when the table is built, so the numbers
// follow purchases made since. Where a next value is shown it is the current value plus the step:
// a chance of 5 with a step of 2 gives 5 and 7 while levels remain, and 5 alone once maxed. The
// order of the values is the order of the pattern's arguments, so swapping two of them changes the
// text in every language.
constexpr GroupText kGroups[] = {
    {UpgradeTextGroup::moreRocks, "moreRocks", kTotal,
     [](bool r) { return nowAndNext(r, S::totalRocksToSpawn, S::totalRocksToSpawn + L::rockSpawnIncrease); }},
    {UpgradeTextGroup::moreXp, "moreXp", kTotal,
     [](bool r) {
         // The increase is added before scaling, so both are in the same unit: 1.5 with an
         // increase of 0.25 shows 150 and 175.
         return nowAndNext(r, LevelMechanics::xpFromRock * 100.0f, (LevelMechanics::xpFromRock + L::xpIncrease) * 100.0f);
     }},
    {UpgradeTextGroup::talentPoints, "talentPoints", kOneText,
     [](bool) { return Values(S::extraTalentPointPerLevel - L::moreTalentPointsReduce); }},

#define METAL_GROUPS(metal, Metal)                                                                                  \
    {UpgradeTextGroup::metal##Chunk, #metal "Chunk", kTotal,                                                        \
     [](bool r) { return nowAndNext(r, S::metal##RockChance, S::metal##RockChance + L::metal##RockChanceIncrease); }}, \
    {UpgradeTextGroup::full##Metal, "full" #Metal, kTotal, [](bool r) {                                            \
         return nowAndNext(r, S::full##Metal##RockChance, S::full##Metal##RockChance + L::full##Metal##RockChanceIncrease); \
     }},
#define METAL_SPAWN(metal) {UpgradeTextGroup::metal##Spawn, #metal "Spawn", kOneText, [](bool) { return Values(); }},
    METAL_GROUPS(gold, Gold)
    METAL_SPAWN(copper) METAL_GROUPS(copper, Copper)
    METAL_SPAWN(iron) METAL_GROUPS(iron, Iron)
    METAL_SPAWN(cobalt) METAL_GROUPS(cobalt, Cobalt)
    METAL_SPAWN(uranium) METAL_GROUPS(uranium, Uranium)
    METAL_SPAWN(ismium) METAL_GROUPS(ismium, Ismium)
    METAL_SPAWN(iridium) METAL_GROUPS(iridium, Iridium)
    METAL_SPAWN(painite) METAL_GROUPS(painite, Painite)
#undef METAL_SPAWN
#undef METAL_GROUPS

    {UpgradeTextGroup::lightningChanceS, "lightningChanceS", kTotal,
     [](bool r) {
         return nowAndNext(r, S::lightningTriggerChanceS, S::lightningTriggerChanceS + L::lightningTriggerChanceS_Increase);
     }},
    {UpgradeTextGroup::lightningChancePH, "lightningChancePH", kTotal,
     [](bool r) {
         return nowAndNext(r, S::lightningTriggerChancePH,
                           S::lightningTriggerChancePH + L::lightningTriggerChancePH_Increase);
     }},
    {UpgradeTextGroup::lightningDamage, "lightningDamage", kTotal,
     [](bool r) { return bonusPercent(r, S::lightningDamage, L::lightningDamageIncrease); }},
    {UpgradeTextGroup::lightningSize, "lightningSize", kTotal,
     [](bool r) { return percent(r, S::lightningSize, L::lightningSizeIncrease); }},
    {UpgradeTextGroup::lightningSpawnAnother, "lightningSpawnAnother", kOneText,
     [](bool) { return Values(S::triggerAnotherLighntingChance); }},
    {UpgradeTextGroup::lightningSplash, "lightningSplash", kOneText,
     [](bool) { return Values(S::lightningSplashChance, S::lightningSparkDamage); }},
    {UpgradeTextGroup::lightningSpawnRock, "lightningSpawnRock", kOneText,
     [](bool) { return Values(S::lightningSpawnRockChance); }},
    {UpgradeTextGroup::lightningExplosion, "lightningExplosion", kOneText,
     [](bool) { return Values(S::lightningSpawnExplosionChance); }},
    {UpgradeTextGroup::lightningAddTime, "lightningAddTime", kOneText,
     [](bool) { return Values(S::lightningAddTimeChance); }},

    {UpgradeTextGroup::dynamiteStick, "dynamiteStick", kTotal,
     [](bool r) { return nowAndNext(r, S::dynamiteStickChance, S::dynamiteStickChance + L::dynamiteStickChanceIncrease); }},
    {UpgradeTextGroup::dynamiteDamage, "dynamiteDamage", kTotal,
     [](bool r) { return bonusPercent(r, S::explosionDamagage, L::explosionDamagageIncrease); }},
    {UpgradeTextGroup::dynamiteSize, "dynamiteSize", kTotal,
     [](bool r) { return percent(r, S::explosionSize, L::explosionSizeIncrease); }},
    {UpgradeTextGroup::dynamiteSpawn2Small, "dynamiteSpawn2Small", kOneText,
     [](bool) { return Values(S::spawn2DynamiteChance); }},
    {UpgradeTextGroup::dynamiteSpawnRock, "dynamiteSpawnRock", kOneText,
     [](bool) { return Values(S::chanceToSpawnRockFromExplosion); }},
    {UpgradeTextGroup::dynamiteAddTime, "dynamiteAddTime", kOneText,
     [](bool) { return Values(S::explosionAdd1SecondChance); }},
    {UpgradeTextGroup::dynamiteSpawnLightning, "dynamiteSpawnLightning", kOneText,
     [](bool) { return Values(S::explosionChanceToSpawnLightning); }},

    {UpgradeTextGroup::plazmaBallChance, "plazmaBallChance", kTotal,
     [](bool r) {
         // The time on screen shows too, so the text follows the time upgrades.
         return r ? Values(S::plazmaBallChance, S::plazmaBallChance + L::plazmaBallChanceIncrease, S::plazmaBallTimer)
                  : Values(S::plazmaBallChance);
     }},
    {UpgradeTextGroup::plazmaBallTime, "plazmaBallTime", kTotal,
     [](bool r) { return nowAndNext(r, S::plazmaBallTimer, S::plazmaBallTimer + L::plazmaBallTimerIncrease); }},
    {UpgradeTextGroup::plazmaBallSize, "plazmaBallSize", kTotal,
     [](bool r) { return percent(r, S::plazmaBallTotalSize, L::plazmaBallTotalSizeIncrease); }},
    {UpgradeTextGroup::plazmaBallDamage, "plazmaBallDamage", kTotal,
     [](bool r) { return percent(r, S::plazmaBallTotalDamage, L::plazmaBallTotalDamageIncrease); }},
    {UpgradeTextGroup::plazmaBallExplosion, "plazmaBallExplosion", kOneText,
     [](bool) { return Values(S::plazmaballExplosionChance); }},
    {UpgradeTextGroup::plazmaBallSpawnSmall, "plazmaBallSpawnSmall", kOneText,
     [](bool) { return Values(S::plazmaBallSpawnSmallBallChance); }},
    {UpgradeTextGroup::plazmaBallSpawnPickaxe, "plazmaBallSpawnPickaxe", kOneText,
     [](bool) { return Values(S::plazmaBallChanceToSpawnPickaxe); }},

    {UpgradeTextGroup::materialsPerRock, "materialsPerRock", kTotal,
     [](bool r) {
         // While levels remain the four slots are chunk now, chunk next, full now and full next;
         // once maxed only the two current values are left, and the full-rock value moves from the
         // third slot to the second. With 2 + 1 and 5 + 2 that is 2, 3, 5, 7 and then 2, 5. The
         // ".desc" and ".total" patterns must therefore number their arguments differently.
         return r ? Values(S::materialsFromChunkRocks, S::materialsFromChunkRocks + L::materialsFromChunkRocksIncrease,
                           S::materialsFromFullRocks, S::materialsFromFullRocks + L::materialsFromFullRocksIncrease)
                  : Values(S::materialsFromChunkRocks, S::materialsFromFullRocks);
     }},
    {UpgradeTextGroup::materialsWorth, "materialsWorth", kTotal,
     [](bool r) { return percent(r, S::materialsTotalWorth, L::materialsWorthIncrease); }},
    {UpgradeTextGroup::improvedPickaxe, "improvedPickaxe", kTotal,
     [](bool r) { return percent(r, S::improvedPickaxeStrength, L::improvedPickaxeIncrease); }},

    {UpgradeTextGroup::miningArea, "miningArea", kTotal,
     [](bool r) { return percent(r, S::miningAreaSize, L::miningAreaIncrease); }},
    {UpgradeTextGroup::shootCircle, "shootCircle", kOneText, [](bool) { return Values(S::circleShootChance); }},
    {UpgradeTextGroup::inAndOut, "inAndOut", kOneText, [](bool) { return Values(); }},
    // One value each: after the purchase while it remains (the step is 0 once bought).
    {UpgradeTextGroup::everyXRock, "everyXRock", kOneText,
     [](bool) { return Values(S::spawnRockEveryXRock - L::spawnEveryRockIncrease); }},
    {UpgradeTextGroup::everyXSecond, "everyXSecond", kOneText,
     [](bool) { return Values(S::spawnXRockEveryXSecond - L::spawnEverySecondIncrease); }},
    {UpgradeTextGroup::spawnWhenMined, "spawnWhenMined", kTotal,
     [](bool r) {
         return nowAndNext(r, S::chanceToSpawnRockWhenMined, S::chanceToSpawnRockWhenMined + L::spawnWhenMinedIncrease);
     }},
    {UpgradeTextGroup::mineRandomRock, "mineRandomRock", kTotal,
     [](bool r) {
         return nowAndNext(r, S::chanceToMineRandomRock, S::chanceToMineRandomRock + L::chanceToMineRandomRockIncrease);
     }},
    // The step keeps its value once bought; only the shown value drops it.
    {UpgradeTextGroup::autoMining, "autoMining", kOneText,
     [](bool r) {
         // With 10 seconds and a step of 2 the tooltip offers 8. If the purchase has brought the
         // static to 8, subtracting the step again would show 6, so the maxed state uses the
         // static as it is.
         return Values(r ? S::spawnPickaxeEverySecond - L::spawnPickaxeEverySecondIncrease : S::spawnPickaxeEverySecond);
     }},

    {UpgradeTextGroup::moreTime, "moreTime", kTotal,
     [](bool r) {
         // Both casts are needed to select the float overload, which makes the session time a
         // float argument for the number format.
         return nowAndNext(r, static_cast<float>(S::mineSessionTime),
                           static_cast<float>(S::mineSessionTime + L::moreTimeIncrease));
     }},
    {UpgradeTextGroup::addSecondEverySecond, "addSecondEverySecond", kOneText,
     [](bool) { return Values(S::chanceToAdd1SecEverySec); }},
    {UpgradeTextGroup::addSecondEveryRock, "addSecondEveryRock", kOneText,
     [](bool) { return Values(S::chanceToAdd1SecEveryRockMined); }},
    {UpgradeTextGroup::doubleXpAndGold, "doubleXpAndGold", kTotal,
     [](bool r) {
         return nowAndNext(r, S::doubleXpAndGoldChance, S::doubleXpAndGoldChance + L::doubleXpAndGoldChanceIncrease);
     }},
    {UpgradeTextGroup::doubleDamage, "doubleDamage", kTotal,
     [](bool r) { return nowAndNext(r, S::doubleDamageChance, S::doubleDamageChance + L::doubleDamageChanceIncrease); }},
    {UpgradeTextGroup::instaMine, "instaMine", kTotal,
     [](bool r) { return nowAndNext(r, S::instaMineChance, S::instaMineChance + L::instaMineChanceIncrease); }},
    {UpgradeTextGroup::doubleTrouble, "doubleTrouble", kOneText,
     [](bool) { return Values(S::allProjectileDoubleDamageIncrease); }},
    {UpgradeTextGroup::triggerChance, "triggerChance", kOneText,
     [](bool) { return Values(S::allProjcetileTriggerChance); }},
    {UpgradeTextGroup::moreMaterialRocks, "moreMaterialRocks", kOneText,
     [](bool) { return Values(S::allRockSpawnChanceIncrease); }},
    {UpgradeTextGroup::craftMore, "craftMore", kOneText, [](bool) { return Values(); }},
    {UpgradeTextGroup::bigRock, "bigRock", kOneText, [](bool) { return Values(); }},
};
// The array takes its size from its rows, so this catches a group that was added to the enum
// without a row here, and a surplus row.
static_assert(std::size(kGroups) == kUpgradeTextGroupCount, "one text row per group");

// Uses the enum value as the index, which is right only while the rows keep the enum's order.
// Count is not a group and must not be passed, as it lies one past the last row.
const GroupText& groupText(UpgradeTextGroup g) { return kGroups[static_cast<int>(g)]; }

// Runs at compile time through the assertion below. If the moreXp row stood before moreRocks, the
// first row would hold value 1 at index 0 and the build would stop, where otherwise each of the
// two would show the other's text.
constexpr bool groupsInOrder() {
    for (int i = 0; i < kUpgradeTextGroupCount; ++i)
        if (static_cast<int>(kGroups[i].group) != i) return false;
    return true;
}
static_assert(groupsInOrder(), "the group rows follow the order of UPGRADE_TEXT_GROUPS");

void write(const StepTarget& t, double value) {
    if (t.i) *t.i = static_cast<int>(value);
    if (t.f) *t.f = static_cast<float>(value);
}

// Looks at the live purchase counters of SkillTree, not at the count given for the hover. Any n
// other than 1 or 2 is taken as the third upgrade, so a fourth one would need its own case.
bool talentBought(int n) {
    switch (n) {
        case 1: return S::talentPointsPerXlevel_1_purchaseCount >= 1;
        case 2: return S::talentPointsPerXlevel_2_purchaseCount >= 1;
        default: return S::talentPointsPerXlevel_3_purchaseCount >= 1;
    }
}

}  // namespace

// The span views a static array, so it stays valid for the whole run and the caller owns nothing.
std::span<const UpgradeTextKey> keys() { return kKeys; }

// Scans the table from the start and returns the first match, or null when there is none. A key
// that exists only under another upgrade type doesn't match. The pointer leads into the static
// table, so it can be kept and must not be freed.
const UpgradeTextKey* find(std::string_view key, int upgradeType) {
    for (const UpgradeTextKey& row : kKeys)
        if (row.type == upgradeType && row.key == key) return &row;
    return nullptr;
}

// Types 3 to 10 fall back to the full-rock group of their metal, not to its chunk or spawn group.
// For a type without a fallback SkillTreeText leaves the title and description as they were. No
// steps are written on this path, because there is no row to take them from.
std::optional<UpgradeTextGroup> fallbackGroup(int upgradeType) {
    switch (upgradeType) {
        case 1: return UpgradeTextGroup::moreRocks;
        case 2: return UpgradeTextGroup::moreXp;
        case 3: return UpgradeTextGroup::fullGold;
        case 4: return UpgradeTextGroup::fullCopper;
        case 5: return UpgradeTextGroup::fullIron;
        case 6: return UpgradeTextGroup::fullCobalt;
        case 7: return UpgradeTextGroup::fullUranium;
        case 8: return UpgradeTextGroup::fullIsmium;
        case 9: return UpgradeTextGroup::fullIridium;
        case 10: return UpgradeTextGroup::fullPainite;
        case 14: return UpgradeTextGroup::materialsPerRock;
        case 15: return UpgradeTextGroup::materialsWorth;
        case 16: return UpgradeTextGroup::improvedPickaxe;
        case 17: return UpgradeTextGroup::miningArea;
        case 21: return UpgradeTextGroup::doubleXpAndGold;
        default: return std::nullopt;  // lightning, dynamite, plasma, spawns, time and features
    }
}

// Touches only the statics named by this row; steps set by other keys keep their values.
void applySteps(const UpgradeTextKey& row, int purchaseCount, int totalPurchaseCount) {
    bool on = true;
    switch (row.condition) {
        case StepCondition::Always: break;
        case StepCondition::LevelsRemain: on = purchaseCount < totalPurchaseCount; break;
        // The talent conditions ignore both count arguments and ask the saved counters, so a wrong
        // count from the caller can't bring back the step of a bought upgrade.
        case StepCondition::Talent1Unbought: on = !talentBought(1); break;
        case StepCondition::Talent2Unbought: on = !talentBought(2); break;
        case StepCondition::Talent3Unbought: on = !talentBought(3); break;
    }
    // Writes 0 instead of skipping the write, since a skipped one would leave an older step in
    // place. A LevelsRemain row with value 2 writes 2 at 3 of 5 purchases and 0 at 5 of 5. One
    // condition governs both steps of the row.
    write(row.step, on ? row.value : 0.0);
    write(row.step2, on ? row.value2 : 0.0);
}

// Goes by the row's condition, not by its key text or group, so a row marked Always or
// LevelsRemain gives false whatever it shows. The conditions here must stay in step with those in
// applySteps.
bool isBoughtTalentPointKey(const UpgradeTextKey& row) {
    switch (row.condition) {
        case StepCondition::Talent1Unbought: return talentBought(1);
        case StepCondition::Talent2Unbought: return talentBought(2);
        case StepCondition::Talent3Unbought: return talentBought(3);
        default: return false;
    }
}

// The view points at a string literal in the table, so it never dangles.
std::string_view stem(UpgradeTextGroup g) { return groupText(g).stem; }
bool hasTotal(UpgradeTextGroup g) { return groupText(g).hasTotal; }

// For moreRocks this looks up "upgrade.moreRocks.title". The stem is copied into a std::string
// because a string_view can't be joined to a literal with +.
std::string title(UpgradeTextGroup g, int language) {
    return texts::get("upgrade." + std::string(stem(g)) + ".title", language);
}

// Picks the pattern and the values from the same levelsRemain flag, so a ".total" pattern always
// gets the values meant for the maxed state.
std::string description(UpgradeTextGroup g, bool levelsRemain, int language, const pf::Culture& culture) {
    const GroupText& gt = groupText(g);
    // A maxed moreRocks uses "upgrade.moreRocks.total", while a maxed shootCircle, which has no
    // total, still uses "upgrade.shootCircle.desc".
    bool total = gt.hasTotal && !levelsRemain;
    const std::string& pattern =
        texts::get("upgrade." + std::string(gt.stem) + (total ? ".total" : ".desc"), language);
    // The statics are read at this point, so the steps for this hover must already be written.
    Values v = gt.values(levelsRemain);
    return pf::NumberFormat::composite(pattern, {v.v[0], v.v[1], v.v[2], v.v[3]}, culture);
}

}  // namespace upgradetexts
