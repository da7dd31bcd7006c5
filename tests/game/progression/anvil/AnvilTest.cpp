/*
 * Plays the anvil inside the real game scene: which pickaxe is crafted and equipped, how its stats
 * reach the mining hand, and how a held press turns bars into a new pickaxe. State is split
 * between static fields, such as bars, bonuses and ownership, and the anvil component found in the
 * scene, so the fixture starts the scene before a test changes either. For a craft, the tab is
 * opened, a pickaxe is shown and a press is held while frames run. A last suite plants broken
 * ownership records and lets the start-up mend them.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "game/front/MainMenu.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/anvil/CraftMobileButton.h"
#include "game/run/HandMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/text/Culture.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

// The mouse button of the anvil: held it crafts the shown pickaxe, and one press equips a pickaxe
// that is already crafted.
constexpr int kRight = 1;

/// The real game scene, 0.3 s in: the anvil's start wait has run.
class AnvilTest : public testenv::EngineTest {
protected:
    void SetUp() override { start(true); }

    // The device flag is set between building and starting, so the start-up code already sees it.
    // English culture and English shared texts are fixed because tests compare labels such as
    // "0.38s" and "Hold to craft" letter by letter.
    void start(bool mobile) {
        pf::Culture::setCurrent(pf::CultureId::English);
        scene::buildGameScene(engine);
        MobileAndTesting::isMobile = mobile;
        driver.start();
        driver.runSeconds(0.3);
        anvil = scene().findAny("TheAnvil")->getComponent<TheAnvil>();
        ASSERT_NE(anvil, nullptr);
        LocalizationScript::SetSharedTextsEnglish();
    }
    // The culture is process-wide and would otherwise carry over into later tests.
    void TearDown() override { pf::Culture::resetCurrent(); }

    /// The panel shows pickaxe k (1..14), as the arrows would leave it.
    void show(int k) {
        // The index counts from 0 while pickaxes are numbered from 1, so pickaxe 2 is index 1.
        // EquipPickaxe takes the same zero-based index.
        anvil->pickaxeNumber = k - 1;
        anvil->CheckPickaxes();
    }
    void openAnvilTab() {
        MainMenu::isInTheAnvil = true;
        // The screen and the hub it lies in.
        for (pf::SceneObject* o = scene().findAny("anvilScreen"); o; o = o->parent()) o->setActive(true);
    }
    std::string text(pf::Text* t) const { return t ? t->text() : "<none>"; }

    TheAnvil* anvil = nullptr;
};

TEST_F(AnvilTest, ANewGameMinesWithTheStartingPickaxe) {
    EXPECT_TRUE(TheAnvil::pickaxe1_crafted);
    EXPECT_TRUE(TheAnvil::pickaxe1_equipped);
    for (int k = 2; k <= 14; ++k) EXPECT_FALSE(TheAnvil::IsCrafted(k) || TheAnvil::IsEquipped(k)) << k;
    EXPECT_FLOAT_EQ(TheAnvil::currentMineTime, 0.38f);
    EXPECT_FLOAT_EQ(TheAnvil::currentMinePower, 2.5f);
    EXPECT_FLOAT_EQ(TheAnvil::current2XPowerChance, 1.1f);
    EXPECT_FLOAT_EQ(TheAnvil::currentColliderSize, 1.21f);
    EXPECT_FLOAT_EQ(TheAnvil::collTime, 0.04f);
    // The labels repeat the four stats above with two decimals, so 2.5 shows as "2.50"; time adds
    // an s and the chance a percent sign.
    EXPECT_EQ(text(anvil->currentMineTime_text), "0.38s");
    EXPECT_EQ(text(anvil->currentMinePower_text), "2.50");
    EXPECT_EQ(text(anvil->current2XPowerChance_text), "1.10%");
    EXPECT_EQ(text(anvil->currentMiningErea_text), "1.21");
    EXPECT_EQ(anvil->pickaxeNumber, 0);
    EXPECT_TRUE(anvil->playSound);
    EXPECT_DOUBLE_EQ(TheAnvil::pickaxe13_painitePrice, 700000.0);
    // Touch devices offer no skins.
    EXPECT_FALSE(TheAnvil::skinsEnabled);
    EXPECT_FALSE(anvil->skinLeftBTN->activeSelf());
}

TEST_F(AnvilTest, EffectiveStatsApplyEveryMultiplierToEachPickaxe) {
    struct Case {
        const char* name;
        bool claw;
        float rune, archaeologist, potion, strength, reduce, area, shape;
        // Expected results, each relative to the plain catalogue value, where 1 means the bonus
        // leaves that stat alone.
        float time, power, twoX, reach;  // factors on the catalogue values
    };
    // Speed bonuses divide the time instead of subtracting from it: 0.25 faster gives 1 / 1.25 =
    // 0.8 of it. Rune and archaeologist add up and strengthen the claw, not the power itself: 0.06
    // * (1 + 0.5 + 0.08) = 0.0948, so power grows by 9.48 percent. The improved pickaxe raises
    // power, double chance and reach but leaves time unchanged.
    const Case cases[] = {
        {"none", false, 0, 0, 0, 1, 0, 1, 0, 1, 1, 1, 1},
        {"claw", true, 0, 0, 0, 1, 0, 1, 0, 1, 1.06f, 1, 1},
        {"claw, rune and archaeologist", true, 0.5f, 0.08f, 0, 1, 0, 1, 0, 1, 1 + 0.06f * 1.58f, 1, 1},
        {"potion", false, 0, 0, 0.1f, 1, 0, 1, 0, 1 / 1.1f, 1.1f, 1.1f, 1.1f},
        {"improved pickaxe", false, 0, 0, 0, 1.2f, 0, 1, 0, 1, 1.2f, 1.2f, 1.2f},
        {"faster mining", false, 0, 0, 0, 1, 0.25f, 1, 0, 1 / 1.25f, 1, 1, 1},
        {"bigger area and shape shifter", false, 0, 0, 0, 1, 0, 1.3f, 0.06f, 1, 1, 1, 1.3f * 1.06f},
    };
    for (const Case& c : cases) {
        // All seven bonuses are written for every case, so nothing is left over from the one
        // before. The claw's 0.06 stays set throughout and must count only while the claw is
        // found.
        Artifacts::wolfClaw_found = c.claw;
        Artifacts::clawChance = 0.06f;
        Artifacts::runeImproveAll = c.rune;
        LevelMechanics::archeologistIncrease = c.archaeologist;
        SetRockScreen::potionPickaxeStats_increase = c.potion;
        SkillTree::improvedPickaxeStrength = c.strength;
        SkillTree::reducePickaxeMineTime = c.reduce;
        SkillTree::miningAreaSize = c.area;
        LevelMechanics::shapeShifterSizeIncrease = c.shape;
        for (int k = 1; k <= 14; ++k) {
            const PickaxeCatalogueEntry& e = kPickaxeCatalogue[static_cast<std::size_t>(k - 1)];
            // The time goes in 0.04 s above the catalogue value, and the expectation below adds
            // the same 0.04 before applying the factor.
            anvil->DisplayEquippedAndSetStats(e.mineTime + 0.04f, e.minePower, e.twoXChance, e.miningAreaSize);
            SCOPED_TRACE(std::string(c.name) + ", pickaxe " + std::to_string(k));
            EXPECT_NEAR(TheAnvil::currentMineTime, (e.mineTime + 0.04f) * c.time, 1e-5);
            EXPECT_NEAR(TheAnvil::currentMinePower, e.minePower * c.power, 1e-4);
            EXPECT_NEAR(TheAnvil::current2XPowerChance, e.twoXChance * c.twoX, 1e-4);
            EXPECT_NEAR(TheAnvil::currentColliderSize, e.miningAreaSize * c.reach, 1e-4);
            // The computed reach must also arrive at the object in the scene, whose scale is what
            // the hand really uses.
            EXPECT_FLOAT_EQ(anvil->handCollider->localScale().x, TheAnvil::currentColliderSize);
        }
    }
}

TEST_F(AnvilTest, ThePulsingAreaSwingsBetweenItsBounds) {
    SkillTree::increaseAndDecreaseMinignErea_purchased = true;
    anvil->EquipPickaxe(0);  // base 1.21: the pulse starts
    pf::SceneObject* hand = anvil->handCollider;
    // Watched over the first cycle: up to 1.1 times the base, down to 0.95 times it.
    float top = 0, bottom = 10;
    float sizeMidCycle = 0;
    // 250 frames are a little over 4 s, enough for one rise and one fall. With a base of 1.21 the
    // bounds are 1.21 * 1.1 = 1.331 and 1.21 * 0.95 = 1.1495.
    for (int f = 0; f < 250; ++f) {
        driver.runFrames(1);
        top = std::max(top, hand->localScale().x);
        if (f > 130 && f < 250) bottom = std::min(bottom, hand->localScale().x);
        // During the rise only the hand's scale moves and the static size still reads the base.
        // After the fall the static size holds the minimum, which is why both are checked.
        if (f == 60) sizeMidCycle = TheAnvil::currentColliderSize;
    }
    EXPECT_NEAR(top, 1.331f, 1e-4);
    EXPECT_NEAR(bottom, 1.1495f, 1e-4);
    EXPECT_FLOAT_EQ(sizeMidCycle, 1.21f);
    EXPECT_NEAR(TheAnvil::currentColliderSize, 1.1495f, 1e-5);
    // The next up phase climbs from the minimum back to the maximum.
    top = 0;
    // This time the climb starts from 1.1495 and not from the base, yet it must end at the same
    // maximum.
    for (int f = 0; f < 130; ++f) {
        driver.runFrames(1);
        top = std::max(top, hand->localScale().x);
    }
    EXPECT_NEAR(top, 1.331f, 1e-4);
    // During an inflate burst the swing is 1.4 times larger.
    LevelMechanics::isDoubleAreaSize = true;
    driver.runFrames(1);
    // The two sizes are read one frame apart while the swing goes on, so their ratio is only near
    // 1.4 and needs the 0.02 of tolerance.
    const float inflated = anvil->squareCollider->localScale().x;
    LevelMechanics::isDoubleAreaSize = false;
    driver.runFrames(1);
    EXPECT_NEAR(inflated / anvil->squareCollider->localScale().x, 1.4f, 0.02f);
    // A recomputation restarts from the new base: the old minimum is not kept.
    anvil->EquipPickaxe(0);
    EXPECT_FLOAT_EQ(TheAnvil::currentColliderSize, 1.21f);
}

TEST_F(AnvilTest, HoldingCraftsOnlyAfterTheFullTime) {
    openAnvilTab();
    show(2);
    GoldAndOreMechanics::totalGoldBars = 65;
    // Released at 2.3 s: nothing is crafted and the progress is lost.
    driver.pressMouse(kRight);
    driver.runSeconds(2.3);
    EXPECT_TRUE(anvil->isCrafting);
    // The circle fills in proportion to the hold: 2.3 of 2.4 s is about 0.958.
    EXPECT_NEAR(anvil->craftingCircle->fillAmount(), 2.3f / 2.4f, 0.01f);
    driver.releaseMouse(kRight);
    driver.runFrames(1);
    EXPECT_FALSE(anvil->isCrafting);
    EXPECT_FALSE(anvil->craftingFrame->activeSelf());
    EXPECT_FALSE(TheAnvil::pickaxe2_crafted);
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldBars, 65);
    // The next hold starts from 0 and completes in the frame that reaches 2.4 s, once.
    driver.pressMouse(kRight);
    // At 60 frames a second 2.4 s are 144 frames, so 143 must fall short and one more must finish.
    // Had the earlier 2.3 s been kept, the craft would have ended long before.
    driver.runFrames(143);
    EXPECT_FALSE(TheAnvil::pickaxe2_crafted);
    driver.runFrames(1);
    EXPECT_TRUE(TheAnvil::pickaxe2_crafted);
    EXPECT_EQ(TheAnvil::totalPickaxesCrafted, 1);
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldBars, 0);
    EXPECT_TRUE(TheAnvil::isInCraftingDone);
    // The button stays down for another second. A finished craft must not start the next one or
    // count twice.
    driver.runSeconds(1.0);
    EXPECT_EQ(TheAnvil::totalPickaxesCrafted, 1);
    // Held through the pop-up, the touch rule equips at once; on this desktop the pop-up does it.
    driver.releaseMouse(kRight);
    driver.runSeconds(1.5);
    EXPECT_FALSE(TheAnvil::isInCraftingDone);
    EXPECT_TRUE(TheAnvil::pickaxe2_equipped);
    EXPECT_FALSE(anvil->craftingFrame->activeSelf());
    EXPECT_FALSE(anvil->isCrafting);
}

// Progress belongs to the hold and not to the pickaxe shown. Whichever pickaxe is on display when
// the time is full is the one crafted and paid for.
TEST_F(AnvilTest, SwitchingPickaxesMidHoldKeepsOrPausesTheProgress) {
    openAnvilTab();
    GoldAndOreMechanics::totalGoldBars = 1000;
    GoldAndOreMechanics::totalCopperBars = 1000;
    show(2);
    driver.pressMouse(kRight);
    driver.runSeconds(1.0);
    const float before = anvil->currentTime;
    // Pickaxe 4 needs iron the player lacks: the craft pauses.
    show(4);
    driver.runSeconds(0.5);
    EXPECT_FLOAT_EQ(anvil->currentTime, before);
    // A pause is not a release: the time stands still, but the craft stays open and can go on.
    EXPECT_TRUE(anvil->isCrafting);
    // Pickaxe 3 is affordable: the same progress goes on and completes pickaxe 3.
    show(3);
    // About 1.0 s was saved before the pause, and 1.45 s more passes the 2.4 s. The half second on
    // pickaxe 4 adds nothing.
    driver.runSeconds(1.45);
    EXPECT_TRUE(TheAnvil::pickaxe3_crafted);
    EXPECT_FALSE(TheAnvil::pickaxe2_crafted);
    // Only pickaxe 3 is charged: 370 gold and 140 copper out of 1000 each.
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldBars, 630);
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalCopperBars, 860);
}

TEST_F(AnvilTest, TheBlacksmithFactorLowersWhatIsNeededAndTaken) {
    LevelMechanics::blacksmithDecrease = 0.75f;
    struct Case {
        double bars;
        bool crafts;
    } cases[] = {{48.0, false}, {48.75, true}};
    // The price of 65 times 0.75 is 48.75, so 48 bars fall short and exactly 48.75 are enough. The
    // last row leaves those bars in place, and the craft further down spends them to 0.
    for (const Case& c : cases) {
        GoldAndOreMechanics::totalGoldBars = c.bars;
        EXPECT_EQ(TheAnvil::CanAfford(2), c.crafts) << c.bars;
    }
    EXPECT_DOUBLE_EQ(TheAnvil::EffectiveCost(2, 1), 48.75);
    openAnvilTab();
    show(2);
    anvil->RefreshPriceTexts();
    // The label rounds to a whole number while the check and the payment use 48.75. The price must
    // therefore show as affordable although fewer than the displayed 49 bars are owned.
    EXPECT_EQ(text(anvil->priceTexts[0]), "49");
    EXPECT_EQ(anvil->priceTexts[0]->color.g, 1.0f);
    driver.pressMouse(kRight);
    driver.runSeconds(2.45);
    EXPECT_TRUE(TheAnvil::pickaxe2_crafted);
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldBars, 0.0);
}

TEST_F(AnvilTest, PriceRowsColoursAndFormatsFollowTheBars) {
    show(7);
    // Three rows at 0.7: gold at -31, iron at -66, copper at -102.
    const struct {
        int metal;
        float y;
    } rows[] = {{1, -31}, {3, -66}, {2, -102}};
    for (const auto& r : rows) {
        // Rows are stored by metal number minus one, which differs from their order on screen:
        // here metal 3 lies above metal 2.
        pf::SceneObject* row = anvil->craftPriceRows[static_cast<std::size_t>(r.metal - 1)];
        EXPECT_TRUE(row->activeSelf()) << r.metal;
        EXPECT_FLOAT_EQ(row->localScale().x, 0.7f);
        EXPECT_FLOAT_EQ(row->localPosition().y, r.y);
    }
    EXPECT_FALSE(anvil->craftPriceRows[3]->activeSelf());
    EXPECT_EQ(text(anvil->holdToCraftText), "Hold to craft");
    EXPECT_EQ(text(anvil->topPickaxeName), "?????????");
    GoldAndOreMechanics::totalGoldBars = 25000;
    driver.runFrames(1);  // every frame, whatever tab is shown
    EXPECT_EQ(text(anvil->priceTexts[0]), "25000");
    EXPECT_EQ(anvil->priceTexts[0]->color.g, 1.0f);
    // No iron has been given, so the iron price shows the colour for too few bars while gold shows
    // the one for enough.
    EXPECT_EQ(anvil->priceTexts[2]->color.r, 1.0f);
    // Pickaxes 9 and up show big numbers.
    show(12);
    driver.runFrames(1);
    EXPECT_EQ(text(anvil->priceTexts[0]), "9m");
    // The diamond pickaxe: no rows, the hint and its question mark.
    anvil->pickaxeNumber = 12;
    // Index 12 is pickaxe 13, and true steps forward to index 13, the last one. False steps back.
    anvil->PickaxeSlection(true);
    EXPECT_TRUE(anvil->diamondPickaxeQuestionMark->activeSelf());
    for (pf::SceneObject* row : anvil->craftPriceRows) EXPECT_FALSE(row->activeSelf());
    // At either end the arrows keep the index.
    anvil->PickaxeSlection(true);
    EXPECT_EQ(anvil->pickaxeNumber, 13);
    anvil->pickaxeNumber = 0;
    anvil->PickaxeSlection(false);
    EXPECT_EQ(anvil->pickaxeNumber, 0);
}

TEST_F(AnvilTest, ComparisonMarkersAgainstTheEquippedPickaxe) {
    // Each colour has its own set of four markers, one per stat, with mining time first. A stat
    // shows its comparison by which colour's marker is active.
    auto shown = [](const std::array<pf::SceneObject*, 4>& m, int i) { return m[static_cast<std::size_t>(i)]->activeSelf(); };
    show(1);  // the equipped one: four white markers, no hint plate
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(shown(anvil->white, i));
    EXPECT_FALSE(anvil->darkPickaxeParent->activeSelf());
    // Ownership is set directly, without a craft. That alone changes the label from holding to
    // clicking.
    TheAnvil::pickaxe5_crafted = true;
    show(5);  // better in everything
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(shown(anvil->green, i)) << i;
    EXPECT_EQ(text(anvil->holdToCraftText), "Click to equip");
    anvil->EquipPickaxe(4);
    show(1);  // worse in everything
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(shown(anvil->red, i)) << i;
    // Pickaxe 6 has pickaxe 5's mine time: a white first marker.
    show(6);
    EXPECT_TRUE(shown(anvil->white, 0));
    EXPECT_TRUE(shown(anvil->green, 1));
}

TEST_F(AnvilTest, OnADesktopThePopUpEquipsOnlyAHigherPickaxe) {
    TheAnvil::pickaxe5_crafted = true;
    // Pickaxe 5 is in the hand, so crafting number 4 must leave it there, while number 6 later
    // replaces it.
    anvil->EquipPickaxe(4);
    openAnvilTab();
    GoldAndOreMechanics::totalCopperBars = 650;
    GoldAndOreMechanics::totalIronBars = 400;
    show(4);
    driver.pressMouse(kRight);
    driver.runSeconds(2.45);
    driver.releaseMouse(kRight);
    // Gives the pop-up time to run out after the craft. Its end is where the decision to equip is
    // made, so checking earlier would prove nothing.
    driver.runSeconds(2.5);
    EXPECT_TRUE(TheAnvil::pickaxe4_crafted);
    EXPECT_TRUE(TheAnvil::pickaxe5_equipped);
    GoldAndOreMechanics::totalGoldBars = 10000;
    GoldAndOreMechanics::totalCobaltBars = 3000;
    show(6);
    driver.pressMouse(kRight);
    driver.runSeconds(2.45);
    driver.releaseMouse(kRight);
    driver.runSeconds(2.5);
    EXPECT_TRUE(TheAnvil::pickaxe6_equipped);
    EXPECT_FALSE(TheAnvil::pickaxe5_equipped);
    // A right click on a crafted pickaxe equips it.
    show(4);
    driver.pressMouse(kRight);
    // One frame is enough, since equipping a crafted pickaxe needs no hold time.
    driver.runFrames(1);
    driver.releaseMouse(kRight);
    EXPECT_TRUE(TheAnvil::pickaxe4_equipped);
    EXPECT_EQ(TheAnvil::EquippedNumber(), 4);
}

TEST_F(AnvilTest, OnTouchTheHeldButtonEquipsTheNewPickaxeAtOnce) {
    openAnvilTab();
    TheAnvil::pickaxe5_crafted = true;
    anvil->EquipPickaxe(4);
    GoldAndOreMechanics::totalCopperBars = 650;
    GoldAndOreMechanics::totalIronBars = 400;
    show(4);
    ASSERT_TRUE(anvil->mobileCircleBtn->activeSelf());
    // Stands in for a finger on the button. The 144 frames that follow are the same 2.4 s as with
    // the mouse.
    CraftMobileButton::isPressing = true;
    driver.runFrames(144);
    EXPECT_TRUE(TheAnvil::pickaxe4_crafted);
    // Pickaxe 4 replaces the higher pickaxe 5 here, unlike in the pop-up case, where rank decides.
    EXPECT_TRUE(TheAnvil::pickaxe4_equipped);  // in the same frame, whatever its rank
    // Hiding the button never leaves a hold behind.
    anvil->mobileCircleBtn->setActive(false);
    EXPECT_FALSE(CraftMobileButton::isPressing);
}

TEST_F(AnvilTest, AResetDuringTheCraftPopUpLeavesTheAnvilIdle) {
    openAnvilTab();
    GoldAndOreMechanics::totalGoldBars = 65;
    show(2);
    driver.pressMouse(kRight);
    driver.runSeconds(2.45);
    ASSERT_TRUE(TheAnvil::isInCraftingDone);
    // The reset comes while the pop-up is open and the button is still held, so it has to end both
    // the pop-up and the hold, besides undoing the craft.
    anvil->ResetAnvil();
    EXPECT_FALSE(TheAnvil::isInCraftingDone);
    EXPECT_FALSE(anvil->isCrafting);
    EXPECT_FALSE(anvil->craftingFrame->activeSelf());
    EXPECT_FALSE(TheAnvil::pickaxe2_crafted);
    EXPECT_TRUE(TheAnvil::pickaxe1_equipped);
    EXPECT_EQ(TheAnvil::totalPickaxesCrafted, 0);
    EXPECT_EQ(anvil->pickaxeNumber, 0);
    EXPECT_FALSE(TheAnvil::isTheAnvilUnlocked);
    EXPECT_EQ(anvil->topImages[1]->color.r, 0.0f);
    // The pop-up that was cut short never comes back, and crafting works again.
    driver.runSeconds(3.0);
    EXPECT_TRUE(TheAnvil::pickaxe1_equipped);
    // The button has been down since before the reset. A frame with it up makes the following
    // press a new one.
    driver.releaseMouse(kRight);
    driver.runFrames(1);
    GoldAndOreMechanics::totalGoldBars = 65;
    show(2);
    driver.pressMouse(kRight);
    driver.runSeconds(2.45);
    EXPECT_TRUE(TheAnvil::pickaxe2_crafted);
}

TEST_F(AnvilTest, ARunMinesWithTheEquippedPickaxe) {
    TheAnvil::pickaxe3_crafted = true;
    anvil->EquipPickaxe(2);
    // The hand is reached through the run's controller, so the test measures the collider the run
    // itself uses.
    SetRockScreen* controller = scene().findAny("SetRockScreen")->getComponent<SetRockScreen>();
    HandMechanics* hand = controller->handCollider->getComponent<HandMechanics>();
    ASSERT_NE(hand, nullptr);
    controller->SetUiStuff();
    controller->Delvmoor_MainMenu();
    // The session begins only after the transition, so the test waits for the flag, for 5 s at
    // most, instead of counting frames.
    ASSERT_TRUE(driver.runUntil([] { return SetRockScreen::isInMiningSession; }, 5.0));
    EXPECT_FLOAT_EQ(TheAnvil::currentMineTime, 0.36f);
    EXPECT_FLOAT_EQ(TheAnvil::currentMinePower, 3.3f);
    // Strikes per second: rising edges of the hand collider over 6 s.
    int strikes = 0;
    // Starts from the present state, so a strike already under way is not counted as a new one.
    bool was = hand->mineCollider->isEnabled();
    for (int f = 0; f < 360; ++f) {
        driver.runFrames(1);
        const bool now = hand->mineCollider->isEnabled();
        if (now && !was) ++strikes;
        was = now;
    }
    // A pulse waits 0.36 s and strikes for 0.04 s: about 2.4 a second at 60 frames a second.
    EXPECT_NEAR(strikes / 6.0, 2.4, 0.2);
}

// A saved record that breaks the ownership rules, and the pickaxe that must be in the hand after
// mending. Position 0 of each array is pickaxe 1.
struct Repair {
    // Becomes part of the test's name, where only letters, digits and underscores are allowed.
    const char* name;
    std::array<bool, 14> crafted;
    std::array<bool, 14> equipped;
    int expectEquipped;
};

// Does not build on AnvilTest, whose set-up already runs past the start wait. The broken record
// has to be in place before that wait ends.
class AnvilRepairTest : public testenv::EngineTest, public ::testing::WithParamInterface<Repair> {};

TEST_P(AnvilRepairTest, ALoadedRecordThatBreaksTheRulesIsMended) {
    const Repair& r = GetParam();
    scene::buildGameScene(engine);
    driver.start();
    // The record arrives with the load; the start wait mends it before equipping.
    bool* crafted[] = {&TheAnvil::pickaxe1_crafted,  &TheAnvil::pickaxe2_crafted,  &TheAnvil::pickaxe3_crafted,
                       &TheAnvil::pickaxe4_crafted,  &TheAnvil::pickaxe5_crafted,  &TheAnvil::pickaxe6_crafted,
                       &TheAnvil::pickaxe7_crafted,  &TheAnvil::pickaxe8_crafted,  &TheAnvil::pickaxe9_crafted,
                       &TheAnvil::pickaxe10_crafted, &TheAnvil::pickaxe11_crafted, &TheAnvil::pickaxe12_crafted,
                       &TheAnvil::pickaxe13_crafted, &TheAnvil::pickaxe14_crafted};
    // Each pickaxe has its own static flag, so these tables of pointers make them reachable by
    // index. Their order must match the arrays in the record.
    bool* equipped[] = {&TheAnvil::pickaxe1_equipped,  &TheAnvil::pickaxe2_equipped,  &TheAnvil::pickaxe3_equipped,
                        &TheAnvil::pickaxe4_equipped,  &TheAnvil::pickaxe5_equipped,  &TheAnvil::pickaxe6_equipped,
                        &TheAnvil::pickaxe7_equipped,  &TheAnvil::pickaxe8_equipped,  &TheAnvil::pickaxe9_equipped,
                        &TheAnvil::pickaxe10_equipped, &TheAnvil::pickaxe11_equipped, &TheAnvil::pickaxe12_equipped,
                        &TheAnvil::pickaxe13_equipped, &TheAnvil::pickaxe14_equipped};
    // The load has to come first, or it would overwrite the record planted below.
    driver.runFrames(2);  // the save is loaded
    for (int i = 0; i < 14; ++i) {
        *crafted[i] = r.crafted[static_cast<std::size_t>(i)];
        *equipped[i] = r.equipped[static_cast<std::size_t>(i)];
    }
    // A skin choice that does not hold for this pickaxe; the mending must set it back to 0.
    TheAnvil::pickaxe3_skinsChosen = 7;
    // Drops earlier lines, so the warning expected at the end can only come from the mending.
    pf::Log::clear();
    driver.runSeconds(0.3);
    EXPECT_TRUE(TheAnvil::pickaxe1_crafted);
    EXPECT_EQ(TheAnvil::EquippedNumber(), r.expectEquipped);
    int count = 0;
    // EquippedNumber names a single pickaxe and would not reveal a second flag left on, so the
    // flags are counted too.
    for (bool* e : equipped) count += *e ? 1 : 0;
    EXPECT_EQ(count, 1);
    EXPECT_EQ(TheAnvil::pickaxe3_skinsChosen, 0);
    EXPECT_TRUE(pf::Log::contains("TheAnvil:", pf::LogLevel::Warning));
}

// Turns pickaxe numbers from 1 to 14 into flags: {1, 3} sets positions 0 and 2, and an empty list
// leaves all 14 false.
constexpr std::array<bool, 14> only(std::initializer_list<int> ks) {
    std::array<bool, 14> a{};
    for (int k : ks) a[static_cast<std::size_t>(k - 1)] = true;
    return a;
}

// The expected numbers spell out the rule. Equipped pickaxes that were not crafted drop out, the
// highest of the rest wins, and with none left it is pickaxe 1. So 3 and 5 give 5, while 3 and an
// uncrafted 9 give 3. The last record shows that pickaxe 1 counts as crafted even if the save lost
// it.
INSTANTIATE_TEST_SUITE_P(Records, AnvilRepairTest,
                         ::testing::Values(Repair{"NothingEquipped", only({1, 3}), only({}), 1},
                                           Repair{"SeveralEquipped", only({1, 3, 5}), only({3, 5}), 5},
                                           Repair{"EquippedNotCrafted", only({1, 3}), only({6}), 1},
                                           Repair{"SeveralOneUncrafted", only({1, 3}), only({3, 9}), 3},
                                           Repair{"StartingPickaxeLost", only({}), only({1}), 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
