// The upgrade tooltip's texts and step values: what a hover shows and what the
// purchase will apply, for the keys of every family, in the number formats of
// the device's culture.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/Scripts/Saving/GameData.h"
#include "game/localization/LocalizationScript.h"
#include "game/localization/TextTable.h"
#include "game/progression/LevelMechanics.h"
#include "game/state/FormatNumbers.h"
#include "game/upgrades/SkillTree.h"
#include "game/upgrades/texts/UpgradeTexts.h"
#include "platform/text/Culture.h"
#include "platform/text/Text.h"
#include "support/TestEnv.h"

namespace {

using L = LocalizationScript;
using S = SkillTree;

// Drives the upgrade tooltip through one call, SkillTreeText, and checks what it leaves behind:
// four text lines, their layout, and the step statics that a purchase will apply. What it reads is
// static too, from tree and level values to language flags and number culture, so the fixture sets
// up a new game before each test and resets language and culture after it. A table of worked cases
// covers middle and maxed levels, a sweep covers each key, and the other tests cover old counts,
// unknown keys, languages and cultures. Languages count from 1 in flag order; 0 clears them all.
void setLanguage(int language) {
    bool* flags[] = {&L::isEnglish, &L::isFrench,  &L::isItalian,   &L::isGerman, &L::isSpanish,
                     &L::isJapanese, &L::isKorean, &L::isPolish, &L::isPortugese, &L::isRussian,
                     &L::isSimplefiedChinese};
    for (int i = 0; i < 11; ++i) *flags[i] = (i + 1 == language);
}

// Each key names up to two step targets, and a target may point at an int, a float or nothing, so
// null pointers are skipped. The clearing matters because a hover writes only its own key's step:
// without it a check could pass on a value left by an earlier hover.
void zeroSteps() {
    for (const UpgradeTextKey& row : upgradetexts::keys()) {
        for (const StepTarget* t : {&row.step, &row.step2}) {
            if (t->i) *t->i = 0;
            if (t->f) *t->f = 0;
        }
    }
}

/// A new game's tree and levels, the four tooltip lines, English, and the
/// invariant number formats of an English device.
class SkillTreeTextTest : public testenv::EngineTest {
protected:
    SkillTreeTextTest() {
        GameData fresh;
        SkillTree tree;
        // The local tree and levels serve only to load. What they load goes into statics, which
        // stay set after both objects are gone at the end of the constructor.
        tree.LoadData(fresh);
        SkillTree::SetFixedFeatureValues();  // as a running tree has them from its start-up
        LevelMechanics levels;
        levels.LoadData(fresh);
        // The feature strengths the texts show are the ones the tree's start-up sets.
        SkillTree::SetFixedFeatureValues();
        zeroSteps();
        L::currentSkillTreePrice = 0;
        // The price line takes its label from this static and not from the current language's
        // texts, so it is filled here for checks such as "Price: 1234" to hold.
        L::price = "Price:";
        setLanguage(1);
        pf::Culture::setCurrent(pf::CultureId::English);

        pf::SceneObject& frame = scene().create("skillTreeTooltip");
        // The scene owns the component and the four texts; loc and its fields are plain pointers
        // to them. SkillTreeText writes through these fields, so all four are wired before the
        // first hover.
        loc = &frame.addComponent<LocalizationScript>();
        loc->skillTreeName_text = &scene().create("UpgradeName_text", &frame).addComponent<pf::Text>();
        loc->skillTreeDesc_text = &scene().create("UpgradeDesc_text", &frame).addComponent<pf::Text>();
        loc->skillTreePrice_text = &scene().create("UpgradePrice_text", &frame).addComponent<pf::Text>();
        loc->skillTreePurchased_text = &scene().create("UpgradePurchased_text", &frame).addComponent<pf::Text>();
    }
    // The culture and the language flags are shared by the whole process. Left as they are, German
    // number formats, say, would reach the next test that formats a number.
    ~SkillTreeTextTest() override {
        pf::Culture::resetCurrent();
        setLanguage(0);
    }

    // The price comes last here so that it can default to 10, but SkillTreeText takes it third,
    // between type and count. Swapped arguments would still compile, since int and double convert
    // into each other.
    void hover(const std::string& key, int type, int count, int total, double price = 10) {
        loc->SkillTreeText(key, type, price, count, total);
    }
    std::string title() const { return loc->skillTreeName_text->text(); }
    std::string desc() const { return loc->skillTreeDesc_text->text(); }
    std::string priceLine() const { return loc->skillTreePrice_text->text(); }
    std::string countLine() const { return loc->skillTreePurchased_text->text(); }
    // Reads the object's own active flag and not its text. The price text is written even when the
    // line is hidden, which is why maxed cases can check it too.
    bool priceShown() const { return loc->skillTreePrice_text->object().activeSelf(); }
    pf::Vec3 countScale() const { return loc->skillTreePurchased_text->object().localScale(); }
    pf::Vec3 countPosition() const { return loc->skillTreePurchased_text->object().localPosition(); }

    LocalizationScript* loc = nullptr;
};

// One hover and what it must leave. Many texts show a stored value and that value plus the step:
// Rock5 has 130 stored and a step of 9, so it reads 130->139. At the full count only the stored
// total shows, and the case has to set that total itself, because passing a count buys no levels.
struct TextCase {
    const char* key;
    int type;
    int count, total;
    std::function<void()> setUp;  ///< run parameters before the hover (a new game when empty)
    const char* title;
    const char* desc;
    // A function and not a value, because the static has to be read after the hover. Int steps are
    // turned into float so that one type serves both kinds.
    std::function<float()> step;  ///< the step static the hover wrote
    float stepValue;
};

// Stands for keeping the new game as loaded. The test calls setUp without a check, and calling an
// empty std::function throws std::bad_function_call, so a case with nothing to set passes this
// function.
void none() {}

// New-game values unless the case sets others; middle and maxed levels with the
// totals that the purchases before them add up to.
const TextCase kCases[] = {
    {"Rock1", 1, 0, 5, none, "More Rocks", "More rocks spawn at the beginning of a mining session:\n25->29",
     [] { return float(L::rockSpawnIncrease); }, 4},
    {"Rock5", 1, 2, 5, [] { S::totalRocksToSpawn = 130; }, "More Rocks",
     "More rocks spawn at the beginning of a mining session:\n130->139", [] { return float(L::rockSpawnIncrease); }, 9},
    {"Rock9", 1, 3, 3, [] { S::totalRocksToSpawn = 334; }, "More Rocks", "Total rock spawn count:\n334",
     [] { return float(L::rockSpawnIncrease); }, 16},
    {"XP1", 2, 0, 5, none, "More XP", "Increase XP received from mined rocks:\n3->5", [] { return L::xpIncrease; }, 0.02f},
    {"XP3", 2, 1, 3, [] { LevelMechanics::xpFromRock = 0.83f; }, "More XP",
     "Increase XP received from mined rocks:\n83->119", [] { return L::xpIncrease; }, 0.36f},
    {"XP8", 2, 2, 2, [] { LevelMechanics::xpFromRock = 15.19f; }, "More XP", "Total XP from rocks:\n1519",
     [] { return L::xpIncrease; }, 2.5f},
    {"EndlessXP2", 2, 40, 9999, [] { LevelMechanics::xpFromRock = 15.19f; }, "More XP",
     "Increase XP received from mined rocks:\n1519->1624", [] { return L::xpIncrease; }, 1.05f},
    {"Talent1", 2, 0, 1, none, "More Talent Points", "Receive 1 extra talent point per 5 levels",
     [] { return float(L::moreTalentPointsReduce); }, 2},
    {"Talent2", 2, 0, 1, none, "More Talent Points", "Receive 1 extra talent point per 5 levels",
     [] { return float(L::moreTalentPointsReduce); }, 2},
    {"Talent3", 2, 0, 1,
     [] {
         // Talent3 is hovered with the first two bought, which leaves a point every 3 levels. Its
         // step of 1 is taken away and not added, so the text promises one point per 2 levels.
         S::talentPointsPerXlevel_1_purchaseCount = S::talentPointsPerXlevel_2_purchaseCount = 1;
         S::extraTalentPointPerLevel = 3;
     },
     "More Talent Points", "Receive 1 extra talent point per 2 levels", [] { return float(L::moreTalentPointsReduce); }, 1},
    {"GoldChunk1", 3, 0, 5, none, "More Gold Rocks", "Increase the gold chunk rock spawn chance:\n11.00%->11.40%",
     [] { return L::goldRockChanceIncrease; }, 0.4f},
    {"GoldChunk5", 3, 5, 5, [] { S::goldRockChance = 23.0f; }, "More Gold Rocks",
     "Total gold chunk rock spawn chance:\n23.00%", [] { return L::goldRockChanceIncrease; }, 0.6f},
    {"FullGold3", 3, 3, 3, [] { S::fullGoldRockChance = 9.9f; }, "More Full Gold Rocks",
     "Total full gold rock spawn chance:\n9.90%", [] { return L::fullGoldRockChanceIncrease; }, 0.8f},
    {"CopperSpawn", 4, 0, 1, none, "Spawn Copper Rocks", "Copper rocks will now start spawning!", [] { return 0.0f; }, 0},
    {"CopperChunk1", 4, 0, 3, none, "More Copper Rocks", "Increase the copper chunk rock spawn chance:\n3.10% -> 3.40%",
     [] { return L::copperRockChanceIncrease; }, 0.3f},
    {"FullIron2", 5, 2, 2, none, "More Full Iron Rocks", "Total full iron rock spawn chance:\n1.70%",
     [] { return L::fullIronRockChanceIncrease; }, 0.2f},
    {"CobaltFull1", 6, 1, 2, none, "More Full Cobalt Rocks", "Increase the full cobalt rock spawn chance:\n1.30% -> 1.50%",
     [] { return L::fullCobaltRockChanceIncrease; }, 0.2f},
    {"IsmiumChunk1", 8, 0, 3, none, "More Ismium Rocks", "Increase the ismium chunk rock spawn chance:\n0.90% -> 0.99%",
     [] { return L::ismiumRockChanceIncrease; }, 0.09f},
    {"PainiteSpawn", 10, 1, 1, none, "Spawn Painite Rocks", "Painite rocks will now start spawning!",
     [] { return 0.0f; }, 0},
    {"LightningChanceS1", 11, 0, 5, none, "Lightning Beam!",
     "<size=23>Every second, chance to spawn a lightning beam at a random rock.\n0% -> 10% The beam deals 3X your "
     "pickaxe power",
     [] { return L::lightningTriggerChanceS_Increase; }, 10},
    {"LightningChanceS1", 11, 5, 5, [] { S::lightningTriggerChanceS = 50; }, "Lightning Beam!",
     "Total chance to spawn a lightning beam every second:\n50%", [] { return L::lightningTriggerChanceS_Increase; }, 10},
    {"LightningChancePH1", 11, 0, 3, none, "Pickaxe Lightning!",
     "Every pickaxe hit, chance to spawn a lightning beam at a close rock\n0.00% -> 0.07% The beam deals 2X your "
     "pickaxe power",
     [] { return L::lightningTriggerChancePH_Increase; }, 0.07f},
    {"LightningChancePH1", 11, 3, 3, [] { S::lightningTriggerChancePH = 0.21f; }, "Pickaxe Lightning!",
     "Total chance to spawn a lightning beam every pickaxe hit:\n0.2%", [] { return L::lightningTriggerChancePH_Increase; },
     0.07f},
    {"LightningDamage", 11, 0, 3, none, "Lightning Damage", "Increase the lightning beam damage:\n100% -> 120%",
     [] { return L::lightningDamageIncrease; }, 0.2f},
    {"LightningDamage", 11, 3, 3, [] { S::lightningDamage = 0.6f; }, "Lightning Damage",
     "Total lightning beam damage:\n160%", [] { return L::lightningDamageIncrease; }, 0.2f},
    {"LightningSize", 11, 1, 3, [] { S::lightningSize = 1.25f; }, "Lightning Size",
     "Increase the lightning beam size:\n125% -> 150%", [] { return L::lightningSizeIncrease; }, 0.25f},
    {"LightningSplash", 11, 0, 1, none, "Electricity Sparks",
     "Every lightning beam has a 17% chance to spawn 3-5 electricity sparks.\nEach spark deals 15% of the lightning "
     "beam's power",
     [] { return 0.0f; }, 0},
    {"LightningAddTimeChance", 11, 1, 1, none, "Lightning = Time",
     "Every lightning beam hit has a 0.8% chance to add 1 second to the timer", [] { return 0.0f; }, 0},
    {"DynamiteStickChance2", 12, 0, 3, [] { S::dynamiteStickChance = 0.3f; }, "Sticky Dynamite",
     "Every pickaxe hit has a chance to stick a dynamite.\n0.3% -> 0.5%. The dynamite explosion deals 1.2X your pickaxe "
     "power.",
     [] { return L::dynamiteStickChanceIncrease; }, 0.2f},
    {"DynamiteStickChance2", 12, 3, 3, [] { S::dynamiteStickChance = 0.9f; }, "Sticky Dynamite",
     "Total dynamite stick chance:\n0.9%", [] { return L::dynamiteStickChanceIncrease; }, 0.2f},
    {"DynamiteDamage", 12, 3, 3, [] { S::explosionDamagage = 0.75f; }, "Dynamite Damage", "Total dynamite damage:\n175%",
     [] { return L::explosionDamagageIncrease; }, 0.25f},
    {"DynamiteSize", 12, 0, 3, none, "Dynamite Explosion Size", "Increase the dynamite explosion size\n100% -> 120.0%",
     [] { return L::explosionSizeIncrease; }, 0.2f},
    {"DynamiteAddTimeChance", 12, 0, 1, none, "Explosion = Time", "0.80% chance to add 1 second to the timer",
     [] { return 0.0f; }, 0},
    {"PlazmaBallChance1", 13, 0, 3, none, "Plazma Balls",
     "Every second, chance to spawn a plazma ball that moves across the screen.\n0% -> 4%. The ball lasts 5 seconds and "
     "deals 0.75X your pickaxe power",
     [] { return L::plazmaBallChanceIncrease; }, 4},
    {"PlazmaBallChance2", 13, 1, 3,
     [] {
         // The text joins two values. The chance goes from 12 to 12 + 5 = 17, while the duration
         // is the stored 8 s, which this upgrade does not change.
         S::plazmaBallChance = 12;
         S::plazmaBallTimer = 8;
     },
     "Plazma Balls",
     "Every second, chance to spawn a plazma ball that moves across the screen.\n12% -> 17%. The ball lasts 8 seconds "
     "and deals 0.75X your pickaxe power",
     [] { return L::plazmaBallChanceIncrease; }, 5},
    {"PlazmaBallTime", 13, 0, 3, none, "Plazma Ball Time", "Increase how long the plazma ball is on screen\n5s -> 6s",
     [] { return L::plazmaBallTimerIncrease; }, 1},
    {"PlazmaBallDamage", 13, 5, 5, [] { S::plazmaBallTotalDamage = 2; }, "Plazma Ball Damage",
     "Total plazma ball damage:\n200%", [] { return L::plazmaBallTotalDamageIncrease; }, 0.2f},
    {"PlazmbaBallSpawnSmallChance", 13, 0, 1, none, "Tiny Plazma Balls",
     "The plazma ball has a 13% chance to spawn a small ball\nevery second that it is on screen. It has the same stats "
     "as the big plazma ball.",
     [] { return 0.0f; }, 0},
    {"MaterialsPerRock1", 14, 0, 2, none, "More Ores From Rocks",
     "Ores mined from chunk rocks: 3 -> 4\nOres mined from full material rocks: 7 -> 8",
     [] { return float(L::materialsFromChunkRocksIncrease * 10 + L::materialsFromFullRocksIncrease); }, 11},
    {"MaterialsPerRock4", 14, 0, 2,
     [] {
         // One upgrade with two steps, for chunk rocks and for full rocks. The case packs them as
         // chunk * 10 + full: 9 -> 10 and 13 -> 15 are steps of 1 and 2, read back as 12. This
         // stays readable only while the full-rock step is a single digit.
         S::materialsFromChunkRocks = 9;
         S::materialsFromFullRocks = 13;
     },
     "More Ores From Rocks", "Ores mined from chunk rocks: 9 -> 10\nOres mined from full material rocks: 13 -> 15",
     [] { return float(L::materialsFromChunkRocksIncrease * 10 + L::materialsFromFullRocksIncrease); }, 12},
    {"MaterialsPerRock5", 14, 2, 2,
     [] {
         // Maxed, so the stored 13 and 21 are shown with nothing added. The hover still stores the
         // steps 1 and 2, hence 12 again.
         S::materialsFromChunkRocks = 13;
         S::materialsFromFullRocks = 21;
     },
     "More Ores From Rocks", "Ores mined from chunk rocks: 13\nOres mined from full material rocks: 21",
     [] { return float(L::materialsFromChunkRocksIncrease * 10 + L::materialsFromFullRocksIncrease); }, 12},
    {"MaterialsWorthMore1", 15, 0, 4, none, "Ore Value", "Increase the value of every mined ore:\n100% -> 200%",
     [] { return L::materialsWorthIncrease; }, 1},
    {"MaterialsWorthMore8", 15, 5, 5, [] { S::materialsTotalWorth = 275; }, "Ore Value",
     "Total value of mined ores:\n27500%", [] { return L::materialsWorthIncrease; }, 18},
    {"EndlessGold2", 15, 3, 9999, [] { S::materialsTotalWorth = 311; }, "Ore Value",
     "Increase the value of every mined ore:\n31100% -> 32300%", [] { return L::materialsWorthIncrease; }, 12},
    {"ImprovedPickaxe1", 16, 0, 3, none, "Improved Pickaxe", "Increase all pickaxe stats:\n100.0% -> 103.2%",
     [] { return L::improvedPickaxeIncrease; }, 0.032f},
    {"ImprovedPickaxe1", 16, 3, 3, [] { S::improvedPickaxeStrength = 1.096f; }, "Improved Pickaxe",
     "Total pickaxe stat increase:\n109.6%", [] { return L::improvedPickaxeIncrease; }, 0.032f},
    {"EndlessPickaxe1", 16, 0, 9999, [] { S::improvedPickaxeStrength = 1.096f; }, "Improved Pickaxe",
     "Increase all pickaxe stats:\n109.6% -> 109.8%", [] { return L::improvedPickaxeIncrease; }, 0.002f},
    {"BiggerMiningErea1", 17, 0, 5, none, "Bigger Mining Area", "Increase the mining area size:\n100% -> 102%",
     [] { return L::miningAreaIncrease; }, 0.02f},
    {"BiggerMiningErea4", 17, 5, 5, [] { S::miningAreaSize = 1.4f; }, "Bigger Mining Area",
     "Total mining area size increase:\n140%", [] { return L::miningAreaIncrease; }, 0.02f},
    {"ShootCircle", 17, 0, 1, none, "Circle Shots",
     "Every second, a small circle has a 30% chance to shoot in a random direction.\nRocks inside this circle will be "
     "mined.",
     [] { return L::miningAreaIncrease; }, 0},
    {"IncreaseAndDecreaseCircle", 17, 1, 1, none, "In and Out",
     "The mining area will increase and decrease in size:\n110%-95%", [] { return L::miningAreaIncrease; }, 0},
    {"EveryXRockSpawnRock1", 18, 0, 1, none, "Rocks Into More Rocks", "Spawn 1 rock for every 5 rocks mined",
     [] { return L::spawnEveryRockIncrease; }, 1},
    {"EveryXRockSpawnRock1", 18, 1, 1, [] { S::spawnRockEveryXRock = 5; }, "Rocks Into More Rocks",
     "Spawn 1 rock for every 5 rocks mined", [] { return L::spawnEveryRockIncrease; }, 0},
    {"EveryXRockSpawnRock2", 18, 0, 1, [] { S::spawnRockEveryXRock = 5; }, "Rocks Into More Rocks",
     "Spawn 1 rock for every 4 rocks mined", [] { return L::spawnEveryRockIncrease; }, 1},
    {"SpawnRockEveryXSecond1", 18, 0, 1, none, "Wait For More Rocks", "Spawn 1 rock every 1.3 second",
     [] { return L::spawnEverySecondIncrease; }, 0.7f},
    {"SpawnRockEveryXSecond3", 18, 1, 1, [] { S::spawnXRockEveryXSecond = 0.2f; }, "Wait For More Rocks",
     "Spawn 1 rock every 0.2 second", [] { return L::spawnEverySecondIncrease; }, 0},
    {"ChanceToSpawnRockWhenMined1", 18, 0, 6, none, "Rock Spawn Chance",
     "Chance to spawn 1 rock when a rock is mined:\n0.0% -> 2.0%", [] { return L::spawnWhenMinedIncrease; }, 2},
    {"ChanceToSpawnRockWhenMined6", 18, 1, 1, [] { S::chanceToSpawnRockWhenMined = 61; }, "Rock Spawn Chance",
     "Total spawn 1 rock when a rock is mined chance:\n61.00%", [] { return L::spawnWhenMinedIncrease; }, 4},
    {"ChanceToMineRandomRock1", 19, 0, 4, none, "Mine Random Rock",
     "Every pickaxe hit has a chance to spawn a pickaxe and mine a random rock:\n0.00% -> 1.00%",
     [] { return L::chanceToMineRandomRockIncrease; }, 1},
    {"ChanceToMineRandomRock4", 19, 3, 3, [] { S::chanceToMineRandomRock = 22; }, "Mine Random Rock",
     "Total pickaxe spawn chance:\n22.00%", [] { return L::chanceToMineRandomRockIncrease; }, 3},
    {"SpawnPickaxeEverySecond1", 19, 0, 1, none, "Auto Mining", "Mine a random rock every:\n1.00 sec",
     [] { return L::spawnPickaxeEverySecondIncrease; }, 0.2f},
    {"SpawnPickaxeEverySecond3", 19, 1, 1, [] { S::spawnPickaxeEverySecond = 0.4f; }, "Auto Mining",
     "Mine a random rock every:\n0.40 sec", [] { return L::spawnPickaxeEverySecondIncrease; }, 0.3f},
    {"MoreTime1", 20, 0, 5, none, "More Time", "Increase the mining session time:\n15s -> 16s",
     [] { return float(L::moreTimeIncrease); }, 1},
    {"MoreTime4", 20, 3, 3, [] { S::mineSessionTime = 30; }, "More Time", "Total mining session time:\n30s",
     [] { return float(L::moreTimeIncrease); }, 1},
    {"ChanceAdd1SecondEverySecond", 20, 0, 1, none, "1S=1S", "9% chance to add 1 second to the timer every second",
     [] { return float(L::moreTimeIncrease); }, 0},
    {"ChanceAdd1SecondEveryRockMined", 20, 0, 1, none, "Mined Rock = Time",
     "0.075% chance to add 1 second to the timer when a rock is mined", [] { return float(L::moreTimeIncrease); }, 0},
    {"DoubleXpAndMaterial1", 21, 0, 3, none, "Double Double!",
     "Chance to double the value of ores and XP:\n0.00% -> 1.00%", [] { return L::doubleXpAndGoldChanceIncrease; }, 1},
    {"DoubleXpAndMaterial5", 21, 3, 3, [] { S::doubleXpAndGoldChance = 45; }, "Double Double!",
     "Total double ore and XP chance:\n45.00%", [] { return L::doubleXpAndGoldChanceIncrease; }, 5},
    {"DoubleEndless1", 21, 2, 9999, [] { S::doubleXpAndGoldChance = 46; }, "Double Double!",
     "Chance to double the value of ores and XP:\n46.00% -> 46.50%", [] { return L::doubleXpAndGoldChanceIncrease; },
     0.5f},
    {"DoubleDamageChance2", 22, 0, 3, none, "Double Pickaxe Power", "Double pickaxe power chance:\n0% -> 2%",
     [] { return L::doubleDamageChanceIncrease; }, 2},
    {"DoubleDamageChance2", 22, 3, 3, [] { S::doubleDamageChance = 9; }, "Double Pickaxe Power",
     "Double pickaxe power chance:\n9%", [] { return L::doubleDamageChanceIncrease; }, 2},
    {"InstaMine2", 22, 1, 3, [] { S::instaMineChance = 4; }, "Insta Mine!", "Chance to instantly mine a rock:\n4% -> 5%",
     [] { return L::instaMineChanceIncrease; }, 1},
    {"IncreaseAllProjectileChance", 22, 0, 1, none, "Trigger Chance",
     "Lightning, dynamite and plazma ball trigger chance increase:\n+15% of their current trigger chance",
     [] { return L::instaMineChanceIncrease; }, 0},
    {"FinalUpgrade", 22, 0, 1, none, "Big Rock", "You can now mine the big rock.", [] { return 0.0f; }, 0},
};

TEST_F(SkillTreeTextTest, EachFamilyShowsItsTextsAndStoresItsStep) {
    for (const TextCase& c : kCases) {
        SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(c.count) + "/" + std::to_string(c.total));
        GameData fresh;
        // The order counts: load a new game, clear the steps, then apply the case's own values,
        // since a load after setUp would wipe them. The fixed feature strengths from the fixture
        // have to outlast this load, as ShootCircle still expects its 30%.
        SkillTree().LoadData(fresh);
        LevelMechanics().LoadData(fresh);
        zeroSteps();
        c.setUp();
        hover(c.key, c.type, c.count, c.total, 1234);
        EXPECT_EQ(title(), c.title);
        // Whole strings are compared, which pins down the number formats too: the pickaxe
        // lightning chance reads 0.00% -> 0.07% while it can be bought, but a stored 0.21 reads
        // 0.2% once maxed. Some values are stored as a bonus and others as a factor: lightning
        // damage of 0.6 reads 160%, lightning size of 1.25 reads 125%.
        EXPECT_EQ(desc(), c.desc);
        // EXPECT_FLOAT_EQ allows a difference of a few units in the last place, so steps such as
        // 0.07 need not match bit for bit.
        EXPECT_FLOAT_EQ(c.step(), c.stepValue);
        EXPECT_EQ(priceLine(), "Price: 1234");
        EXPECT_EQ(countLine(), "Purchased: " + std::to_string(c.count) + "/" + std::to_string(c.total));
        EXPECT_EQ(priceShown(), c.count < c.total);
    }
}

TEST_F(SkillTreeTextTest, EveryKeyHasItsTextsAtEveryLevelAndStoresItsValue) {
    // The exact count catches a key that was dropped or added, which the loop below cannot do
    // because it sees only the rows that exist.
    EXPECT_EQ(upgradetexts::keys().size(), 154u);
    for (const UpgradeTextKey& row : upgradetexts::keys()) {
        SCOPED_TRACE(std::string(row.key));
        // Not bought, partly bought and maxed. The same three pairs serve every key, even those
        // that the cases above treat as having a single level.
        for (auto [count, total] : {std::pair{0, 3}, std::pair{1, 3}, std::pair{3, 3}}) {
            zeroSteps();
            // Blanked before each hover, since otherwise a row without a text would pass on the
            // text of the row before it.
            loc->skillTreeName_text->setText("");
            loc->skillTreeDesc_text->setText("");
            hover(std::string(row.key), row.type, count, total);
            EXPECT_FALSE(title().empty());
            EXPECT_FALSE(desc().empty());
            // A brace left in the result would mean that a placeholder in the text was not
            // replaced by its number.
            EXPECT_EQ(desc().find('{'), std::string::npos) << desc();
            // Steps are compared at count 0 only, because some one-time upgrades store 0 once
            // bought: EveryXRockSpawnRock1 stores 1 at 0/1 but 0 at 1/1.
            if (count == 0) {
                // A target with neither pointer set counts as 0, so a row without a step has to
                // carry 0 as its value in the key table.
                auto value = [](const StepTarget& t) { return t.i ? double(*t.i) : t.f ? double(*t.f) : 0.0; };
                EXPECT_FLOAT_EQ(float(value(row.step)), float(row.value));
                EXPECT_FLOAT_EQ(float(value(row.step2)), float(row.value2));
            }
        }
    }
    // Both counts are taken after the whole sweep, so one lookup that logged either message fails
    // the test even where the tooltip still showed something.
    EXPECT_EQ(pf::Log::count("has no en translation"), 0);
    EXPECT_EQ(pf::Log::count("Text not found"), 0);
}

TEST_F(SkillTreeTextTest, MaxedLayoutHidesThePriceAndEnlargesTheCountLine) {
    // One level short of the total, the price is visible and the count line sits at y -85 with a
    // scale of 0.8. From the total on, the price goes and the count line moves to -64 and grows to
    // 1.2.
    hover("Rock9", 1, 2, 3);
    EXPECT_TRUE(priceShown());
    EXPECT_EQ(countScale(), (pf::Vec3{0.8f, 0.8f, 0}));
    EXPECT_EQ(countPosition(), (pf::Vec3{0, -85, 0}));
    for (int count : {3, 4}) {  // above the total behaves like equal
        hover("Rock9", 1, count, 3);
        EXPECT_FALSE(priceShown());
        EXPECT_EQ(countScale(), (pf::Vec3{1.2f, 1.2f, 0}));
        EXPECT_EQ(countPosition(), (pf::Vec3{0, -64, 0}));
        // The total shown is the 25 rocks stored for a new game; it is not worked out from the
        // count of 3 or 4 that was passed.
        EXPECT_EQ(desc(), "Total rock spawn count:\n25");
    }
    // An endless upgrade is passed 9999 as its total, so even 5000 levels leave its price on show.
    hover("EndlessGold1", 15, 5000, 9999);
    EXPECT_TRUE(priceShown());
}

TEST_F(SkillTreeTextTest, PriceLineUsesTheBigNumberTextAndIsRemembered) {
    hover("Rock1", 1, 0, 5, 1235);
    EXPECT_EQ(priceLine(), "Price: 1235");
    EXPECT_DOUBLE_EQ(L::currentSkillTreePrice, 1235);
    // 1235 was written out in full, while 2500000 is shortened to 2.5m. The static keeps the
    // number itself, so code that reads it gets the exact amount and not the shortened one.
    hover("Rock1", 1, 0, 5, 2500000);
    EXPECT_EQ(priceLine(), "Price: 2.5m");
    EXPECT_DOUBLE_EQ(L::currentSkillTreePrice, 2500000);
}

TEST_F(SkillTreeTextTest, BoughtTalentPointUpgradeShowsCompleteAndStoresNothing) {
    hover("Talent1", 2, 0, 1);
    EXPECT_EQ(L::moreTalentPointsReduce, 2);
    EXPECT_TRUE(priceShown());
    // Bought: the tree now gives a point every 5 levels; a caller passing an old count still sees it complete.
    S::talentPointsPerXlevel_1_purchaseCount = 1;
    S::extraTalentPointPerLevel = 5;
    // Count 0 is passed on purpose: the tooltip has to go by the tree's own purchase count of 1.
    // The step is then 0, so the text gives the stored 5 and not 5 - 2 = 3, and the price is
    // hidden as it would be for 1/1.
    hover("Talent1", 2, 0, 1);
    EXPECT_EQ(L::moreTalentPointsReduce, 0);
    EXPECT_EQ(desc(), "Receive 1 extra talent point per 5 levels");
    EXPECT_FALSE(priceShown());
    // Talent2 is not bought yet, so its step still comes off the stored value: 5 - 2 = 3 levels.
    hover("Talent2", 2, 0, 1);
    EXPECT_EQ(desc(), "Receive 1 extra talent point per 3 levels");
    EXPECT_EQ(L::moreTalentPointsReduce, 2);
}

TEST_F(SkillTreeTextTest, AHoverWritesOnlyTheStepsOfItsOwnKey) {
    // Steps are statics that last from one hover to the next, so each block here hovers one key,
    // then others, and reads the first key's step afterwards.
    hover("Rock3", 1, 0, 4);
    hover("GoldChunk1", 3, 0, 5);  // another family keeps the rock step
    EXPECT_EQ(L::rockSpawnIncrease, 7);
    EXPECT_FLOAT_EQ(L::goldRockChanceIncrease, 0.4f);

    hover("BiggerMiningErea2", 17, 0, 5);
    hover("ChanceToMineRandomRock3", 19, 0, 3);
    EXPECT_FLOAT_EQ(L::miningAreaIncrease, 0.02f);

    // All three keys share type 22, so this checks keys within one family: the last hover may
    // change neither the 1 from InstaMine1 nor the 2 from DoubleDamageChance2.
    hover("InstaMine1", 22, 0, 3);
    hover("DoubleDamageChance2", 22, 0, 3);
    hover("AllProjectleDoubleDamageChance", 22, 0, 1);
    EXPECT_FLOAT_EQ(L::instaMineChanceIncrease, 1);
    EXPECT_FLOAT_EQ(L::doubleDamageChanceIncrease, 2);

    hover("XP4", 2, 0, 3);
    hover("Talent3", 2, 0, 1);  // the talent key leaves the experience step
    EXPECT_FLOAT_EQ(L::xpIncrease, 0.24f);
    EXPECT_EQ(L::moreTalentPointsReduce, 1);

    hover("LightningChanceS2", 11, 0, 5);
    hover("LightningSplash", 11, 0, 1);  // features write no step
    EXPECT_FLOAT_EQ(L::lightningTriggerChanceS_Increase, 10);
    // Still the 0 that the fixture set, which shows that the per-second key did not write the
    // per-hit step beside it.
    EXPECT_FLOAT_EQ(L::lightningTriggerChancePH_Increase, 0);

    // A key is looked up among its own type only.
    hover("Rock1", 3, 0, 5);
    // Rock1 under its own type 1 would have stored 4; the 7 is still the one from Rock3.
    EXPECT_EQ(L::rockSpawnIncrease, 7);
}

TEST_F(SkillTreeTextTest, UnknownKeyShowsTheFallbackGroupWithTheLastStep) {
    // First hover after start: the stored step is 0, so both values are equal.
    hover("NotAKey", 17, 0, 5);
    // Type 17 falls back on the mining area texts, so an unknown key still gets a title and a
    // description. The key has no step of its own to store, and the fixture's 0 makes both sides
    // 100%.
    EXPECT_EQ(title(), "Bigger Mining Area");
    EXPECT_EQ(desc(), "Increase the mining area size:\n100% -> 100%");
    EXPECT_FLOAT_EQ(L::miningAreaIncrease, 0);

    // The known key leaves 3 in the double-chance step. The unknown key then shows 0 + 3, using a
    // step that belongs to the hover before it.
    hover("DoubleXpAndMaterial3", 21, 0, 3);
    hover("NotAKey", 21, 0, 3);
    EXPECT_EQ(desc(), "Chance to double the value of ores and XP:\n0.00% -> 3.00%");

    // Leaves a step of 0.2 behind, which is why the unknown cobalt key below reads 1.30 + 0.20 =
    // 1.50.
    hover("CobaltFull1", 6, 0, 2);
    hover("CobaltSpawnX", 6, 0, 2);  // metals fall back on their full rocks
    EXPECT_EQ(title(), "More Full Cobalt Rocks");
    EXPECT_EQ(desc(), "Increase the full cobalt rock spawn chance:\n1.30% -> 1.50%");

    // No experience key has been hovered in this test, so that step is still 0 and both sides read
    // 3.
    hover("NotAKey", 2, 0, 3);
    EXPECT_EQ(title(), "More XP");
    EXPECT_EQ(desc(), "Increase XP received from mined rocks:\n3->3");
}

TEST_F(SkillTreeTextTest, UnknownKeyOrTypeWithoutFallbackOnlyRunsTheTail) {
    // The first seven types have keys of their own but no fallback texts; 0 and 23 belong to no
    // family in the case table.
    for (int type : {11, 12, 13, 18, 19, 20, 22, 0, 23}) {
        SCOPED_TRACE(type);
        // Gives the title, the description and the rock step known values, so that the checks can
        // tell what the second hover left alone from what it wrote. It is repeated for each type
        // because the second hover changes the price and count lines.
        hover("Rock1", 1, 0, 5);
        hover("NotAKey", type, 2, 2, 777);
        EXPECT_EQ(title(), "More Rocks");
        EXPECT_EQ(desc(), "More rocks spawn at the beginning of a mining session:\n25->29");
        EXPECT_EQ(priceLine(), "Price: 777");
        EXPECT_EQ(countLine(), "Purchased: 2/2");
        // The layout is part of that tail: 2 of 2 counts as maxed even though the key was not
        // found.
        EXPECT_FALSE(priceShown());
        EXPECT_EQ(L::rockSpawnIncrease, 4);
    }
}

TEST_F(SkillTreeTextTest, WithoutALanguageOnlyThePriceLineAndLayoutChange) {
    hover("Rock1", 1, 0, 5, 10);
    // With every flag off there are no texts to choose, so the title, description and count line
    // keep the English of the first hover. The count line therefore still reads 0/5 after a hover
    // with 5/5.
    setLanguage(0);
    hover("XP1", 2, 5, 5, 99);
    EXPECT_EQ(title(), "More Rocks");
    EXPECT_EQ(desc(), "More rocks spawn at the beginning of a mining session:\n25->29");
    EXPECT_EQ(countLine(), "Purchased: 0/5");
    EXPECT_EQ(priceLine(), "Price: 99");
    // The layout goes by the numbers passed, so 5/5 hides the price although the count line was
    // not rewritten.
    EXPECT_FALSE(priceShown());
    EXPECT_FLOAT_EQ(L::xpIncrease, 0.02f);  // the steps do not depend on the language
}

TEST_F(SkillTreeTextTest, OtherLanguagesUseTheirRowsAndTheDevicesNumberFormats) {
    setLanguage(2);
    // The culture is still English and both values are whole numbers, so this part tests the words
    // alone; the separators come further down.
    hover("Rock1", 1, 0, 5);
    EXPECT_EQ(title(), "Plus de Roches");
    EXPECT_EQ(desc(), "Plus de roches apparaissent au début d'une session de minage :\n25->29");
    EXPECT_EQ(countLine(), "Acheté : 0/5");
    setLanguage(11);
    hover("Rock9", 1, 3, 3);
    EXPECT_EQ(desc(), "岩石生成总数：\n25");
    EXPECT_EQ(countLine(), "已购买: 3/3");

    // Number formats follow the device's culture, whatever the game's language.
    setLanguage(1);
    // The gold text has two decimals and the pickaxe text one, so each culture is tried on two
    // fixed formats.
    struct Format {
        pf::CultureId culture;
        const char* gold;
        const char* pickaxe;
    } formats[] = {
        {pf::CultureId::French, "11,00%->11,40%", "100,0% -> 103,2%"},
        {pf::CultureId::German, "11,00%->11,40%", "100,0% -> 103,2%"},
        {pf::CultureId::Russian, "11,00%->11,40%", "100,0% -> 103,2%"},
        {pf::CultureId::SimplifiedChinese, "11.00%->11.40%", "100.0% -> 103.2%"},
    };
    // French, German and Russian write a decimal comma and Simplified Chinese a point, while the
    // words around the numbers stay English.
    for (const Format& f : formats) {
        pf::Culture::setCurrent(f.culture);
        hover("GoldChunk1", 3, 0, 5);
        EXPECT_EQ(desc(), std::string("Increase the gold chunk rock spawn chance:\n") + f.gold);
        hover("ImprovedPickaxe1", 16, 0, 3);
        EXPECT_EQ(desc(), std::string("Increase all pickaxe stats:\n") + f.pickaxe);
    }
    pf::Culture::setCurrent(pf::CultureId::German);
    hover("PlazmaBallChance1", 13, 0, 3);  // a general-format float too
    // A whole 5 is printed without a separator, so the hover before this cannot show the culture.
    // 5.5 can, and in German it reads 5,5.
    S::plazmaBallTimer = 5.5f;
    hover("PlazmaBallChance1", 13, 0, 3);
    EXPECT_NE(desc().find("The ball lasts 5,5 seconds"), std::string::npos) << desc();
}

}  // namespace
