// Ore and bar pop-ups: decoding, flight and credit, the live count however a
// pop-up leaves, hurrying at the end of a run, missing frames.
#include "RunEffectsFixture.h"

using pf::SceneObject;

// Each band keeps its upper edge: 0.3 is still type 1 while 0.3001 is type 2, and 0.9 is still
// type 7. At 0.2 or below, zero and negatives included, the result is 0, which stands for no
// metal.
TEST(OrePopUpDecode, ScaleCodesAndStrictThresholds) {
    struct Case {
        float scale;
        int type;
    };
    const Case cases[] = {{0.25f, 1}, {0.3f, 1},  {0.3001f, 2}, {0.35f, 2}, {0.45f, 3}, {0.5f, 3},
                          {0.55f, 4}, {0.65f, 5}, {0.75f, 6},   {0.85f, 7}, {0.9f, 7},  {0.95f, 8},
                          {1.0f, 8},  {0.2f, 0},  {0.2001f, 1}, {0.0f, 0},  {-1.0f, 0}};
    for (const Case& c : cases) EXPECT_EQ(popups::DecodeMaterialScale(c.scale), c.type) << "scale " << c.scale;
    // Round trip: the scale a metal's sheet row gives its pop-up must decode back to that metal.
    // Types count from 1 and rows from 0, hence the minus one.
    for (int type = 1; type <= 8; ++type)
        EXPECT_EQ(popups::DecodeMaterialScale(metalSheet()[static_cast<std::size_t>(type - 1)].popUpScale), type);
}

class OrePopUpTest : public RunEffectsTest {};

TEST_F(OrePopUpTest, FliesToItsFrameAndCreditsOneOreOnArrival) {
    SkillTree::spawnCopper_purchased = true;
    build();
    inRun();
    // A scale of 0.35 decodes to type 2, so this pop-up is copper. The gold check further down
    // makes sure that the ore does not land in another metal's total.
    SceneObject* p = takeOrePopUp(0.35f, {2, -1});
    EXPECT_EQ(MineMaterialMechanics::totalTextsOnScreen, 1);
    SceneObject* frame = scene().find("CopperIcon_frame");
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(driver.runUntil([&] { return pool->IsQueued(p); }, 2.0));
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalCopperOre, 1.0);
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldore, 0.0);
    EXPECT_EQ(MineMaterialMechanics::totalTextsOnScreen, 0);
    EXPECT_FLOAT_EQ(p->worldPosition().x, frame->worldPosition().x);
    EXPECT_FLOAT_EQ(p->worldPosition().y, frame->worldPosition().y);
    // The icon chosen for the flight stays switched on after the return, so a queued pop-up still
    // carries the look of its last metal.
    EXPECT_TRUE(p->findChild("CopperOre")->activeSelf());
}

TEST_F(OrePopUpTest, CountFollowsLivePopUpsAndEarlyLeaversStillCredit) {
    build();
    inRun();
    std::vector<SceneObject*> taken;
    // Nothing is unlocked beyond a new game's state, and 0.25 decodes to gold, so all ten credits
    // must end up in the gold total.
    for (int i = 0; i < 10; ++i) taken.push_back(takeOrePopUp(0.25f));
    EXPECT_EQ(MineMaterialMechanics::totalTextsOnScreen, 10);
    // Four leave early, two of them before they have even read their scale code.
    driver.runFrames(1);
    pool->ReturnTextFromPool(taken[0]);
    pool->ReturnTextFromPool(taken[1]);
    driver.runSeconds(0.1);
    pool->ReturnTextFromPool(taken[2]);
    pool->ReturnTextFromPool(taken[3]);
    EXPECT_EQ(MineMaterialMechanics::totalTextsOnScreen, 6);
    // An early return pays at that moment: four returned, four gold. The other six cannot have
    // landed yet, because growing alone takes longer than the time that has passed.
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldore, 4.0);
    ASSERT_TRUE(driver.runUntil([] { return MineMaterialMechanics::totalTextsOnScreen == 0; }, 2.0));
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldore, 10.0);
    // Nothing is credited twice once everything is back.
    driver.runSeconds(1.0);
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldore, 10.0);
}

TEST_F(OrePopUpTest, FullCapInFlightCountsBackToZeroWithNoOreLost) {
    build();
    inRun();
    // Even turns take scale 0.25 (gold) and odd turns 0.35 (copper), so 430 pop-ups split into 215
    // of each.
    for (int i = 0; i < MineMaterialMechanics::kPopUpCap; ++i)
        takeOrePopUp(0.25f + 0.1f * static_cast<float>(i % 2), {0.01f * static_cast<float>(i), 0});
    // The plain 430 pins the value of kPopUpCap. If the cap changes, this number and both totals
    // of 215 have to change with it.
    EXPECT_EQ(MineMaterialMechanics::totalTextsOnScreen, 430);
    ASSERT_TRUE(driver.runUntil([] { return MineMaterialMechanics::totalTextsOnScreen == 0; }, 3.0));
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldore, 215.0);
    // Copper is not unlocked, so copper pop-ups have no frame: credited at once all the same.
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalCopperOre, 215.0);
}

TEST_F(OrePopUpTest, FrameNotThereIsLookedForAgainAndThePopUpCreditsAtOnce) {
    SkillTree::spawnIron_purchased = true;
    // With one pop-up in the pool, the second take must hand out the same object. That is what
    // shows the frame search being repeated on a component that has already failed once.
    build([](ObjectPool& p) { p.textPoolSize = 1; });
    SceneObject* frame = scene().findAny("IronIcon_frame");
    frame->setActive(false);
    inRun();
    SceneObject* p = takeOrePopUp(0.45f);
    auto* m = p->getComponent<MineMaterialMechanics>();
    // Iron is type 3 and these arrays count from 0, so its frame sits at index 2.
    EXPECT_FALSE(m->foundOreFrame[2]);
    // No target: credited as soon as it knows its metal, without a flight.
    driver.runSeconds(0.06);
    EXPECT_TRUE(pool->IsQueued(p));
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalIronOre, 1.0);
    EXPECT_EQ(MineMaterialMechanics::totalTextsOnScreen, 0);

    frame->setActive(true);
    SceneObject* again = takeOrePopUp(0.45f);
    ASSERT_EQ(again, p);
    // No frame has run since the take, so the search has to happen while the pop-up is being taken
    // and not later in its flight.
    EXPECT_TRUE(m->foundOreFrame[2]);
    EXPECT_EQ(m->oreFrames[2], frame);
}

TEST_F(OrePopUpTest, HurriedNearTheEndOfARun) {
    build();
    // Settle at most 0.04, grow 0.25, wait 0.01-0.02, fly 0.02-0.03.
    inRun(0.5f);
    SceneObject* late = takeOrePopUp(0.25f);
    const float t0 = pf::Time::time();
    ASSERT_TRUE(driver.runUntil([&] { return pool->IsQueued(late); }, 2.0));
    // The longest hurried stages add up to 0.34 s. The three extra frames (0.05 s) allow for
    // stages that end between frames, which makes the limit 0.39 s.
    EXPECT_LT(pf::Time::time() - t0, 0.04f + 0.25f + 0.02f + 0.03f + 3.0f / 60.0f);

    // With time to spare the wait alone is at least 0.1 and the flight 0.25.
    inRun(10.0f);
    SceneObject* early = takeOrePopUp(0.25f);
    const float t1 = pf::Time::time();
    ASSERT_TRUE(driver.runUntil([&] { return pool->IsQueued(early); }, 2.0));
    // The shortest unhurried stages add up to 0.63 s, well above the hurried limit of 0.39 s, so
    // the two speeds cannot be mistaken for each other.
    EXPECT_GE(pf::Time::time() - t1, 0.03f + 0.25f + 0.1f + 0.25f);
}

TEST_F(OrePopUpTest, StillGrowingWhenTheRunEndsVanishesAndLandsAtOnce) {
    build();
    inRun(4.0f);
    SceneObject* p = takeOrePopUp(0.25f);
    // After 0.1 s the settling (0.04 s at most) is over and the 0.25 s growth is still going on,
    // which is the stage this test has to interrupt.
    driver.runSeconds(0.1);
    EXPECT_GT(p->localScale().x, 0.0f);
    SetRockScreen::isInMiningSession = false;
    driver.runFrames(1);
    EXPECT_FLOAT_EQ(p->localScale().x, 0.0f);
    // 0.005-0.007 s wait and a 0.015 s flight.
    driver.runFrames(3);
    // Four frames at most have passed since the run ended. The three after the vanishing last 0.05
    // s, more than the 0.022 s that wait and flight need together.
    EXPECT_TRUE(pool->IsQueued(p));
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldore, 1.0);
}

TEST_F(OrePopUpTest, OreLandingAfterTheResultsCountedIsNotCredited) {
    build();
    inRun();
    SceneObject* flying = takeOrePopUp(0.25f);
    SceneObject* leaving = takeOrePopUp(0.25f);
    driver.runSeconds(0.1);
    // Once this flag is set, both ways out, landing and early return, must skip the credit. They
    // still have to lower the live count, or it would never get back to zero.
    SetRockScreen::oresPopedUp = true;
    pool->ReturnTextFromPool(leaving);
    ASSERT_TRUE(driver.runUntil([&] { return pool->IsQueued(flying); }, 2.0));
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldore, 0.0);
    EXPECT_EQ(MineMaterialMechanics::totalTextsOnScreen, 0);
}

TEST_F(OrePopUpTest, BarPopUpFliesToItsTotalAndCreditsABar) {
    build();
    const double before = GoldAndOreMechanics::totalGoldBars;
    SceneObject* bar = pool->GetTheMineMaterialFromPool();
    // A bar pop-up comes out of the pool at scale zero, and its taker then writes the metal code
    // into the scale. The code is read some frames later, so it must be set right after the take.
    EXPECT_FLOAT_EQ(bar->localScale().x, 0.0f);
    bar->setLocalScale({0.25f, 0.25f, 0});
    // Bar pop-ups stay out of the live count, which covers ore pop-ups and is what the cap is
    // measured against.
    EXPECT_EQ(MineMaterialMechanics::totalTextsOnScreen, 0);
    // No run: the bar still takes its full flight.
    driver.runSeconds(0.5);
    EXPECT_FALSE(pool->IsQueued(bar));
    ASSERT_TRUE(driver.runUntil([&] { return pool->IsQueued(bar); }, 2.0));
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldBars, before + 1.0);
    SceneObject* frame = scene().find("TotalGoldFrame");
    EXPECT_FLOAT_EQ(bar->worldPosition().x, frame->worldPosition().x);
}

TEST_F(OrePopUpTest, BarPopUpRemovedEarlyCreditsItsBarOnce) {
    build();
    const double before = GoldAndOreMechanics::totalCobaltBars;
    MainMenu::isInTheMine = true;  // a tab change hides the pop-ups before the flag clears
    SceneObject* early = pool->GetTheMineMaterialFromPool();
    // A scale of 0.55 decodes to type 4, here cobalt.
    early->setLocalScale({0.55f, 0.55f, 0});
    SceneObject* later = pool->GetTheMineMaterialFromPool();
    later->setLocalScale({0.55f, 0.55f, 0});
    driver.runFrames(1);
    pool->ReturnTheMineMaterialFromPool(early);  // before it has read its code
    driver.runSeconds(0.3);
    pool->ReturnTheMineMaterialFromPool(later);  // growing
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalCobaltBars, before + 2.0);
    // Two seconds are longer than a bar's whole flight, so a stage timer that outlived the early
    // return would show up here as a third bar.
    driver.runSeconds(2.0);
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalCobaltBars, before + 2.0);
}

TEST_F(OrePopUpTest, PoolFillingFromAnActiveTemplateLeavesNoCountAndNoOre) {
    build([this](ObjectPool& p) {
        // A template left switched on: each copy is switched on and off once while the pool fills.
        SceneObject& t = scene().createTemplate("ActiveOrePopUp");
        t.addComponent<MineMaterialMechanics>().isRocksMaterialPopUp = true;
        // Scale 1 decodes to type 8, a real metal. If the switching off during the fill counted as
        // an early return, ore would appear in that counter, so the loop below looks at all eight.
        t.setLocalScale({1, 1, 1});
        p.textTemplate = &t;
    });
    EXPECT_EQ(MineMaterialMechanics::totalTextsOnScreen, 0);
    for (int type = 1; type <= 8; ++type) EXPECT_DOUBLE_EQ(*GoldAndOreMechanics::OreCounter(type), 0.0);
    inRun();
    takeOrePopUp(0.25f);
    // Exactly one also shows that the fill left no hidden negative count behind.
    EXPECT_EQ(MineMaterialMechanics::totalTextsOnScreen, 1);
}
