// The idle Mine: buying it, its two upgrades and their prices, the chance table,
// the cycle's length with every factor, the batch, the metal roll and delivery.
#include <string>
#include <vector>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/Scripts/Saving/GameData.h"
#include "game/front/MainMenu.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheMine.h"
#include "game/state/AllStats.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/MobileAndTesting.h"
#include "game/state/ObjectPool.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/text/Culture.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"
#include "platform/ui/RectArea.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

/// The real game scene, past the Mine's start wait.
class TheMineTest : public testenv::EngineTest {
protected:
    // Empty on purpose: each test calls start() itself, which lets it pick the desktop or the
    // touch configuration.
    void SetUp() override {}
    // Builds the scene and runs 0.3 s, so that the start waits are over before a test writes to
    // the Mine's static values. A test that set them earlier would see the start wait replace some
    // of them, such as the time step. mine stays null until this has run.
    void start(bool mobile = false) {
        pf::Culture::setCurrent(pf::CultureId::English);
        pf::Random::clearScript();  // the game state is new for every test
        scene::buildGameScene(engine);
        driver.start();
        MobileAndTesting::isMobile = mobile;  // after creation, before the start waits
        driver.runSeconds(0.3);
        mine = scene().findAny("TheMine")->getComponent<TheMine>();
        ASSERT_NE(mine, nullptr);
        LocalizationScript::SetSharedTextsEnglish();
        pf::Log::clear();
    }
    // The culture and the random script are process-wide. Without this, the German culture of the
    // tooltip test or a leftover draw would reach the next test.
    void TearDown() override {
        pf::Culture::resetCurrent();
        pf::Random::clearScript();
    }
    // Also false when there is no AudioManager, no sound of that name or no source on it, so an
    // EXPECT_FALSE on this passes in those cases too.
    bool playing(const char* name) const {
        const Sounds* s = AudioManager::Instance ? AudioManager::Instance->Find(name) : nullptr;
        return s && s->source && s->source->isPlaying();
    }
    // Writes the flags directly, without buying anything. A sheet row without an unlock flag is
    // skipped, and the rock count of 8 matches the metal types 1 to 8. UpdateChances has to be
    // called afterwards for the chances to follow.
    void unlockAllMetals() {
        for (const MetalRow& m : metalSheet())
            if (m.unlockFlag) *m.unlockFlag = true;
        SkillTree::totalMaterialRocksSpawning = 8;
    }
    TheMine* mine = nullptr;
};

// ---------------------------------------------------------------- purchase and upgrades

TEST_F(TheMineTest, BuyingTheMineTakesExactlyItsPriceAndStartsTheCycle) {
    start();
    // A hundredth below the price of 500: the refusal must play its sound and leave the balance
    // untouched.
    GoldAndOreMechanics::totalGoldBars = 499.99;
    mine->PurchaseTheMine();
    EXPECT_TRUE(playing("CantAfford"));
    EXPECT_FALSE(TheMine::isTheMineUnlocked);
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldBars, 499.99);

    // The exact price is enough, so the comparison lets an equal balance through and leaves 0.
    GoldAndOreMechanics::totalGoldBars = 500;
    mine->PurchaseTheMine();
    EXPECT_TRUE(TheMine::isTheMineUnlocked);
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldBars, 0.0);
    EXPECT_TRUE(mine->mineProgressBar->activeSelf());
    EXPECT_TRUE(mine->mineSpeedBtn->activeSelf());
    EXPECT_FALSE(mine->purchaseMineBtn->activeSelf());
    EXPECT_FALSE(mine->lockedMine->activeSelf());
    // The cycle runs: 15 s later a batch of two gold bars is in the ledger.
    driver.runSeconds(15.1);
    // The ledger was at 0 after the purchase, so these two bars can only come from the cycle. The
    // extra 0.1 s leaves room for the frames on which a 15 s wait ends.
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldBars, 2.0);
}

// The next price is the old one times a float factor, computed in double. For the time that factor
// is 1.42f: 300 * 1.42f = 425.99998712539673, not 426. For the bars it is 1.9f: 750 * 1.9f =
// 1424.9999821186066. Rounding a price, or writing the factor as a double, breaks these
// expectations.
TEST_F(TheMineTest, UpgradePricesGrowBySinglePrecisionFactorsAndAreNeverRounded) {
    start();
    GoldAndOreMechanics::totalGoldBars = 1e6;
    const double timePrices[] = {300.0, 425.99998712539673, 604.9199634361273};
    // Each time is the one before less an eighteenth of itself: 15 - 15 / 18 = 14.166667, then
    // 14.166667 - 14.166667 / 18 = 13.37963, then 12.636317.
    const float times[] = {14.166667f, 13.37963f, 12.636317f};
    double bars = GoldAndOreMechanics::totalGoldBars;
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(TheMine::mineTimePrice, timePrices[i]) << i;
        mine->UpgradeMineTime();
        // The balance is followed with the unrounded prices, so charging the rounded price on the
        // button would show here.
        bars -= timePrices[i];
        EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldBars, bars);
        EXPECT_FLOAT_EQ(TheMine::miningTime, times[i]) << i;
    }
    EXPECT_DOUBLE_EQ(TheMine::mineTimePrice, 858.9863221189523);
    // The field holds the step last taken, 13.37963 / 18, and not the next one, which would be
    // 12.636317 / 18 = 0.70202.
    EXPECT_FLOAT_EQ(TheMine::mineTimeDecrase, 0.7433128f);

    const double barPrices[] = {750.0, 1424.9999821186066};
    for (double price : barPrices) {
        EXPECT_DOUBLE_EQ(TheMine::mineMaterialsPrice, price);
        mine->UpgradeMinedMaterials();
    }
    // The Mine starts at 2 bars and each of the two upgrades adds 2.
    EXPECT_EQ(TheMine::barsMined, 6);
    EXPECT_DOUBLE_EQ(TheMine::mineMaterialsPrice, 2707.4999320507054);
}

TEST_F(TheMineTest, PriceTextsAreColouredByWhatTheGoldBarsCover) {
    start();
    MainMenu::isInTheMine = true;
    GoldAndOreMechanics::totalGoldBars = 400;
    // The unrounded price is put in directly; the text shows it as 426 while the stored value
    // stays below that.
    TheMine::mineTimePrice = 425.99998712539673;
    driver.step();
    EXPECT_EQ(mine->mineTimePriceText->text(), "Price: <color=red>426");
    EXPECT_EQ(mine->mineMaterialPriceText->text(), "Price: <color=red>750");
    EXPECT_EQ(mine->theMinePriceText->text(), "Price: <color=red>500");
    // Equal to the price of the bars upgrade: a balance that just covers a price already turns it
    // green.
    GoldAndOreMechanics::totalGoldBars = 750;
    driver.step();
    EXPECT_EQ(mine->mineTimePriceText->text(), "Price: <color=green>426");
    EXPECT_EQ(mine->mineMaterialPriceText->text(), "Price: <color=green>750");
}

// Both layouts keep the upgrade buttons, their panels and the info button
// between the tabs and the hub's bar counters, where they can be seen and pressed.
class TheMineLayoutTest : public TheMineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TheMineLayoutTest, TheUpgradeButtonsStandClearOfTheTabsAndTheBarCounters) {
    start(GetParam());
    // Lowest and highest y of an object in world space. Taking min and max of two corners makes
    // the result independent of the order in which the corners run.
    auto bounds = [](const pf::SceneObject* o) {
        const auto c = o->getComponent<pf::RectArea>()->worldCorners();
        return std::pair{std::min(c[0].y, c[1].y), std::max(c[0].y, c[1].y)};
    };
    // World y grows upwards, so the free band runs from the top edge of the counters to the bottom
    // edge of the tabs. Each object must lie strictly inside it; touching an edge fails.
    const float countersTop = bounds(scene().findAny("BarCountersStrip")).second;
    const float tabsBottom = bounds(scene().findAny("Upgrades")).first;
    for (const pf::SceneObject* o : {mine->speedBUTTON, mine->barsBUTTON, mine->tooltipSpeed, mine->tooltipBars,
                                     scene().findAny("TheMineInfoBtn")}) {
        const auto [low, high] = bounds(o);
        EXPECT_GT(low, countersTop) << o->name();
        EXPECT_LT(high, tabsBottom) << o->name();
    }
}

// The parameter goes to start() as its mobile flag, and the lambda turns it into the readable
// suffix of the test name.
INSTANTIATE_TEST_SUITE_P(BothConfigurations, TheMineLayoutTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "touch" : "desktop"; });

// OpenTooltip reads the mobile flag at the moment of the call, so the test can switch it in a
// running scene. On desktop the call returns without a click sound or any change to the panel.
TEST_F(TheMineTest, TheInfoTooltipOpensOnTouchDevicesOnly) {
    start(false);
    mine->OpenTooltip();
    EXPECT_FALSE(mine->infoTooltip->activeSelf());
    EXPECT_FALSE(playing("UI_Click1"));
    MobileAndTesting::isMobile = true;
    mine->OpenTooltip();
    EXPECT_TRUE(mine->infoTooltip->activeSelf());
    EXPECT_TRUE(mine->infoTooltipDark->activeSelf());
    EXPECT_FLOAT_EQ(mine->infoTooltip->localScale().x, 2.1f);
    mine->CloseTooltip();
    EXPECT_FALSE(mine->infoTooltip->activeSelf());
    EXPECT_FALSE(mine->infoTooltipDark->activeSelf());
}

TEST_F(TheMineTest, StartWaitReplacesTheRecordsStepAndResetEndsTheCycle) {
    start();
    // A new game's record carries 0.7894737; the start wait writes miningTime / 18.
    GameData saved;
    mine->SaveData(saved);
    // 15 / 18 = 0.8333333.
    EXPECT_FLOAT_EQ(saved.mineTimeDecrase, 0.8333333f);

    // Enough for everything below: 500 for the Mine, 300 for the time and 750 for the bars leave
    // 450.
    GoldAndOreMechanics::totalGoldBars = 2000;
    mine->PurchaseTheMine();
    mine->UpgradeMineTime();
    mine->UpgradeMinedMaterials();
    mine->ResetTheMine();
    EXPECT_FALSE(TheMine::isTheMineUnlocked);
    EXPECT_DOUBLE_EQ(TheMine::theMinePrice, 500);
    EXPECT_FLOAT_EQ(TheMine::miningTime, 15);
    EXPECT_DOUBLE_EQ(TheMine::mineTimePrice, 300);
    EXPECT_DOUBLE_EQ(TheMine::mineMaterialsPrice, 750);
    EXPECT_EQ(TheMine::barsMined, 2);
    EXPECT_TRUE(mine->lockedMine->activeSelf());
    EXPECT_FALSE(mine->mineProgressBar->activeSelf());
    // Read after the reset and compared after 20 s, longer than the 15 s cycle. A cycle that
    // survived the reset would have paid in by then.
    const double bars = GoldAndOreMechanics::totalGoldBars;
    driver.runSeconds(20);
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldBars, bars);  // no cycle mines any more
}

// ---------------------------------------------------------------- chances

TEST_F(TheMineTest, ChanceTableFollowsTheUnlockedMetalsRockChances) {
    start();
    mine->UpdateChances();
    // With no other metal unlocked, gold keeps the full 100. The text is already written at this
    // point but stays hidden, because the Mine screen is closed.
    EXPECT_FLOAT_EQ(TheMine::goldChance, 100);
    EXPECT_EQ(mine->chanceTexts[0]->text(), "100%");
    EXPECT_FALSE(mine->chanceTexts[0]->object().activeSelf());

    SkillTree::spawnCopper_purchased = true;
    SkillTree::totalMaterialRocksSpawning = 2;
    MainMenu::isInTheMine = true;
    mine->UpdateChances();
    EXPECT_FLOAT_EQ(TheMine::copperChance, 5.3f);
    // Gold has no chance of its own; it is what the others leave, here 100 - 5.3.
    EXPECT_FLOAT_EQ(TheMine::goldChance, 94.7f);
    EXPECT_EQ(mine->chanceTexts[1]->text(), "5.3%");
    EXPECT_EQ(mine->chanceTexts[0]->text(), "94.7%");
    // Every text shows with the Mine screen, the locked metals' ones too.
    for (pf::Text* t : mine->chanceTexts) EXPECT_TRUE(t->object().activeSelf());

    unlockAllMetals();
    mine->UpdateChances();
    // In type order, gold first. The seven others add up to 18.2, which leaves gold 81.8. Types
    // count from 1, hence the index type - 1.
    const float expected[] = {81.8f, 5.3f, 4.1f, 2.8f, 2.1f, 1.7f, 1.3f, 0.9f};
    for (int type = 1; type <= 8; ++type) EXPECT_NEAR(*TheMine::ChanceOf(type), expected[type - 1], 1e-4) << type;
    EXPECT_EQ(mine->chanceTexts[0]->text(), "81.8%");
}

// ---------------------------------------------------------------- cycle and batch

struct CycleCase {
    const char* what;
    // device to skilled and sign3x switch the factors on; skilled and sign3x are the two that also
    // roll a draw.
    bool device, archaeologist, rune, signFaster, skilled, sign3x;
    // Draws in the order CycleTime takes them, the skilled miners' before the sign's.
    std::vector<float> draws;
    float expected;
};

// Reductions are summed before they are applied: device and sign give 15 * (1 - 0.05 - 0.2) =
// 11.25. The archaeologist and the rune enlarge the device's share only: 0.05 * 1.08 = 0.054 gives
// 14.19. A skilled hit needs a draw below 10 and halves the plain time, 15 to 7.5, with all other
// factors left out. The sign's hit needs a draw below 2.5 and gives 15 / 3 = 5, also without the
// device.
TEST_F(TheMineTest, CycleLengthWithEveryFactor) {
    start();
    const CycleCase cases[] = {
        {"plain", false, false, false, false, false, false, {}, 15.0f},
        {"ancient device", true, false, false, false, false, false, {}, 15.0f * (1 - 0.05f)},
        {"device and archaeologist", true, true, false, false, false, false, {}, 14.19f},
        {"device, archaeologist and rune", true, true, true, false, false, false, {}, 15.0f * (1 - 0.05f * 1.13f)},
        {"sign's faster Mine", false, false, false, true, false, false, {}, 15.0f * (1 - 0.2f)},
        {"skilled miners miss", true, false, false, true, true, false, {10.0f}, 15.0f * (1 - 0.05f - 0.2f)},
        {"skilled miners hit ignore the rest", true, true, true, true, true, true, {9.99f}, 7.5f},
        {"sign's three times faster", true, false, false, false, false, true, {2.0f}, 5.0f},
        {"sign's three times faster misses", false, false, false, false, true, true, {50.0f, 3.0f}, 15.0f},
    };
    // The factors are statics that keep their values between cases, so each pass writes every one
    // of them, switched off or on.
    for (const CycleCase& c : cases) {
        Artifacts::ancientDevice_found = c.device;
        LevelMechanics::archaeologist_chosen = c.archaeologist;
        LevelMechanics::archeologistIncrease = c.archaeologist ? 0.08f : 0.0f;
        Artifacts::rune_found = c.rune;
        Artifacts::runeImproveAll = c.rune ? 0.05f : 0.0f;
        LevelMechanics::isSignFasterMine = c.signFaster;
        LevelMechanics::signFasterMineAmount = 0.2f;
        LevelMechanics::skilledMiners_chosen = c.skilled;
        LevelMechanics::isSignChanceToMine3XFaster = c.sign3x;
        LevelMechanics::signMine3XFasterChance = 2.5f;
        // Drops what a failed case may have left, so that it cannot shift the draws of the next
        // one.
        pf::Random::clearScript();
        for (float d : c.draws) pf::Random::scriptFloats({d});
        const int fastBefore = AllStats::theMine2XTriggers;
        EXPECT_FLOAT_EQ(TheMine::CycleTime(), c.expected) << c.what;
        // A draw left over means that a roll was skipped. After a skilled hit only one draw is
        // scripted, since the sign is no longer asked.
        EXPECT_EQ(pf::Random::scriptedLeft(), 0u) << c.what;
        // The counter belongs to the skilled miners' hit alone; the sign's three times faster
        // cycle must not raise it. 7.5 is exact in a float, so the equality is reliable.
        EXPECT_EQ(AllStats::theMine2XTriggers - fastBefore, c.expected == 7.5f ? 1 : 0) << c.what;
    }
}

TEST_F(TheMineTest, BatchIsDoubledOnceWhenBothDoublesRoll) {
    start();
    TheMine::barsMined = 4;
    LevelMechanics::skilledMiners_chosen = true;
    LevelMechanics::isSignDoubleMaterialsChance = true;
    LevelMechanics::signDoubleMaterialsChance = 30;
    LevelMechanics::isSignMineMoreMaterials = true;
    LevelMechanics::signMoreMaterialsAmount = 3;
    pf::Random::scriptFloats({1.0f, 1.0f});  // both doubles hit
    // The skilled miners double the base before the sign's extra bars are added: 2 * 4 + 3 = 11.
    // The sign's own double, which also hit, is then left out.
    EXPECT_EQ(TheMine::BatchSize(), 2 * 4 + 3);
    EXPECT_EQ(AllStats::theMineDoubleTriggers, 1);
    pf::Random::scriptFloats({50.0f, 1.0f});  // only the sign's
    // The sign doubles the finished sum, extra bars included: (4 + 3) * 2 = 14. The first draw,
    // 50, is the skilled miners' miss.
    EXPECT_EQ(TheMine::BatchSize(), (4 + 3) * 2);
    pf::Random::scriptFloats({50.0f, 50.0f});
    EXPECT_EQ(TheMine::BatchSize(), 4 + 3);
    // Three batches have used six draws, so both doubles are drawn each time, even when the first
    // has already hit.
    EXPECT_EQ(pf::Random::scriptedLeft(), 0u);
}

// The roll takes one draw for every unlocked metal, even after a hit, and keeps the first hit. The
// zeros in the first two rows would hit for the later metals, so the results 8 and 6 prove that
// the rarer metal is not overwritten.
TEST_F(TheMineTest, MetalRollDrawsOncePerUnlockedMetalRarestFirst) {
    start();
    unlockAllMetals();
    mine->UpdateChances();
    // Painite 0.9, iridium 1.3, ismium 1.7, uranium 2.1, cobalt 2.8, iron 4.1, copper 5.3.
    struct Roll {
        std::vector<float> draws;
        int metal;
    };
    const Roll rolls[] = {
        {{0.5f, 0, 0, 0, 0, 0, 0}, 8},                  // painite hits; the others still draw
        {{50, 50, 1.6f, 0, 0, 0, 0}, 6},                // the first hit in the order wins
        {{50, 50, 50, 50, 50, 50, 5.0f}, 2},            // copper
        {{50, 50, 50, 50, 50, 50, 50}, 1},              // nothing hits: gold
    };
    for (const Roll& r : rolls) {
        pf::Random::clearScript();
        for (float d : r.draws) pf::Random::scriptFloats({d});
        EXPECT_EQ(TheMine::RollMetal(), r.metal);
        // Seven draws per roll; one left would mean that the roll stopped at its first hit.
        EXPECT_EQ(pf::Random::scriptedLeft(), 0u);
    }
    SkillTree::painiteSpawn_purchased = false;  // a locked metal draws nothing
    // Six draws for the six metals still unlocked. All miss, so the roll falls back to gold.
    pf::Random::scriptFloats({50, 50, 50, 50, 50, 50});
    EXPECT_EQ(TheMine::RollMetal(), 1);
    EXPECT_EQ(pf::Random::scriptedLeft(), 0u);
}

TEST_F(TheMineTest, BarsFlyFromTheMineScreenAndGoStraightToTheLedgerOtherwise) {
    start();
    GoldAndOreMechanics::totalGoldBars = 500;
    mine->PurchaseTheMine();
    // Screen closed: the batch lands in the ledger at once, worth included.
    SkillTree::materialsTotalWorth = 2;
    // Called directly, without waiting for a cycle. The purchase emptied the ledger, so two bars
    // at a worth of 2 make 4.
    mine->MinedMaterials();
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldBars, 4.0);

    // Screen open: one pop-up per bar, with gold's scale code; each credits on arrival.
    scene().findAny("mineScreen")->setActive(true);
    MainMenu::isInTheMine = true;
    mine->MinedMaterials();
    int flying = 0;
    for (pf::SceneObject* o : scene().findAllWithTag("MinePopUp")) {
        ++flying;
        EXPECT_FLOAT_EQ(o->localScale().x, 0.25f);
        // The start position is random, so only its range can be checked: -120 included, -30
        // excluded.
        EXPECT_GE(o->localPosition().x, -120.0f);
        EXPECT_LT(o->localPosition().x, -30.0f);
    }
    EXPECT_EQ(flying, 2);
    // Unchanged while the bars fly: crediting at launch as well as on arrival would count them
    // twice.
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldBars, 4.0);
    // Long enough for both pop-ups to arrive and far short of the 15 s cycle, so the cycle adds
    // nothing: 4 + 2 * 2 = 8.
    driver.runSeconds(2.0);
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldBars, 8.0);
}

TEST_F(TheMineTest, ProgressBarFollowsTheCycleAndTheNextCycleStartsInTheSameFrame) {
    start();
    // An eighth of a second is exact in binary, so eight frames add up to exactly 1 s and no
    // rounding moves the cycle's end by a frame.
    driver.setFrameTime(0.125f);
    driver.step();
    GoldAndOreMechanics::totalGoldBars = 500;
    // Set before the purchase, because the purchase starts the cycle at once.
    TheMine::miningTime = 1.0f;
    mine->PurchaseTheMine();
    EXPECT_FLOAT_EQ(mine->mineSlider->value(), 0.125f);  // the first frame already advances
    driver.runFrames(3);
    EXPECT_FLOAT_EQ(mine->mineSlider->value(), 0.5f);
    driver.runFrames(4);
    // One advance at the purchase, then three and four frames: eight times 0.125. The bar is full
    // here, but the batch is only mined on the next frame.
    EXPECT_FLOAT_EQ(mine->mineSlider->value(), 1.0f);
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldBars, 0.0);
    driver.step();  // mined, and the next cycle has advanced once in the same frame
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldBars, 2.0);
    EXPECT_FLOAT_EQ(mine->mineSlider->value(), 0.125f);
}

// ---------------------------------------------------------------- texts

TEST_F(TheMineTest, TooltipLinesShowTheTimeAndBarsNowAndAfterTheNextUpgrade) {
    start();
    LocalizationScript* loc = scene().findAny("LocalizationScript")->getComponent<LocalizationScript>();
    ASSERT_NE(loc, nullptr);
    ASSERT_NE(loc->timeToMine, nullptr);
    // One call for each argument, so that both pairs of lines are written before they are
    // compared.
    loc->TheMineTexts(true);
    loc->TheMineTexts(false);
    EXPECT_EQ(loc->timeToMine->text(), "Mining time: 15.00 sec");
    // 15 - 0.8333333 = 14.166667, shown with two decimals.
    EXPECT_EQ(loc->timeToMineUpgraded->text(), "Upgraded: 14.17 sec");
    EXPECT_EQ(loc->materialsMined->text(), "Bars mined: 2");
    EXPECT_EQ(loc->materialsMinedUpgraded->text(), "Upgraded: 4");

    // The upgraded line is what the upgrade then shows; the bars lines stay.
    GoldAndOreMechanics::totalGoldBars = 1000;
    // Planted so that a refresh of the bars lines would show 7. The time upgrade must leave them
    // at 2.
    TheMine::barsMined = 7;
    mine->UpgradeMineTime();
    EXPECT_EQ(loc->timeToMine->text(), "Mining time: 14.17 sec");
    EXPECT_EQ(loc->materialsMined->text(), "Bars mined: 2");

    // Only the number format follows the culture: the decimal point becomes a comma while the
    // words stay English.
    pf::Culture::setCurrent(pf::CultureId::German);
    TheMine::miningTime = 15.0f;
    loc->TheMineTexts(true);
    EXPECT_EQ(loc->timeToMine->text(), "Mining time: 15,00 sec");
}

}  // namespace

namespace {

TEST_F(TheMineTest, TheSignOfTheSignBuffStandsOnTheMineScreen) {
    start();
    LevelMechanics* levels = scene().findAny("LevelMechanics")->getComponent<LevelMechanics>();
    MainMenu* hub = scene().findAny("MainMenu")->getComponent<MainMenu>();
    ASSERT_NE(levels->sign, nullptr);
    bool underMine = false;
    // Walks up the whole parent chain, since the sign may sit several levels below the screen. |=
    // keeps a match found on the way.
    for (pf::SceneObject* o = levels->sign->parent(); o; o = o->parent()) underMine |= o == hub->mineScreen;
    EXPECT_TRUE(underMine);
}

}  // namespace
