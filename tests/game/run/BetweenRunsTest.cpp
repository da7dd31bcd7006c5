/*
 * Checks how the rock field is prepared before a run and cleared after it, and how the campfire
 * burns rocks. Each test builds the whole game scene, sets static talent flags, scripts the random
 * draws and then calls one step of SetRockScreen. The flags and the draws must be in place before
 * that call, because the step reads them at once. Results are read from static values, from
 * counters and from which scene objects are active. The last two tests drive frames instead,
 * because the burns come at fixed times after lighting.
 */
#include <gtest/gtest.h>

#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/run/RockMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/state/AllStats.h"
#include "game/state/MobileAndTesting.h"
#include "game/state/ObjectPool.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Time.h"
#include "platform/text/Text.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

using pf::SceneObject;

class BetweenRunsTest : public testenv::EngineTest {
protected:
    void SetUp() override {
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(1.0);
        c = scene().find("SetRockScreen")->getComponent<SetRockScreen>();
    }
    SetRockScreen* c = nullptr;
};

TEST_F(BetweenRunsTest, PotionDrinkerGetsTheDrawnPotionWithItsStrength) {
    LevelMechanics::potionDrinker_chosen = true;
    SkillTree::improvedPickaxeStrength = 1.35f;
    // The draw picks the potion: 3 is the one for pickaxe stats, 1 further down the one for
    // material worth.
    pf::Random::scriptInts({3});
    c->ResetBetweenTransitions();
    EXPECT_TRUE(SetRockScreen::isPotionPickaxeStats);
    EXPECT_FALSE(SetRockScreen::isPotionXp);
    EXPECT_TRUE(c->potion_pickaxeStats->activeSelf());
    EXPECT_FALSE(c->potion_xp->activeSelf());
    // 0.05 belongs to the improvedPickaxeStrength of 1.35 set above; the next test leaves that
    // field alone and expects 0.02.
    EXPECT_FLOAT_EQ(SetRockScreen::potionPickaxeStats_increase, 0.05f);
    EXPECT_EQ(SetRockScreen::potionXp_increase, 0.0f);

    // The next set-up clears the last run's potion before drawing.
    pf::Random::scriptInts({1});
    c->ResetBetweenTransitions();
    EXPECT_FALSE(SetRockScreen::isPotionPickaxeStats);
    EXPECT_EQ(SetRockScreen::potionPickaxeStats_increase, 0.0f);
    EXPECT_TRUE(SetRockScreen::isPotionMaterialWorthMore);
    EXPECT_FLOAT_EQ(SetRockScreen::potionMaterialWorthMore_increase, 1.0f);
}

TEST_F(BetweenRunsTest, PotionChuggerGetsAllFourAndTheDrinkersDrawChangesNothing) {
    LevelMechanics::potionDrinker_chosen = LevelMechanics::potionChugger_chosen = true;
    SkillTree::doubleXpAndGoldChance = 20;
    // The drinker's draw is still taken, as the empty script at the end shows, but all four
    // potions are active whatever it says.
    pf::Random::scriptInts({2});
    pf::Random::scriptFloats({0.17f});
    c->ResetBetweenTransitions();
    for (SceneObject* icon : {c->potion_materialsWorthMore, c->potion_xp, c->potion_pickaxeStats,
                              c->potion_doubleMaterialAndXPChance})
        EXPECT_TRUE(icon->activeSelf()) << icon->name();
    // The XP potion's strength is the scripted float itself.
    EXPECT_FLOAT_EQ(SetRockScreen::potionXp_increase, 0.17f);
    // A fifth of the double chance of 20.
    EXPECT_FLOAT_EQ(SetRockScreen::potionDoubleChance_increase, 4.0f);
    EXPECT_FLOAT_EQ(SetRockScreen::potionPickaxeStats_increase, 0.02f);
    EXPECT_EQ(pf::Random::scriptedLeft(), 0u);
}

TEST_F(BetweenRunsTest, ShapeShifterShowsOneDrawnShape) {
    LevelMechanics::shapeShifter_chosen = true;
    // A draw of 2 stands for the square; the other two shapes must be switched off, so that just
    // one is active.
    pf::Random::scriptInts({2});
    c->ResetBetweenTransitions();
    EXPECT_FALSE(c->circleColl->activeSelf());
    EXPECT_TRUE(c->squareColl->activeSelf());
    EXPECT_FALSE(c->hexagonColl->activeSelf());
}

// One row of the table: the situation first, then the expected state. goldVisuals is compared only
// when the talent is chosen, so it says nothing in the first two rows.
struct GoldenCase {
    const char* name;
    bool chosen;
    bool mobile;
    float draw;
    bool golden, normalHand, goldenHand, goldVisuals;
};

// The talent succeeds on a draw below 20: 19.9 hits, 20.0 does not. On desktop both hand objects
// stay active whatever the draw, and the collider visuals stay normal even on a hit. On touch both
// hands are off once the talent is chosen, and a hit shows in the gold shapes.
TEST_F(BetweenRunsTest, GoldenTouchTable) {
    const GoldenCase cases[] = {
        {"not chosen, desktop", false, false, 0, false, true, true, false},
        {"not chosen, touch", false, true, 0, false, true, false, false},
        {"draw fails, desktop", true, false, 20.0f, false, true, true, false},
        {"draw fails, touch", true, true, 20.0f, false, false, false, false},
        {"draw succeeds, desktop", true, false, 19.9f, true, true, true, false},
        {"draw succeeds, touch", true, true, 19.9f, true, false, false, true},
    };
    for (const GoldenCase& g : cases) {
        SCOPED_TRACE(g.name);
        LevelMechanics::goldenTouch_chosen = g.chosen;
        MobileAndTesting::isMobile = g.mobile;
        c->normalCursorHand->setActive(true);  // left alone when the talent is not chosen
        // The counter is static and grows from row to row, so the check uses the difference.
        const int sessions = AllStats::midasTouchSessions;
        // A draw that a row did not use must not feed the next one.
        pf::Random::clearScript();
        pf::Random::scriptFloats({g.draw});
        c->SetGoldenTouch();
        EXPECT_EQ(SetRockScreen::isGoldenHand, g.golden);
        EXPECT_EQ(c->normalCursorHand->activeSelf(), g.normalHand);
        EXPECT_EQ(c->goldenHand->activeSelf(), g.goldenHand);
        if (g.chosen) {
            EXPECT_EQ(c->circleGold->activeSelf(), g.goldVisuals);
            EXPECT_EQ(c->circleNormal->activeSelf(), !g.goldVisuals);
            EXPECT_EQ(c->hexagonGold->activeSelf(), g.goldVisuals);
        }
        EXPECT_EQ(AllStats::midasTouchSessions - sessions, g.golden ? 1 : 0);
    }
    // The flag is static and outlives the test, so it is left at touch whichever row ran last.
    MobileAndTesting::isMobile = true;
}

TEST_F(BetweenRunsTest, FlowersAndCampfireArePlacedOnRandomRows) {
    LevelMechanics::springSeason_chosen = LevelMechanics::camper_chosen = true;
    pf::Random::scriptInts({17});
    c->SetFlowers();
    EXPECT_EQ(SetRockScreen::flowersOnScreen, 17);
    EXPECT_EQ(AllStats::flowersSpawned, 17);
    EXPECT_EQ(scene().findAllWithTag("Flower").size(), 17u);
    // Every entry of the list must be active, so a draw of 17 uses it up completely.
    for (SceneObject* f : c->flowers) {
        EXPECT_TRUE(f->activeSelf());
        EXPECT_FLOAT_EQ(f->localScale().x, 0.075f);
        const auto& rows = c->rockParent;
        // The row is drawn without a script, so the test asks only that the parent is one of the
        // rows.
        EXPECT_NE(std::find(rows.begin(), rows.end(), f->parent()), rows.end());
    }
    EXPECT_EQ(c->totalFlowersText->text(), "X17");

    // The first integer is the row, counted from 0, and the second the x offset; the float is the
    // y offset.
    pf::Random::scriptInts({6, 20});
    pf::Random::scriptFloats({-1.5f});
    c->SetCampfire();
    EXPECT_TRUE(c->campfire->activeSelf());
    EXPECT_EQ(c->campfire->parent(), c->rockParent[6]);
    EXPECT_EQ(c->campfire->localPosition(), (pf::Vec3{20, -1.5f, 0}));
    EXPECT_EQ(AllStats::campfiresSpawned, 1);

    // The field reset takes them back.
    c->SetStuffBackToObjectPool();
    EXPECT_TRUE(scene().findAllWithTag("Flower").empty());
    EXPECT_FALSE(c->campfire->activeSelf());
    // Hiding a flower is not enough: it must also leave its row and go back to its original
    // parent.
    for (SceneObject* f : c->flowers) EXPECT_EQ(f->parent(), c->originalFLowerParent);
}

TEST_F(BetweenRunsTest, FewerFlowerObjectsThanDrawnPlacesWhatThereIs) {
    LevelMechanics::springSeason_chosen = true;
    // Shortens only the controller's list; the flower objects themselves stay in the scene.
    c->flowers.resize(5);
    pf::Log::clear();
    pf::Random::scriptInts({17});
    c->SetFlowers();
    // The count, the statistic and the text all follow the flowers placed, 5, and not the 17
    // drawn.
    EXPECT_EQ(SetRockScreen::flowersOnScreen, 5);
    EXPECT_EQ(AllStats::flowersSpawned, 5);
    EXPECT_EQ(c->totalFlowersText->text(), "X5");
    EXPECT_TRUE(pf::Log::contains("17 flowers drawn but only 5", pf::LogLevel::Warning));
}

TEST_F(BetweenRunsTest, FieldResetReturnsEveryRockButTheBigRock) {
    SetRockScreen::tileWaveNumber = 2;
    c->SpawnRockCount(6);
    c->bigRock->setActive(true);
    ASSERT_EQ(scene().findAllWithTag("Rock").size(), 6u);
    c->SetStuffBackToObjectPool();
    EXPECT_TRUE(scene().findAllWithTag("Rock").empty());
    EXPECT_TRUE(c->bigRock->activeSelf());
    // The rocks must be back in the queue and not merely inactive, or the pool would shrink with
    // every run.
    EXPECT_EQ(ObjectPool::instance->QueueOf(ObjectPool::Kind::Rock).size(), 50u);
}

TEST_F(BetweenRunsTest, CampfireBurnsAGrownRockAtItsFirstPulse) {
    SetRockScreen::isInMiningSession = true;
    SceneObject* rockObject = ObjectPool::instance->GetRockFromPool();
    rockObject->setWorldPosition({3, 3, 0});
    driver.runSeconds(0.45);
    auto* rock = rockObject->getComponent<RockMechanics>();
    // The burn strikes only a rock that has finished growing, so the timing below would mean
    // nothing without this.
    ASSERT_TRUE(rock->isRockSpawnedIn);
    c->campfire->setWorldPosition({3, 3, 0});
    c->campfire->setActive(true);
    const double lit = pf::Time::timePrecise();
    ASSERT_TRUE(driver.runUntil([&] { return rock->isRockBroken; }, 1.0));
    // The wait of 0.28 s ends on a frame boundary. One frame is added for that, with two and a
    // half frames of tolerance.
    EXPECT_NEAR(pf::Time::timePrecise() - lit, 0.28 + 1.0 / 60, 2.5 / 60);
    EXPECT_TRUE(rock->hitByFire);
    EXPECT_FALSE(rockObject->activeSelf());
}

TEST_F(BetweenRunsTest, RockStillGrowingAtABurnIsStruckAtTheNext) {
    // Lit before the rock exists, so that the first burn falls into the rock's growing time.
    c->campfire->setWorldPosition({3, 3, 0});
    c->campfire->setActive(true);
    const double lit = pf::Time::timePrecise();
    driver.runSeconds(0.1);
    SceneObject* rockObject = ObjectPool::instance->GetRockFromPool();
    rockObject->setWorldPosition({3, 3, 0});
    auto* rock = rockObject->getComponent<RockMechanics>();
    // First burn at 0.28 s after lighting: the rock is 0.18 s old, still hidden.
    driver.runSeconds(0.2);
    EXPECT_FALSE(rock->isRockBroken);
    ASSERT_TRUE(driver.runUntil([&] { return rock->isRockBroken; }, 1.0));
    // The second burn, 0.28 + 0.34 s after lighting (each wait ends on a frame).
    EXPECT_NEAR(pf::Time::timePrecise() - lit, 0.62, 3.5 / 60);
}

}  // namespace
