/*
 * Drives the ore and bar totals through a running game scene and checks credits, doublings,
 * counter texts, resets and the clamp on negative bars. A credit reads talents, artifacts,
 * upgrades and potion bonuses from static members of other classes, then adds to the static totals
 * and statistics. Since these inputs are shared, a test sets the ones it depends on after the new
 * game has loaded. The clamp test has a fixture without set-up, because it must follow the clock
 * from the very start.
 */
#include <string>

#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/state/AllStats.h"
#include "game/state/FormatNumbers.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/upgrades/SkillTree.h"
#include "platform/text/Culture.h"
#include "platform/text/Text.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

using Ledger = GoldAndOreMechanics;

// Starts from a loaded new game with no chance of doubling and a worth of 1, so a plain credit of
// one adds exactly one.
class LedgerTest : public testenv::EngineTest {
protected:
    void SetUp() override {
        pf::Culture::setCurrent(pf::CultureId::English);
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(0.2);  // the save manager has loaded a new game
        ledger = scene().find("GoldAndOreMechanics")->getComponent<Ledger>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer unchecked.
        ASSERT_NE(ledger, nullptr);
        // Set after the load, which could otherwise put the saved values back over them.
        SkillTree::doubleXpAndGoldChance = 0;
        SkillTree::materialsTotalWorth = 1.0f;
    }
    /// Credits one gold ore and tells whether it was doubled.
    bool creditDoubled() {
        // Recognises a doubling by the statistic, whatever caused it. The call is a real credit:
        // it raises the totals and can use up a hammer count.
        int before = AllStats::doubleOreGained;
        ledger->GiveMaterialOre(1, 1);
        return AllStats::doubleOreGained != before;
    }
    Ledger* ledger = nullptr;
};

TEST_F(LedgerTest, NewGameBarsAreTheSinglePrecisionStartValueAndShowZero) {
    for (int m = 1; m <= 8; ++m) {
        // The start value is 0.494 in single precision widened to double, so it is not equal to
        // the double 0.494. Being below 0.5, it shows as 0.
        EXPECT_EQ(*Ledger::BarCounter(m), 0.49399998784065247) << m;
        ASSERT_NE(ledger->BarText(m), nullptr);
        EXPECT_EQ(ledger->BarText(m)->text(), "0") << m;
        EXPECT_EQ(*Ledger::OreCounter(m), 0.0);
    }
}

TEST_F(LedgerTest, GoldStackDoublesEveryNthCreditAfterLaunch) {
    struct Case {
        bool rune, archaeologist;
        int every;
    };
    // The period is 25 credits, one less with the rune and two less with the archaeologist; both
    // together give 22.
    for (Case c : {Case{false, false, 25}, Case{true, false, 24}, Case{false, true, 23}, Case{true, true, 22}}) {
        SCOPED_TRACE(c.every);
        // A new ledger, as at a new launch: its count starts at 0.
        Ledger* l = &scene().create("ledger").addComponent<Ledger>();
        Artifacts::goldStack_found = false;
        // 30 credits are more than the longest period, so counting them by mistake would shift the
        // doublings found below.
        for (int i = 0; i < 30; ++i) l->GiveMaterialOre(1, 1);  // not found: does not count
        Artifacts::goldStack_found = true;
        Artifacts::rune_found = c.rune;
        LevelMechanics::archaeologist_chosen = c.archaeologist;
        std::vector<int> doubledCalls;
        // Three full periods show that the count restarts after a doubling: with both bonuses the
        // hits are calls 22, 44 and 66.
        for (int call = 1; call <= 3 * c.every; ++call) {
            int before = AllStats::doubleOreGained;
            l->GiveMaterialOre(1, 1);
            if (AllStats::doubleOreGained != before) doubledCalls.push_back(call);
        }
        EXPECT_EQ(doubledCalls, (std::vector<int>{c.every, 2 * c.every, 3 * c.every}));
    }
}

TEST_F(LedgerTest, HammerAndGoldStackQuadrupleAndTheRollIsStillDrawn) {
    LevelMechanics::itsHammerTime_chosen = true;
    Artifacts::goldStack_found = true;
    SkillTree::doubleXpAndGoldChance = 100;  // would double anything not yet doubled
    // Brings the gold stack one credit short of its 25th. The hammer has no struck rock yet, so
    // these credits are doubled by chance alone: 24 × 2 = 48.
    for (int i = 0; i < 24; ++i) ledger->GiveMaterialOre(2, 1);
    LevelMechanics::rocksMinedByHammer = 1;
    const double copperBefore = Ledger::totalCopperOre;  // 24 credits, each doubled by chance
    EXPECT_EQ(copperBefore, 48.0);
    const std::uint64_t draws = pf::Random::drawCount();
    const int doubles = AllStats::doubleOreGained;
    ledger->GiveMaterialOre(2, 1);  // 25th: hammer and gold stack on one credit
    // 1 × 2 × 2 = 4. With the chance applied as well it would be 8, so the chance roll does not
    // add to an earlier doubling.
    EXPECT_EQ(Ledger::totalCopperOre - copperBefore, 4.0);
    EXPECT_EQ(AllStats::doubleOreGained, doubles + 2);
    // The roll is drawn even when its result cannot matter, so the random sequence advances the
    // same way with or without an earlier doubling.
    EXPECT_EQ(pf::Random::drawCount(), draws + 1);
    EXPECT_EQ(LevelMechanics::rocksMinedByHammer, 0);
    // The hammer count is spent: the next credit is doubled by chance only.
    ledger->GiveMaterialOre(2, 1);
    EXPECT_EQ(Ledger::totalCopperOre - copperBefore, 6.0);
}

TEST_F(LedgerTest, HammerNeedsTheTalentAndAStruckRock) {
    LevelMechanics::rocksMinedByHammer = 3;
    LevelMechanics::itsHammerTime_chosen = false;
    EXPECT_FALSE(creditDoubled());
    // Without the talent the struck rocks are kept and not spent; with it, one doubled credit uses
    // up one of them.
    EXPECT_EQ(LevelMechanics::rocksMinedByHammer, 3);
    LevelMechanics::itsHammerTime_chosen = true;
    EXPECT_TRUE(creditDoubled());
    EXPECT_EQ(LevelMechanics::rocksMinedByHammer, 2);
}

TEST_F(LedgerTest, ChanceDoublesWhenItExceedsTheDraw) {
    struct Case {
        float chance, potion;
        int roll;
        bool doubles;
    };
    // The sum of both chances must be strictly greater than the roll: 40 + 9.5 beats 49, but 40 +
    // 9 does not. A chance of 0 thus fails even against a roll of 0.
    for (Case c : {Case{0, 0, 0, false}, Case{100, 0, 99, true}, Case{250, 0, 99, true}, Case{50, 0, 49, true},
                   Case{50, 0, 50, false}, Case{49.5f, 0, 49, true}, Case{40, 10, 49, true}, Case{40, 9.5f, 49, true},
                   Case{40, 9, 49, false}}) {
        SkillTree::doubleXpAndGoldChance = c.chance;
        SetRockScreen::potionDoubleChance_increase = c.potion;
        // Fixes the roll, so each row tests the comparison itself and not luck.
        pf::Random::scriptInts({c.roll});
        EXPECT_EQ(creditDoubled(), c.doubles) << c.chance << " + " << c.potion << " vs " << c.roll;
    }
}

TEST_F(LedgerTest, WorthIsFormedInSinglePrecision) {
    SkillTree::materialsTotalWorth = 1.08f;
    ledger->GiveMaterialOre(3, 1);
    // This is 1.08f widened to double. Forming the worth in double precision would give a
    // different value and fail the exact comparison.
    EXPECT_EQ(Ledger::totalIronOre, 1.08000004291534423828125);
    EXPECT_EQ(AllStats::oresMined, 1.08000004291534423828125);

    SkillTree::materialsTotalWorth = 1.0f;
    SetRockScreen::potionMaterialWorthMore_increase = 0.1f;
    // The amount comes first and the metal second: three bars of metal 5, uranium.
    ledger->GiveGoldBar(3, 5);
    const float perUnit = 1.0f + 0.1f;
    EXPECT_EQ(Ledger::totalUraniumBars - 0.49399998784065247, static_cast<double>(perUnit * 3.0f));
    // Guards the test itself: if the single-precision product equalled 3.3, the check above could
    // not tell the two precisions apart.
    EXPECT_NE(static_cast<double>(perUnit * 3.0f), 3.3);
    EXPECT_EQ(AllStats::bardMinedTHEMINE, static_cast<double>(perUnit * 3.0f));
}

TEST_F(LedgerTest, OreCreditUpdatesItsRunCounterText) {
    ledger->GiveMaterialOre(8, 1);
    EXPECT_EQ(Ledger::totalPainiteOre, 1.0);
    EXPECT_EQ(AllStats::oresMined, 1.0);
    EXPECT_EQ(ledger->OreText(8)->text(), "1");
    // One below 1.5 million, so that the credit lands exactly on the value shown as 1.5m.
    Ledger::totalGoldore = 1.5e6 - 1;
    ledger->GiveMaterialOre(1, 1);
    EXPECT_EQ(ledger->OreText(1)->text(), "1.5m");
    // No pulse here: the pop-up starts it on arrival.
    EXPECT_EQ(ledger->OreText(1)->object().localScale().x, 1.4f);
}

TEST_F(LedgerTest, MaterialOutsideOneToEightOnlyCounts) {
    // Takes both neighbours of the valid range and a negative number. Such a credit raises the
    // overall statistic but no metal's own counter.
    for (int type : {0, 9, -1}) {
        double ores = AllStats::oresMined, bars = AllStats::bardMinedTHEMINE;
        ledger->GiveMaterialOre(type, 1);
        ledger->GiveGoldBar(1, type);
        EXPECT_EQ(AllStats::oresMined, ores + 1);
        EXPECT_EQ(AllStats::bardMinedTHEMINE, bars + 1);
    }
    for (int m = 1; m <= 8; ++m) {
        EXPECT_EQ(*Ledger::OreCounter(m), 0.0);
        EXPECT_EQ(*Ledger::BarCounter(m), Ledger::kStartingBars);
    }
}

TEST_F(LedgerTest, GoldBarsCreditTheirMetalAndRefreshTheHub) {
    ledger->GiveGoldBar(1, 3);
    ledger->GiveGoldBar(3, 1);
    EXPECT_EQ(Ledger::totalIronBars, Ledger::kStartingBars + 1);
    EXPECT_EQ(Ledger::totalGoldBars, Ledger::kStartingBars + 3);
    EXPECT_EQ(ledger->BarText(3)->text(), "1");  // 1.494 shows without decimals
    EXPECT_EQ(ledger->BarText(1)->text(), "3");
    Ledger::totalCobaltBars = 2.5e9;  // a spender changed it: any credit rewrites all eight texts
    ledger->GiveGoldBar(1, 2);
    // The credit went to copper, yet the cobalt text changed, so every bar text is refreshed and
    // not just the credited one.
    EXPECT_EQ(ledger->BarText(4)->text(), "2.5b");
    // The credited metal's text pulses from 1 and comes back to 1.
    pf::SceneObject& copper = ledger->BarText(2)->object();
    driver.step();
    // A single frame must already show the pulse, between the rest scale of 1 and a peak of 1.4.
    EXPECT_GT(copper.localScale().x, 1.0f);
    EXPECT_LE(copper.localScale().x, 1.4f);
    driver.runSeconds(0.3);
    EXPECT_EQ(copper.localScale().x, 1.0f);
    EXPECT_EQ(copper.localScale().y, 1.0f);
}

TEST_F(LedgerTest, OverlappingPulsesBothEndAtTheStartScale) {
    // The ore texts rest at a scale of 1.4, unlike the bar texts at 1, so a pulse may reach 1.4 ×
    // 1.4 = 1.96.
    pf::SceneObject& ore = ledger->OreText(2)->object();
    ledger->ScaleGoldAnim(2);
    float peak = 0;
    driver.runSeconds(0.05);
    // Starts while the first pulse is still running. If it took the enlarged scale as its base,
    // the text would end up larger than 1.4.
    ledger->ScaleGoldAnim(2);
    for (int i = 0; i < 30; ++i) {
        driver.step();
        peak = std::max(peak, ore.localScale().x);
        EXPECT_LE(ore.localScale().x, 1.4f * 1.4f + 1e-4f);
        EXPECT_GE(ore.localScale().x, 1.4f);
    }
    // Requires a rise of about a tenth above rest, so the test cannot pass with a text that never
    // moved.
    EXPECT_GT(peak, 1.4f * 1.1f - 1e-4f);
    EXPECT_EQ(ore.localScale().x, 1.4f);
    EXPECT_EQ(ore.localScale().y, 1.4f);
}

TEST_F(LedgerTest, ResetsZeroTheOreAndRestoreTheBars) {
    ledger->GiveMaterialOre(4, 1);
    ledger->GiveGoldBar(5, 6);
    ledger->ResetStuff();
    for (int m = 1; m <= 8; ++m) {
        EXPECT_EQ(*Ledger::OreCounter(m), 0.0);
        EXPECT_EQ(ledger->OreText(m)->text(), "0");
    }
    // Changes a total directly, so ResetBars has to put back a value that no credit produced.
    Ledger::totalPainiteBars = 123456;
    ledger->ResetBars();
    for (int m = 1; m <= 8; ++m) {
        // A reset returns to the new game's starting value, not to zero.
        EXPECT_EQ(*Ledger::BarCounter(m), 0.49399998784065247);
        EXPECT_EQ(ledger->BarText(m)->text(), "0");
    }
}

TEST_F(LedgerTest, TestingButtonsChangeCountersWithoutTexts) {
    struct Case {
        int button;
        double gold, others;
        int talentPoints;
    };
    const double b = Ledger::kStartingBars;
    // Buttons 1 and 2 raise gold only, 3 to 5 raise all eight metals, and 6 gives talent points.
    // The numbers tested outside that range, 0 and 7, set the bars to zero, even below the
    // starting value.
    for (Case c : {Case{1, b + 2000, b, 0}, Case{2, b + 100000, b, 0}, Case{3, b + 1000, b + 1000, 0},
                   Case{4, b + 100000, b + 100000, 0}, Case{5, b + 1000000, b + 1000000, 0}, Case{6, b, b, 10},
                   Case{0, 0, 0, 0}, Case{7, 0, 0, 0}}) {
        // Resets on each pass, so that amounts do not add up across buttons and the gold text
        // starts at 0.
        ledger->ResetBars();
        LevelMechanics::totalTalentPoints = 0;
        ledger->TestingButtons(c.button);
        EXPECT_EQ(Ledger::totalGoldBars, c.gold) << c.button;
        for (int m = 2; m <= 8; ++m) EXPECT_EQ(*Ledger::BarCounter(m), c.others) << c.button;
        EXPECT_EQ(LevelMechanics::totalTalentPoints, c.talentPoints) << c.button;
        // The text keeps the 0 from ResetBars although the total may have changed, because these
        // buttons do not refresh it.
        EXPECT_EQ(ledger->BarText(1)->text(), "0") << c.button;
    }
}

// The negative-bar clamp only runs from 1.1 s after start.
class LedgerClampTest : public testenv::EngineTest {};

TEST_F(LedgerClampTest, NegativeBarsBecomeZeroFromOnePointOneSeconds) {
    scene::buildGameScene(engine);
    driver.start();
    // Waits half a second before setting the negative totals, well before the clamp begins.
    driver.runUntil([] { return pf::Time::time() >= 0.5f; }, 1.0);
    Ledger::totalIridiumBars = -5;
    Ledger::totalIridiumOre = -2;
    // Stops just short of 1.1 s to show the negative total is still untouched. The next wait ends
    // two sixtieths of a second past 1.1 s, leaving the clamp time to run.
    driver.runUntil([] { return pf::Time::time() >= 1.08f; }, 2.0);
    EXPECT_EQ(Ledger::totalIridiumBars, -5.0);
    driver.runUntil([] { return pf::Time::time() >= 1.1f + 2.0f / 60.0f; }, 2.0);
    EXPECT_EQ(Ledger::totalIridiumBars, 0.0);
    EXPECT_EQ(Ledger::totalIridiumOre, -2.0);  // ore is not clamped
    // From now on a negative total lasts at most until the next frame.
    Ledger::totalGoldBars = -0.5;
    driver.step();
    EXPECT_EQ(Ledger::totalGoldBars, 0.0);
}

}  // namespace
