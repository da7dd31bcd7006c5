// The catalogue read back: counts, a sample of rows, and agreement between the
// catalogue, the purchase table and the save record.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/Scripts/Saving/GameData.h"
#include "game/upgrades/economy/UpgradeCatalogue.h"
#include "game/upgrades/economy/UpgradePurchases.h"

namespace {

// Pins the totals of the whole catalogue, so that a row lost, doubled or given another metal or
// level count shows up even where no test names it.
TEST(UpgradeCatalogueTest, CountsOfLevelsAndMetals) {
    std::map<int, int> byMaxLevel;
    std::map<Metal, int> byMetal;
    int levels = 0;
    for (const UpgradeEntry& e : kUpgradeCatalogue) {
        ++byMaxLevel[e.maxLevel];
        ++byMetal[e.metal];
        levels += e.maxLevel;
    }
    // The sum follows from the groups below: 41 + 32 + 171 + 24 + 125 + 6 = 399. Both maps add up
    // to 146 rows, the size that the purchase table must match.
    EXPECT_EQ(levels, 399);
    EXPECT_EQ(byMaxLevel, (std::map<int, int>{{1, 41}, {2, 16}, {3, 57}, {4, 6}, {5, 25}, {6, 1}}));
    EXPECT_EQ(byMetal, (std::map<Metal, int>{{Metal::Gold, 44},
                                             {Metal::Copper, 26},
                                             {Metal::Iron, 20},
                                             {Metal::Cobalt, 17},
                                             {Metal::Uranium, 9},
                                             {Metal::Ismium, 10},
                                             {Metal::Iridium, 11},
                                             {Metal::Painite, 9}}));
    // Names the single row with six levels, as the map above tells only that there is one.
    EXPECT_EQ(FindUpgradeByStem("chanceToSpawnRockWhenMined_1")->maxLevel, 6);
}

// One expected row, written by hand. The price is a pointer because the test asks which field the
// row is tied to, not what value it holds.
struct SampleRow {
    const char* stem;
    const char* node;
    const char* purchase;
    const char* key;
    int type;
    Metal metal;
    double basePrice;
    int maxLevel;
    const double* price;
};

TEST(UpgradeCatalogueTest, SampleRowsAsTheTreeKnowsThem) {
    // The rows are picked where a name can't be derived from the stem. goldChunk_5, for example,
    // is bought as goldChunk_5_ and keeps its price in a field with a double underscore, so making
    // these names regular would break the link.
    const SampleRow rows[] = {
        {"spawnMoreRocks_1", "treeUpgrade_moreRocks_1(firstUpgrade)", "MoreRocks1", "Rock1", 1, Metal::Gold, 3, 5,
         &SkillTree::spawnMoreRocks_1_price},
        {"moreXP_3", "treeUpgrade_moreXP_3", "MoreXP3", "XP3", 2, Metal::Copper, 21000, 3, &SkillTree::moreXP_3_price},
        {"talentPointsPerXlevel_3", "treeUpgrade_XtalentPointPerXLevel_3", "TalentPointsPerXLevel3", "Talent3", 2,
         Metal::Copper, 1500000, 1, &SkillTree::talentPointsPerXlevel_3_price},
        {"goldChunk_5", "treeUpgrade_moreGoldRockChance_5", "goldChunk_5_", "GoldChunk5", 3, Metal::Iron, 250000, 5,
         &SkillTree::goldChunk_5__price},
        {"iridiumChunk_1", "treeUpgrade_irituimHigherChance_1", "iridiumChunk_1", "IridiumChunk1", 9, Metal::Iridium,
         25000, 3, &SkillTree::iridiumChunk_1_price},
        {"plazmaBallSpawnSmallChance", "treeUpgrade_plazmaBallSpawnSmallChance_1", "plazmaBallSpawnSmallChance",
         "PlazmbaBallSpawnSmallChance", 13, Metal::Gold, 100000, 1, &SkillTree::plazmaBallSpawnSmallChance_price},
        {"painiteSpawn", "treeUpgrade_spawnPAINITE", "painiteSpawn", "PainiteSpawn", 10, Metal::Iridium, 1000000, 1,
         &SkillTree::painiteSpawn_price},
        {"craft2Material", "treeUpgrade_2GoldBarsCraft", "craft2Material", "2GoldBarsCraft", 22, Metal::Gold, 24000000,
         1, &SkillTree::craft2Material_price},
        {"finalUpgrade", "treeUpgrade_finalUpgrade_newMiningLocation", "finalUpgrade", "FinalUpgrade", 22,
         Metal::Painite, 1000000, 1, &SkillTree::finalUpgrade_price},
    };
    for (const SampleRow& r : rows) {
        const UpgradeEntry* e = FindUpgradeByStem(r.stem);
        // Stops the test on an unknown stem, since the pointer is dereferenced right after.
        ASSERT_NE(e, nullptr) << r.stem;
        EXPECT_EQ(e->nodeName, r.node) << r.stem;
        EXPECT_EQ(e->purchaseName, r.purchase) << r.stem;
        EXPECT_EQ(e->textKey, r.key) << r.stem;
        EXPECT_EQ(e->type, r.type) << r.stem;
        EXPECT_EQ(e->metal, r.metal) << r.stem;
        EXPECT_EQ(e->basePrice, r.basePrice) << r.stem;
        EXPECT_EQ(e->maxLevel, r.maxLevel) << r.stem;
        // Pointers are compared, so a row tied to another upgrade's price fails even when both
        // prices are equal.
        EXPECT_EQ(e->price, r.price) << r.stem;
        // The lookup by purchase name must lead to the very same row, because purchases arrive
        // with that name and not with the stem.
        EXPECT_EQ(FindUpgradeByPurchaseName(r.purchase), e) << r.stem;
    }
    // The unlock chain: each metal is paid in the one before it.
    const std::pair<const char*, Metal> chain[] = {{"spawnCopper", Metal::Gold},    {"spawnIron", Metal::Copper},
                                                   {"cobaltSpawn", Metal::Iron},    {"uraniumSpawn", Metal::Cobalt},
                                                   {"ismiumSpawn", Metal::Uranium}, {"iridiumSpawn", Metal::Ismium},
                                                   {"painiteSpawn", Metal::Iridium}};
    for (const auto& [stem, metal] : chain) EXPECT_EQ(FindUpgradeByStem(stem)->metal, metal) << stem;
}

TEST(UpgradeCatalogueTest, NamesAreUniqueAndEveryRowHasItsSavedFields) {
    std::set<std::string_view> stems, nodes, purchases, keys;
    std::set<std::string> savedNames;
    // The names of the save record's fields are collected once, so that the loops can ask for a
    // field by the name built from a stem.
    for (const FieldInfo& f : kGameDataFields) savedNames.insert(std::string(f.name));
    for (const UpgradeEntry& e : kUpgradeCatalogue) {
        EXPECT_TRUE(stems.insert(e.stem).second) << e.stem;
        EXPECT_TRUE(nodes.insert(e.nodeName).second) << e.nodeName;
        EXPECT_TRUE(purchases.insert(e.purchaseName).second) << e.purchaseName;
        EXPECT_TRUE(keys.insert(e.textKey).second) << e.textKey;
        EXPECT_GE(e.type, 1);
        EXPECT_LE(e.type, 22);
        EXPECT_GE(e.maxLevel, 1);
        EXPECT_LE(e.maxLevel, 6);
        // An ordinary upgrade saves its flag and its count under the stem plus a suffix. A stem
        // renamed without its saved fields fails here.
        EXPECT_TRUE(savedNames.count(std::string(e.stem) + "_purchased")) << e.stem;
        EXPECT_TRUE(savedNames.count(std::string(e.stem) + "_purchaseCount")) << e.stem;
        // The price of an ordinary upgrade must stay out of the save record, while an endless one
        // below is the reverse: its price is saved and it has no purchased flag.
        EXPECT_FALSE(savedNames.count(std::string(e.stem) + "_price")) << e.stem;
    }
    for (const EndlessEntry& e : kEndlessUpgrades) {
        // Endless and ordinary upgrades are bought through the same call by name, so a shared name
        // would make the purchase ambiguous.
        EXPECT_FALSE(purchases.count(e.purchaseName)) << e.purchaseName;
        EXPECT_TRUE(savedNames.count(std::string(e.purchaseName) + "_price")) << e.purchaseName;
        EXPECT_FALSE(savedNames.count(std::string(e.purchaseName) + "_purchased")) << e.purchaseName;
        EXPECT_EQ(e.hoverNumber, MaterialCode(e.metal)) << e.purchaseName;
    }
}

TEST(UpgradeCatalogueTest, EndlessRowsAndTheirNewGamePrices) {
    // A default record stands for a new game, so its endless prices must equal the start prices in
    // the table.
    const GameData fresh;
    const double startPrices[] = {6500000, 3500000, 2500000, 1700000, 1200000, 700000, 500000, 300000};
    const float factors[] = {1.08f, 1.1f, 1.1f, 1.3f, 1.3f, 1.1f, 1.1f, 1.08f};
    const char* keys[] = {"EndlessGold1", "DoubleEndless1", "EndlessXP1",     "EndlessPickaxe1",
                          "EndlessPickaxe2", "EndlessXP2", "DoubleEndless2", "EndlessGold2"};
    const int types[] = {15, 21, 2, 16, 16, 2, 21, 15};
    for (int k = 0; k < 8; ++k) {
        const EndlessEntry& e = kEndlessUpgrades[k];
        // Endless row k belongs to metal k, so the two tables must keep the same order. The
        // expected lists above follow it too, from gold to painite.
        EXPECT_EQ(e.metal, kMetals[k]);
        // Builds the expected name from the metal's lower-case name. Subtracting 32 turns an ASCII
        // letter into its capital, so gold gives endlessGold.
        EXPECT_EQ(e.purchaseName, "endless" + std::string(1, static_cast<char>(MetalName(e.metal)[0] - 32)) +
                                      std::string(MetalName(e.metal).substr(1)));
        EXPECT_EQ(e.startPrice, startPrices[k]);
        // The expected factors are float literals like the field's type. Written as doubles, 1.08
        // would not compare equal to the stored float.
        EXPECT_EQ(e.factor, factors[k]);
        EXPECT_EQ(e.textKey, keys[k]);
        EXPECT_EQ(e.type, types[k]);
    }
    EXPECT_EQ(fresh.endlessGold_price, 6500000.0);
    EXPECT_EQ(fresh.endlessPainite_price, 300000.0);
}

TEST(UpgradeCatalogueTest, PurchaseTableCoversTheCatalogueWithMatchingNames) {
    // With 146 entries, each found in the catalogue and none repeated, the table covers all the
    // catalogue's rows.
    ASSERT_EQ(std::size(kUpgradePurchases), 146u);
    std::set<std::string_view> seen;
    for (const UpgradePurchase& p : kUpgradePurchases) {
        const UpgradeEntry* e = FindUpgradeByPurchaseName(p.purchaseName);
        ASSERT_NE(e, nullptr) << p.purchaseName;
        EXPECT_EQ(e->stem, p.stem);
        // The flag and the count are compared as pointers: a purchase must write to the same
        // fields that the tree reads, or a bought level would never show.
        EXPECT_EQ(e->purchased, p.purchased);
        EXPECT_EQ(e->purchaseCount, p.purchaseCount);
        EXPECT_TRUE(seen.insert(p.purchaseName).second) << p.purchaseName;
        // The lookup has to return the table's own entry, not an equal one elsewhere.
        EXPECT_EQ(FindUpgradePurchase(p.purchaseName), &p);
    }
    // The seven unlocks name their own metal; only four upgrades trigger a tutorial.
    int unlocks = 0;
    std::map<std::string_view, int> triggers;
    for (const UpgradePurchase& p : kUpgradePurchases) {
        if (p.effect == PurchaseEffect::MetalUnlock) {
            ++unlocks;
            // An unlock's purchased flag is the metal's own unlock flag, so buying the upgrade is
            // what opens the metal, with no second flag to keep in step.
            EXPECT_EQ(metal(p.metal).unlockFlag, p.purchased) << p.purchaseName;
        }
        // Zero means no tutorial, so just the entries with a number are collected. Comparing the
        // whole map also catches a trigger added to another upgrade.
        if (p.tutorialTrigger) triggers[p.purchaseName] = p.tutorialTrigger;
    }
    // One for each metal after gold, which is open from the start.
    EXPECT_EQ(unlocks, 7);
    EXPECT_EQ(triggers, (std::map<std::string_view, int>{
                            {"MoreRocks3", 3}, {"fullGold_1", 3}, {"improvedPickaxe_1", 3}, {"spawnCopper", 4}}));
}

}  // namespace
