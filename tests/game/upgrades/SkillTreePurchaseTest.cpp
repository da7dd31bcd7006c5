// Buying upgrades through SkillTree::PurchaseUpgrade with the real ledger, the
// real tooltip texts and steps: every purchase name, refusals, charges, the
// tutorial triggers, the hover mend, the touch step and the endless upgrades.
#include <cmath>
#include <functional>
#include <vector>

#include "game/front/Tutorial.h"
#include "game/progression/LevelMechanics.h"
#include "game/upgrades/EconomyFixture.h"
#include "platform/SceneObject.h"

namespace {

using economytest::Bars;
using economytest::BarsIn;
using economytest::ChangedFields;
using economytest::SetAllBars;
using L = LocalizationScript;

// Buys upgrades through SkillTree::PurchaseUpgrade and checks the charge, the changed run
// parameters, the sounds and the pop-ups. A test first sets the bar counters, then calls Hover,
// which copies a node's price, count and step into static tooltip and text state, and the purchase
// works from those values. Prices, counts or flags altered by a test therefore have to be written
// before Hover, unless the stale state is the point. Snapshots of the save record taken around a
// purchase show which fields it touched.
class PurchaseTest : public economytest::EconomyTest {};

// Keeps what follows the last colon, so "SkillTree::totalRocksToSpawn" gives "totalRocksToSpawn".
// A name without a colon comes back whole, because npos + 1 wraps to 0.
std::string FieldName(std::string_view qualified) {
    return std::string(qualified.substr(qualified.rfind(':') + 1));
}

// One purchase of each of the 146 names changes exactly the fields its row
// names, by the hovered step, charges the catalogue price in its metal and
// counts; then every upgrade is bought to its maximum, where nothing more sells.
TEST_F(PurchaseTest, EveryPurchaseNameBuysItsRowUpToItsMaximumLevel) {
    // Far more than one level costs, and small enough that a double still holds whole-bar
    // differences exactly, which the equality check on the charge needs.
    SetAllBars(1e12);
    for (const UpgradePurchase& p : kUpgradePurchases) {
        SCOPED_TRACE(std::string(p.purchaseName));
        const UpgradeEntry& e = *FindUpgradeByPurchaseName(p.purchaseName);
        Hover(e);
        // Steps of the hovered key, read before the purchase refreshes them for the new count.
        struct Expected {
            std::string field;
            // A double holds any int or float exactly, so both kinds fit here and can be cast back
            // without loss; isInt tells which arithmetic to repeat.
            double before, step;
            bool isInt;
            StepOp op;
        };
        std::vector<Expected> expected;
        for (const StepChange& s : p.steps) {
            if (!s.isSet()) continue;
            const double step = s.intStep ? *s.intStep : *s.floatStep;
            EXPECT_NE(step, 0) << s.stepName << " is 0 at the first level";
            expected.push_back({FieldName(s.targetName), s.intTarget ? *s.intTarget : *s.floatTarget, step,
                                s.intTarget != nullptr, s.op});
        }
        // Taken after the hover, so the difference shows the purchase alone.
        GameData before = Snapshot();
        tree->PurchaseUpgrade(std::string(p.purchaseName));
        GameData after = Snapshot();

        std::set<std::string> changed = ChangedFields(before, after);
        std::set<std::string> want{std::string(e.stem) + "_purchased", std::string(e.stem) + "_purchaseCount",
                                   "totalSkillTreeUpgradesPurchased"};
        for (const Expected& x : expected) want.insert(x.field);
        // These two effects change fields that the row's steps do not list, so their names are
        // added by hand.
        if (p.effect == PurchaseEffect::MetalUnlock) want.insert("totalMaterialRocksSpawning");
        if (p.effect == PurchaseEffect::AllRockChances)
            for (const char* c : {"goldRockChance", "fullGoldRockChance", "copperRockChance", "fullCopperRockChance",
                                  "ironRockChance", "fullIronRockChance", "cobaltRockChance", "fullCobaltRockChance",
                                  "uraniumRockChance", "fullUraniumRockChance", "ismiumRockChance",
                                  "fullIsmiumRockChance", "iridiumRockChance", "fullIridiumRockChance",
                                  "painiteRockChance", "fullPainiteRockChance"})
                want.insert(c);
        // The charge shows as the metal's bar counter changing.
        const std::set<std::string> barNames{"totalGoldBars",    "totalCopperBars", "totalIronBars",
                                             "totalCobaltBars",  "totalUraniumBars", "totalIsmiumBar",
                                             "totalIridiumBars", "totalPainiteBars"};
        // The bar names are gathered in a set of their own first, since erasing from changed while
        // looping over it would invalidate the loop's iterator.
        std::set<std::string> changedBars;
        for (const std::string& n : changed)
            if (barNames.count(n)) changedBars.insert(n);
        for (const std::string& n : changedBars) changed.erase(n);
        EXPECT_EQ(changed, want);
        // Exactly one metal pays. A price that rounded to 0 would fail here too, as no counter
        // would move.
        EXPECT_EQ(changedBars.size(), 1u);
        // The price is read after the purchase, so this also relies on buying a normal upgrade
        // leaving its price as it was.
        EXPECT_EQ(BarsIn(before, e.metal) - BarsIn(after, e.metal), std::round(*e.price));
        EXPECT_EQ(*e.purchaseCount, 1);
        EXPECT_TRUE(*e.purchased);
        EXPECT_EQ(L::currentPurchaseCount, 1);
        for (const Expected& x : expected) {
            const float* f = nullptr;
            const int* i = nullptr;
            for (const StepChange& s : p.steps)
                if (s.isSet() && FieldName(s.targetName) == x.field) f = s.floatTarget, i = s.intTarget;
            // The sum is repeated in the field's own type, so int and float results can be
            // compared exactly, with the same rounding as in the game.
            if (x.isInt) {
                const int want = x.op == StepOp::Add ? static_cast<int>(x.before) + static_cast<int>(x.step)
                                                     : static_cast<int>(x.before) - static_cast<int>(x.step);
                EXPECT_EQ(*i, want) << x.field;
            } else {
                const float b = static_cast<float>(x.before), s = static_cast<float>(x.step);
                EXPECT_EQ(*f, x.op == StepOp::Add ? b + s : b - s) << x.field;
            }
        }
        EXPECT_TRUE(Played("Click_1"));
    }
    EXPECT_EQ(SkillTree::totalSkillTreeUpgradesPurchased, 146);

    // The remaining levels, clicked again and again without a new hover, as a player does.
    for (const UpgradeEntry& e : kUpgradeCatalogue) {
        Hover(e);
        while (*e.purchaseCount < e.maxLevel) tree->PurchaseUpgrade(std::string(e.purchaseName));
        // Taken once the level is at its maximum, so an empty difference means the extra click
        // changed no saved field. The refusal uses the same sound as a lack of bars.
        const GameData before = Snapshot();
        tree->PurchaseUpgrade(std::string(e.purchaseName));
        EXPECT_EQ(savetest::differences(before, Snapshot()), "") << e.stem << " sold past its maximum";
        EXPECT_TRUE(Played("CantAfford"));
    }
    // The 146 first levels plus the 253 remaining ones; the refused clicks at the maximum are not
    // counted.
    EXPECT_EQ(SkillTree::totalSkillTreeUpgradesPurchased, 399);
    EXPECT_EQ(SkillTree::totalUpgradesFullyPurchased, 0);
    EXPECT_EQ(SkillTree::totalMaterialRocksSpawning, 8);
    // The purchase that completes the tree announces the endless upgrades.
    EXPECT_TRUE(SkillTree::isInEndlessPopUp);
    EXPECT_TRUE(tree->endlessUpgradesPopUp->activeSelf());
    EXPECT_TRUE(tree->endlessUpgradesParent->activeSelf());
}

// First-level steps of a few keys, end to end from the hover to the run parameter.
TEST_F(PurchaseTest, StepsOfTheHoveredKeyReachTheRunParameters) {
    SetAllBars(1e12);
    struct Case {
        const char* purchase;
        std::function<double()> read;
        double change;
    };
    // One purchase of moreMeterialsFromRock_4 raises two parameters, so it has two rows, and each
    // row makes its own purchase.
    const Case cases[] = {
        {"MoreRocks1", [] { return SkillTree::totalRocksToSpawn; }, 4},
        {"MoreRocks9", [] { return SkillTree::totalRocksToSpawn; }, 16},
        {"MoreXP3", [] { return LevelMechanics::xpFromRock; }, 0.03f + 0.36f - 0.03f},
        {"TalentPointsPerXLevel1", [] { return SkillTree::extraTalentPointPerLevel; }, -2},
        {"TalentPointsPerXLevel3", [] { return SkillTree::extraTalentPointPerLevel; }, -1},
        {"spawnXRockEveryXSecond_3", [] { return SkillTree::spawnXRockEveryXSecond; }, 2.0f - 0.4f - 2.0f},
        {"moreMeterialsFromRock_4", [] { return SkillTree::materialsFromFullRocks; }, 2},
        {"moreMeterialsFromRock_4", [] { return SkillTree::materialsFromChunkRocks; }, 1},
        {"marterialsWorthMore_5", [] { return SkillTree::materialsTotalWorth; }, 12},
        {"chanceToSpawnRockWhenMined_6", [] { return SkillTree::chanceToSpawnRockWhenMined; }, 4},
    };
    for (const Case& c : cases) {
        // Rows share parameters, so only the difference is compared: MoreRocks1 takes the rocks
        // from 25 to 29 and MoreRocks9 then to 45, which reads as 4 and 16.
        const double before = c.read();
        const UpgradeEntry& e = *FindUpgradeByPurchaseName(c.purchase);
        *e.purchaseCount = 0;  // buy the first level again for the second reading
        // Has to come after the count is reset, because Hover hands the count to SetSkillTreeTexts
        // and the step depends on the level.
        Hover(e);
        tree->PurchaseUpgrade(c.purchase);
        EXPECT_NEAR(c.read() - before, c.change, 1e-6) << c.purchase;
    }
    // improvedPickaxe_2 raises both pickaxe factors by the same 0.035.
    Hover(*FindUpgradeByStem("improvedPickaxe_2"));
    tree->PurchaseUpgrade("improvedPickaxe_2");
    // The expected values are float sums written as the purchase forms them, so exact equality
    // holds where a decimal literal might differ in the last bit.
    EXPECT_EQ(SkillTree::improvedPickaxeStrength, 1.0f + 0.035f);
    EXPECT_EQ(SkillTree::reducePickaxeMineTime, 0.0f + 0.035f);
}

TEST_F(PurchaseTest, StepsThatEndAtTheMaximumOrAfterTheFirstLevel) {
    SetAllBars(1e12);
    // One level: bought, its refreshed step is 0.
    Hover(*FindUpgradeByStem("spawnRockEveryXrock_1"));
    EXPECT_EQ(L::spawnEveryRockIncrease, 1.0f);
    // The purchase applies the hovered step first and refreshes the texts afterwards; in the other
    // order the refreshed 0 would be applied and the level would have no effect.
    tree->PurchaseUpgrade("spawnRockEveryXrock_1");
    EXPECT_EQ(SkillTree::spawnRockEveryXRock, 5.0f);
    EXPECT_EQ(L::spawnEveryRockIncrease, 0.0f);
    Hover(*FindUpgradeByStem("talentPointsPerXlevel_2"));
    tree->PurchaseUpgrade("TalentPointsPerXLevel2");
    EXPECT_EQ(SkillTree::extraTalentPointPerLevel, 5);
    EXPECT_EQ(L::moreTalentPointsReduce, 0);
}

TEST_F(PurchaseTest, ChargesAreRoundedHalfUpAndAnEqualBalanceBuys) {
    struct Case {
        double price;
        double bars;
        bool buys;
        double barsAfter;
    };
    // The balance is compared with the rounded price, not the raw one. 1234.9 bars cannot buy at
    // 1234.5, which rounds to 1235, while 10 bars do buy at 10.4, which rounds to 10.
    const Case cases[] = {
        {1234.5, 1235, true, 0},      {1234.49, 1234, true, 0},   {1234, 1234, true, 0},
        {1234.5, 1234.9, false, 1234.9}, {10.4, 10, true, 0},      {10.5, 10.7, false, 10.7},
        {2.7899999618530273, 3, true, 0}, {11.159999847412109, 11, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // Each row reuses the same node, so its count goes back to 0 and its price is replaced
        // before Hover copies both.
        SkillTree::moreXP_1_purchaseCount = 0;
        SkillTree::moreXP_1_price = c.price;
        Bars(Metal::Gold) = c.bars;
        Hover(*FindUpgradeByStem("moreXP_1"));
        EXPECT_EQ(L::currentHoverPrice, LocalizationScript::RoundHoverPrice(c.price));
        EXPECT_EQ(L::currentSkillTreePrice, L::currentHoverPrice);
        tree->PurchaseUpgrade("MoreXP1");
        EXPECT_EQ(SkillTree::moreXP_1_purchaseCount, c.buys ? 1 : 0);
        EXPECT_EQ(Bars(Metal::Gold), c.barsAfter);
        EXPECT_EQ(Played("CantAfford"), !c.buys);
        EXPECT_EQ(Played("Click_1"), c.buys);
    }
}

TEST_F(PurchaseTest, RoundingOfShownAndChargedPrices) {
    // 1234.5 tells the rounding rules apart: half up gives 1235, half to even would give 1234.
    const std::pair<double, double> cases[] = {{1234.5, 1235}, {1234.49, 1234}, {1234, 1234}, {2.79, 3},
                                               {11.16, 11},    {116.25, 116},   {0, 0},       {22320000, 22320000}};
    for (const auto& [price, shown] : cases) EXPECT_EQ(LocalizationScript::RoundHoverPrice(price), shown) << price;
    // Called directly, without a node: the price 5.5 is stored rounded as 6, and the count 2 and
    // maximum 4 are stored as given.
    tree->locScript->SetSkillTreeTexts("Rock2", 1, 5.5, 2, 4);
    EXPECT_EQ(L::currentHoverPrice, 6);
    EXPECT_EQ(L::currentPurchaseCount, 2);
    EXPECT_EQ(L::currentTotalPurchaseCount, 4);
}

TEST_F(PurchaseTest, RefusalChangesNothingAndTriggersNoTutorial) {
    // The tutorials a purchase triggers show up as the hub's tab buttons they reveal.
    Tutorial* tutorial = tree->tutorialScript;
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->theAnvilButton && tutorial->theMineButton);
    // Both buttons are hidden first, since a button that was already showing could not reveal that
    // a tutorial had been triggered.
    tutorial->theAnvilButton->setActive(false);
    tutorial->theMineButton->setActive(false);
    // In this list 3 stands for the Anvil button and 4 for the Mine button.
    auto revealed = [&] {
        std::vector<int> v;
        if (tutorial->theAnvilButton->activeSelf()) v.push_back(3);
        if (tutorial->theMineButton->activeSelf()) v.push_back(4);
        return v;
    };
    // One bar short of the price in every metal, so no other metal can cover the purchase either.
    SetAllBars(14);
    Hover(*FindUpgradeByStem("spawnMoreRocks_3"));  // 15 gold
    const GameData before = Snapshot();
    tree->PurchaseUpgrade("MoreRocks3");
    EXPECT_EQ(savetest::differences(before, Snapshot()), "");
    EXPECT_TRUE(Played("CantAfford"));
    EXPECT_TRUE(revealed().empty());

    Bars(Metal::Gold) = 15;
    tree->PurchaseUpgrade("MoreRocks3");
    EXPECT_EQ(revealed(), std::vector<int>{3});
    // Hidden again so that a second Anvil trigger in the later purchases would show up in the
    // list.
    tutorial->theAnvilButton->setActive(false);
    EXPECT_EQ(SkillTree::totalRocksToSpawn, 25 + 7);
    EXPECT_EQ(Bars(Metal::Gold), 0);

    // Confirmed tutorials are not triggered again; the copper unlock triggers the Mine's.
    Tutorial::pressedOkAnvil = true;
    SetAllBars(1e9);
    for (const char* stem : {"fullGold_1", "improvedPickaxe_1", "spawnCopper"}) {
        Hover(*FindUpgradeByStem(stem));
        tree->PurchaseUpgrade(stem);
    }
    // The first two purchases would have brought the Anvil button back if its confirmation were
    // ignored, so a lone 4 proves both rules.
    EXPECT_EQ(revealed(), std::vector<int>{4});
}

TEST_F(PurchaseTest, NoCurrencyFlagMeansNoBarsAndAPriceOfZeroIsFree) {
    SetAllBars(1e9);
    Hover(*FindUpgradeByStem("moreTime_1"));
    // Hover has just set the gold flag; clearing them all leaves the purchase with no currency to
    // pay in.
    for (Metal m : kMetals) CurrencyFlag(m) = false;
    // The mend puts the node's own currency back before the check.
    tree->PurchaseUpgrade("moreTime_1");
    EXPECT_EQ(SkillTree::moreTime_1_purchaseCount, 1);
    EXPECT_EQ(Bars(Metal::Gold), 1e9 - 9);
    // A price of 0 (as before the first price computation) buys for nothing.
    SkillTree::moreTime_1_price = 0;
    // The new price counts only once it is hovered, as the purchase charges the copied value.
    Hover(*FindUpgradeByStem("moreTime_1"));
    tree->PurchaseUpgrade("moreTime_1");
    EXPECT_EQ(SkillTree::moreTime_1_purchaseCount, 2);
    EXPECT_EQ(Bars(Metal::Gold), 1e9 - 9);
}

TEST_F(PurchaseTest, MetalUnlocksCountAndShowTheirDecorations) {
    SetAllBars(1e9);
    const char* unlocks[] = {"spawnCopper", "spawnIron", "cobaltSpawn", "uraniumSpawn",
                             "ismiumSpawn", "iridiumSpawn", "painiteSpawn"};
    for (const char* stem : unlocks) {
        Hover(*FindUpgradeByStem(stem));
        tree->PurchaseUpgrade(stem);
    }
    // Each unlock adds one to a count that starts at 1, so seven unlocks give 8.
    EXPECT_EQ(SkillTree::totalMaterialRocksSpawning, 8);
    // Slot 0 is left out: the seven unlocks belong to slots 1 to 7.
    for (int k = 1; k < 8; ++k) {
        ASSERT_NE(tree->fallingSkillTree[k], nullptr);
        EXPECT_TRUE(tree->fallingSkillTree[k]->activeSelf()) << k;
        EXPECT_TRUE(tree->fallingMainMenu[k]->activeSelf()) << k;
    }
    EXPECT_EQ(tree->fallingSkillTree[2]->name(), "fallingIron_skillTree");
    EXPECT_EQ(tree->fallingMainMenu[7]->name(), "fallingPainite_MainMenu");
}

TEST_F(PurchaseTest, AllRocksUpgradeMultipliesTheSixteenChances) {
    SetAllBars(1e9);
    std::vector<float> before;
    // The table holds pointers to the live chances, so the values have to be copied before the
    // purchase changes them.
    for (float* c : kRockChances) before.push_back(*c);
    Hover(*FindUpgradeByStem("increaseSpawnChanceAllRocks"));
    tree->PurchaseUpgrade("increaseSpawnChanceAllRocks");
    // Five percent, worked out in floats like the result it is compared with: a chance of 2 would
    // become 2.1.
    const float factor = 1.0f + 5.0f / 100.0f;
    for (std::size_t k = 0; k < std::size(kRockChances); ++k) EXPECT_EQ(*kRockChances[k], before[k] * factor) << k;
    EXPECT_EQ(Bars(Metal::Gold), 1e9 - 400000);
}

// The purchase charges and applies the hovered values; a click that does not
// come after a hover of its own node takes that node's values first.
TEST_F(PurchaseTest, ClickWithoutItsOwnHoverTakesTheClickedNodesValues) {
    SetAllBars(1e6);
    // Before any hover: price 0 and no key would buy for nothing.
    tree->PurchaseUpgrade("MoreXP1");
    EXPECT_EQ(SkillTree::moreXP_1_purchaseCount, 1);
    // The 12 gold is the clicked node's own price, which the purchase fetched itself; the tooltip
    // name checked below was written on the same path.
    EXPECT_EQ(Bars(Metal::Gold), 1e6 - 12);
    EXPECT_FLOAT_EQ(LevelMechanics::xpFromRock, 0.03f + 0.02f);
    EXPECT_EQ(Tooltip::upgradeName, "XP1");

    // Another node hovered (copper-priced, another step): the click buys its own.
    Hover(*FindUpgradeByStem("moreXP_3"));
    const int rocks = SkillTree::totalRocksToSpawn;
    const float xp = LevelMechanics::xpFromRock;
    tree->PurchaseUpgrade("MoreRocks1");
    EXPECT_EQ(SkillTree::spawnMoreRocks_1_purchaseCount, 1);
    EXPECT_EQ(SkillTree::totalRocksToSpawn, rocks + 4);
    // The experience value and the copper bars stay put, so neither the step nor the currency of
    // the hovered node leaked into this purchase.
    EXPECT_EQ(LevelMechanics::xpFromRock, xp);
    EXPECT_EQ(Bars(Metal::Copper), 1e6);
    EXPECT_EQ(Bars(Metal::Gold), 1e6 - 12 - 3);

    // A hover whose node found no key leaves another node's values: still its own price.
    Hover(*FindUpgradeByStem("spawnMoreRocks_1"));
    tree->PurchaseUpgrade("craft2Material");  // 24,000,000 gold: refused, not sold for 3
    // The 999,985 gold left would easily cover the hovered node's price of 3, so the refusal
    // proves that the clicked node's price was used.
    EXPECT_FALSE(SkillTree::craft2Material_purchased);
    EXPECT_TRUE(Played("CantAfford"));
    EXPECT_EQ(SkillTree::totalRocksToSpawn, rocks + 4);

    // An endless click after a normal hover applies the endless key's step.
    SkillTree::endlessGold_price = 10;
    Hover(*FindUpgradeByStem("moreXP_1"));
    // With the price lowered to 10 the remaining gold is enough, so the only open question is
    // which step gets applied.
    const float worth = SkillTree::materialsTotalWorth;
    tree->PurchaseUpgrade("endlessGold");
    EXPECT_EQ(SkillTree::materialsTotalWorth, worth + 12.0f);
    EXPECT_EQ(Tooltip::hoveringEndless, 1);
}

TEST_F(PurchaseTest, TouchFirstOpensTheConfirmationAndBuysOnlyOnceArmed) {
    MobileAndTesting::isMobile = true;
    SetAllBars(1e6);
    Hover(*FindUpgradeByStem("spawnMoreRocks_1"));
    tree->PurchaseUpgrade("MoreRocks1");
    // The first tap only stores the name and plays the interface click; no level is sold and the
    // purchase sound stays silent.
    EXPECT_EQ(SkillTree::spawnMoreRocks_1_purchaseCount, 0);
    EXPECT_EQ(SkillTree::upgradeNameMobile, "MoreRocks1");
    EXPECT_TRUE(Played("UI_Click1"));
    EXPECT_FALSE(Played("Click_1"));

    SkillTree::pressedPurchaseMobile = true;
    // The flag is set once and serves all five calls, which use the name stored by the first tap,
    // and five is this node's maximum.
    for (int k = 0; k < 5; ++k) tree->PurchaseUpgrade(SkillTree::upgradeNameMobile);
    EXPECT_EQ(SkillTree::spawnMoreRocks_1_purchaseCount, 5);
    EXPECT_TRUE(Played("Click_1"));
    // Maxed: the tap still opens the confirmation, and nothing more is sold.
    tree->PurchaseUpgrade("MoreRocks1");
    EXPECT_EQ(SkillTree::spawnMoreRocks_1_purchaseCount, 5);
    EXPECT_EQ(L::currentPurchaseCount, 5);
    EXPECT_EQ(L::currentTotalPurchaseCount, 5);
}

TEST_F(PurchaseTest, EndlessPurchasesUseTheirOwnPriceAndGrowIt) {
    // Exactly the starting price, so this also covers an equal balance, which buys and leaves 0.
    Bars(Metal::Gold) = 6500000;
    Hover(kEndlessUpgrades[0]);
    // Hovered currency and price play no part.
    for (Metal m : kMetals) CurrencyFlag(m) = false;
    tree->PurchaseUpgrade("endlessGold");
    EXPECT_EQ(Bars(Metal::Gold), 0);
    EXPECT_EQ(SkillTree::materialsTotalWorth, 13.0f);
    // The growth factor is the float 1.08 widened to double, so the new price is about
    // 7,020,000.28 instead of a round 7,020,000.
    EXPECT_EQ(SkillTree::endlessGold_price, 6500000 * 1.0800000429153442);
    EXPECT_NEAR(SkillTree::endlessGold_price, 7020000.28, 0.01);
    EXPECT_EQ(SkillTree::endlessGold_purchaseCount, 1);
    EXPECT_EQ(L::currentPurchaseCount, 1);
    EXPECT_EQ(SkillTree::totalSkillTreeUpgradesPurchased, 1);

    // Refused below the price: nothing changes.
    Bars(Metal::Cobalt) = 1699999;
    // The balance is one bar below the 1,700,000 price.
    Hover(kEndlessUpgrades[3]);
    GameData before = Snapshot();
    tree->PurchaseUpgrade("endlessCobalt");
    EXPECT_EQ(savetest::differences(before, Snapshot()), "");
    EXPECT_TRUE(Played("CantAfford"));

    // Two cobalt purchases: the second costs the grown price; both pickaxe factors grow.
    Bars(Metal::Cobalt) = 1e8;
    tree->PurchaseUpgrade("endlessCobalt");
    tree->PurchaseUpgrade("endlessCobalt");
    // Endless prices are charged unrounded: the second purchase costs about 2,209,999.92, and
    // rounding it to 2,210,000 would break the equality.
    EXPECT_EQ(Bars(Metal::Cobalt), 1e8 - 1700000 - 1700000 * 1.2999999523162842);
    // Added in two steps, as the two purchases do it; a single 0.004 could round differently.
    EXPECT_EQ(SkillTree::improvedPickaxeStrength, 1.0f + 0.002f + 0.002f);
    EXPECT_EQ(SkillTree::reducePickaxeMineTime, 0.0f + 0.002f + 0.002f);
    EXPECT_EQ(SkillTree::endlessCobalt_purchaseCount, 2);
    // One gold and two cobalt purchases; the refused one does not count.
    EXPECT_EQ(SkillTree::totalSkillTreeUpgradesPurchased, 3);

    // Geometric growth, one multiplication per purchase.
    Bars(Metal::Painite) = 1e12;
    Hover(kEndlessUpgrades[7]);
    // The expected price is multiplied once per purchase, because a power taken in one go could
    // differ in the last bits. Ten steps lead from 300,000 to about 647,678.
    double price = 300000;
    for (int k = 0; k < 10; ++k) {
        tree->PurchaseUpgrade("endlessPainite");
        price *= static_cast<double>(1.08f);
    }
    EXPECT_EQ(SkillTree::endlessPainite_price, price);
    EXPECT_EQ(SkillTree::endlessPainite_purchaseCount, 10);
    EXPECT_FALSE(SkillTree::isInEndlessPopUp);
}

TEST_F(PurchaseTest, EndlessPopUpOpensAtTheCompletingPurchaseUntilConfirmed) {
    SetAllBars(1e9);
    // Two short of the 399 levels in the tree. The nodes themselves are not bought out, so the
    // pop-up goes by this running total alone.
    SkillTree::totalSkillTreeUpgradesPurchased = 397;
    Hover(*FindUpgradeByStem("spawnMoreRocks_1"));
    tree->PurchaseUpgrade("MoreRocks1");
    // The total is 398 here, still one short.
    EXPECT_FALSE(SkillTree::isInEndlessPopUp);
    EXPECT_FALSE(tree->endlessUpgradesPopUp->activeSelf());
    tree->PurchaseUpgrade("MoreRocks1");  // the 399th
    EXPECT_TRUE(SkillTree::isInEndlessPopUp);
    EXPECT_TRUE(tree->endlessUpgradesPopUp->activeSelf());
    EXPECT_TRUE(tree->endlessUpgradesParent->activeSelf());

    tree->PressOkEndless();
    EXPECT_TRUE(Played("UI_Click1"));
    EXPECT_FALSE(SkillTree::isInEndlessPopUp);
    // The confirmation closes the pop-up but leaves the endless upgrades themselves visible.
    EXPECT_TRUE(SkillTree::hasPressedEndlessOK);
    EXPECT_FALSE(tree->endlessUpgradesPopUp->activeSelf());
    EXPECT_TRUE(tree->endlessUpgradesParent->activeSelf());
    // Confirmed once: later purchases, endless ones too, do not bring it back.
    tree->PurchaseUpgrade("MoreRocks1");
    // The running total passes 399 with these purchases, reaching 400 and 401, and the stored
    // confirmation keeps the pop-up shut.
    Hover(kEndlessUpgrades[1]);
    tree->PurchaseUpgrade("endlessCopper");
    EXPECT_EQ(SkillTree::endlessCopper_purchaseCount, 1);
    EXPECT_FALSE(SkillTree::isInEndlessPopUp);
    EXPECT_FALSE(tree->endlessUpgradesPopUp->activeSelf());
}

TEST_F(PurchaseTest, UnknownNameBuysNothing) {
    SetAllBars(1e9);
    const GameData before = Snapshot();
    // Cleared so that the warning found below can only come from this call.
    pf::Log::clear();
    // The name starts with the valid MoreRocks1, so matching by prefix would wrongly sell that
    // node.
    tree->PurchaseUpgrade("MoreRocks10");
    EXPECT_EQ(savetest::differences(before, Snapshot()), "");
    EXPECT_TRUE(pf::Log::contains("MoreRocks10", pf::LogLevel::Warning));
}

}  // namespace
