/*
 * Boots the game scene and drives LevelMechanics through experience gains, level-ups, talent
 * deals, card choices, restarts and timed talent effects, checking the results. Most game values
 * here are static members of LevelMechanics, SkillTree, Artifacts and SetRockScreen, so a test
 * writes them directly, calls a method on `lm`, and lets the driver run time forward before it
 * looks. `boot` must come before any use of `lm`: LevelsTest calls it in SetUp, while the restart
 * fixtures call it from the test body with a lambda that writes the saved state first. Random
 * draws are scripted where a result depends on them.
 */
#include <algorithm>
#include <set>
#include <string>

#include "game/front/MainMenu.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheMine.h"
#include "game/run/SetRockScreen.h"
#include "game/state/AllStats.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/render/Animation.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/text/Culture.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"
#include "scene/GameScene.h"
#include "support/RunByHand.h"
#include "support/TestEnv.h"

namespace {

/// The real game scene, 0.3 s in: the levels' start-up restore has run.
class LevelsTest : public testenv::EngineTest {
protected:
    // The empty lambda leaves the loaded state untouched, so these tests start from a new game.
    void SetUp() override { boot([] {}); }
    /// Builds the scene; `afterLoad` runs once the save is loaded, before the restore at 0.1 s.
    template <class F>
    void boot(F afterLoad) {
        // Several tests compare formatted numbers such as "5.3%", so the culture is fixed before
        // the scene builds its texts. TearDown undoes it, also after a test that switched to
        // French.
        pf::Culture::setCurrent(pf::CultureId::English);
        scene::buildGameScene(engine);
        driver.start();
        // Two frames are enough to load the save and still end before the restore. Running longer
        // here would let the restore act before `afterLoad` has written its values.
        driver.runFrames(2);
        afterLoad();
        driver.runSeconds(0.3);
        lm = scene().findAny("LevelMechanics")->getComponent<LevelMechanics>();
        ASSERT_NE(lm, nullptr);
    }
    // Gives write access to a talent's flag by its number, counted from 1. The table takes its
    // order from Talents.def, so moving a row there renumbers the talents for these tests.
    // Talents.def has to undefine TALENT itself, because `idOf` defines it again with another
    // body.
    static bool& chosen(int n) {
        static bool* flags[] = {
#define TALENT(n, id, card, badge, text) &LevelMechanics::id##_chosen,
#include "game/progression/levels/Talents.def"
        };
        return *flags[n - 1];
    }
    void TearDown() override { pf::Culture::resetCurrent(); }

    std::string text(pf::Text* t) const { return t ? t->text() : "<none>"; }
    std::set<int> hand() const {
        // Slot number 0 means an empty slot and is left out. Because a set drops duplicates, a
        // size of 3 proves three different talents as well as three filled slots.
        std::set<int> h;
        for (int n : {lm->card1Number, lm->card2Number, lm->card3Number})
            if (n) h.insert(n);
        return h;
    }
    /// Reveals and chooses the card in slot 0, as a click on it would.
    void chooseFirstCard() {
        // Far more points than a first reveal costs, so the price cannot make it refuse.
        LevelMechanics::totalTalentPoints = 100;
        lm->UnlockTalents();
        // The reveal plays out over time, and the card is moved only once it has had 0.8 s to
        // finish.
        driver.runSeconds(0.8);
        const int n = lm->card1Number;
        ASSERT_NE(n, 0);
        // `cardNumberToMove` is the slot index, counted from 0, while `n` is the talent number,
        // counted from 1. Both must describe the same card when MoveCard runs.
        lm->cardNumberToMove = 0;
        lm->MoveCard(idOf(n));
        // Leaves time for the choice to take effect and for the next hand to be dealt; callers
        // check both right after this returns.
        driver.runSeconds(1.7);
    }
    // Turns a talent number into the id string that MoveCard takes. It reads the same Talents.def
    // order as `chosen`, so the two agree on numbering.
    static std::string idOf(int n) {
        static const char* ids[] = {
#define TALENT(n, id, card, badge, text) #id,
#include "game/progression/levels/Talents.def"
        };
        return ids[n - 1];
    }

    // Null until `boot` has run. The scene owns the component; the fixture only points to it.
    LevelMechanics* lm = nullptr;
};

TEST_F(LevelsTest, ANewGameStartsAtLevelOneWithThreeCoveredCards) {
    EXPECT_EQ(LevelMechanics::level, 1);
    EXPECT_EQ(LevelMechanics::totalTalentPoints, 0);
    EXPECT_EQ(LevelMechanics::newTalentsPrice, 1);
    EXPECT_EQ(LevelMechanics::cardsLeft, 20);
    EXPECT_FLOAT_EQ(lm->xpNeedForNextLvl, 1.0f);
    EXPECT_FLOAT_EQ(LevelMechanics::xpFromRock, 0.03f);
    EXPECT_EQ(hand().size(), 3u);
    EXPECT_FALSE(LevelMechanics::isInChoose1);
    // Experience is shown times 100: the requirement of 1.0 reads as 100XP.
    EXPECT_EQ(text(lm->needToReachText), "0/100XP");
    EXPECT_EQ(text(lm->levelText), "1");
}

TEST_F(LevelsTest, OneGainRaisesAtMostOneLevelAndDropsTheRest) {
    // With the 0.03 gain the total is 1.02, past the requirement of 1.0. The 0.02 left over is
    // dropped, so experience restarts at 0 and not at 0.02. The field and the slider are set
    // together to begin from matching values.
    lm->currentXP = 0.99f;
    lm->xpSlider->setValueWithoutNotify(0.99f);
    pf::Random::scriptInts({99});  // no double
    lm->GiveXP();
    EXPECT_EQ(LevelMechanics::level, 2);
    EXPECT_FLOAT_EQ(lm->currentXP, 0.0f);
    EXPECT_FLOAT_EQ(lm->xpSlider->value(), 0.0f);
    // The new requirement is the old one times the factor for the level reached: 1.0 * 1.7 = 1.7,
    // shown as 170XP.
    EXPECT_FLOAT_EQ(lm->xpNeedForNextLvl, 1.7f);
    EXPECT_EQ(LevelMechanics::totalTalentPoints, 1);
    EXPECT_TRUE(LevelMechanics::didLevelUp);
    EXPECT_EQ(text(lm->needToReachText), "0/170XP");
    // A gain larger than two requirements: still one level.
    LevelMechanics::xpFromRock = 10.0f;
    pf::Random::scriptInts({99});
    // The gain of 10 would cover 1.7 and the next 2.8084 together, yet the level only goes from 2
    // to 3. The requirement becomes 1.7 * 1.652 = 2.8084.
    lm->GiveXP();
    EXPECT_EQ(LevelMechanics::level, 3);
    EXPECT_NEAR(lm->xpNeedForNextLvl, 2.8084f, 1e-5);
}

TEST_F(LevelsTest, TheCurveFactorFallsToItsFloor) {
    // The factor drops by 0.048 from level 2 to 3 and then by 0.024 a level, for example 1.58 at
    // level 6 and 1.58 - 4 * 0.024 = 1.484 at level 10. At level 28 that line would give 1.052, so
    // the floor of 1.075 takes over.
    const struct {
        int level;
        float factor;
    } rows[] = {{2, 1.7f}, {3, 1.652f}, {4, 1.628f}, {5, 1.604f}, {6, 1.58f}, {10, 1.484f}, {20, 1.244f},
                {28, 1.075f}, {60, 1.075f}};
    for (const auto& r : rows) EXPECT_NEAR(LevelMechanics::LevelCurveFactor(r.level), r.factor, 1e-5) << r.level;
    // The requirements the curve gives from a new game.
    float need = 1.0f;
    // `l` is the level just reached, so the product starts with the factor for level 2. Being a
    // running product, it also shows small errors in factors that the rows above skip.
    for (int l = 2; l <= 28; ++l) need = LevelMechanics::LevelCurveFactor(l) * need;
    EXPECT_NEAR(need, 3495.6018f, 0.01f);
}

TEST_F(LevelsTest, DoublingRollsNeverStack) {
    // `intDraw` is compared with `doubleChance`, so 50 succeeds against 60 and fails against 0.
    // The ring draws 3.9 and 4.1 lie on either side of its limit. In the third case both rolls
    // would succeed, and the gain must still be 0.06, not 0.12.
    struct Case {
        const char* name;
        float doubleChance;
        bool ring;
        int intDraw;
        float ringDraw;
        float gain;
    } cases[] = {
        {"no roll succeeds", 0, false, 50, 0, 0.03f},
        {"double roll", 60, false, 50, 0, 0.06f},
        {"double roll with the ring", 60, true, 50, 0, 0.06f},
        {"ring only", 0, true, 50, 3.9f, 0.06f},
        {"ring misses", 0, true, 50, 4.1f, 0.03f},
    };
    for (const Case& c : cases) {
        SkillTree::doubleXpAndGoldChance = c.doubleChance;
        Artifacts::purpleRing_found = c.ring;
        lm->currentXP = 0;
        LevelMechanics::xpThisRound = 0;
        // The lifetime total is not reset between cases, so its growth is measured instead of its
        // value.
        const float before = AllStats::experienceGained;
        // One queue: the int draw of the double roll, then the ring's float draw.
        pf::Random::scriptFloats({static_cast<float>(c.intDraw), c.ringDraw});
        lm->GiveXP();
        EXPECT_NEAR(lm->currentXP, c.gain, 1e-6) << c.name;
        EXPECT_NEAR(LevelMechanics::xpThisRound, c.gain, 1e-6) << c.name;
        EXPECT_NEAR(AllStats::experienceGained - before, c.gain, 1e-6) << c.name;
        // A case may leave a draw unused, such as the ring's when there is no ring. Without
        // clearing, it would be the first draw of the next case.
        pf::Random::clearScript();
    }
    // Flowers and the potion add up: ten flowers and 0.15 make 1.3.
    SkillTree::doubleXpAndGoldChance = 0;
    Artifacts::purpleRing_found = false;
    // Ten flowers give 0.15 and the potion another 0.15, so the sum is 1.3 and the gain 0.039.
    // Multiplying the two bonuses would give 1.3225, well outside the tolerance.
    LevelMechanics::springSeason_chosen = true;
    SetRockScreen::flowersOnScreen = 10;
    SetRockScreen::isPotionXp = true;
    SetRockScreen::potionXp_increase = 0.15f;
    lm->currentXP = 0;
    pf::Random::scriptInts({50});
    lm->GiveXP();
    EXPECT_NEAR(lm->currentXP, 0.03f * 1.3f, 1e-6);
}

TEST_F(LevelsTest, ExtraTalentPointsComeOnTheSeventhAndFifthLevelUps) {
    SkillTree::talentPointsPerXlevel_1_purchased = true;
    Artifacts::book_found = true;
    // Large enough to exceed the requirement at all 35 levels, so each GiveXP call is exactly one
    // level-up.
    LevelMechanics::xpFromRock = 1e6f;
    std::vector<int> granted;
    // 35 is the first level-up that is a multiple of both 7 and 5, so the run ends on the one case
    // where both extras fall together: 1 + 1 + 1 = 3 points.
    for (int i = 0; i < 35; ++i) {
        pf::Random::scriptInts({99});
        lm->GiveXP();
        granted.push_back(LevelMechanics::didLevelUpTotalTalentPoints);
    }
    for (int i = 1; i <= 35; ++i) {
        const int expect = 1 + (i % 7 == 0 ? 1 : 0) + (i % 5 == 0 ? 1 : 0);
        EXPECT_EQ(granted[static_cast<std::size_t>(i - 1)], expect) << "level-up " << i;
    }
    // The banner still shows the last level-up, the 35th, which is why it reads +3.
    pf::Text* banner = lm->levelUpAnim->object().getComponentInChildren<pf::Text>();
    EXPECT_EQ(banner->text(), LocalizationScript::levelUp + " <color=purple>+3");
    EXPECT_TRUE(lm->levelUpAnim->object().activeSelf());
    driver.runSeconds(2.2);
    EXPECT_FALSE(lm->levelUpAnim->object().activeSelf());
}

TEST_F(LevelsTest, OfferConditionsHoldTalentsBack) {
    // `setup` is a plain function pointer, so its lambdas capture nothing and can change only
    // static state. Rows come in pairs around a limit: the chugger opens at 5 cards left, and zeus
    // at 8 without lightning, at 6 with one lightning skill, and at 20 with both.
    struct Case {
        const char* name;
        int talent;
        int cardsLeft;
        void (*setup)();
        bool eligible;
    } cases[] = {
        {"chugger early", 2, 6, [] {}, false},
        {"chugger late", 2, 5, [] {}, true},
        {"chugger after the drinker", 2, 19, [] { LevelMechanics::potionDrinker_chosen = true; }, true},
        {"zeus, no lightning, 9 left", 12, 9, [] {}, false},
        {"zeus, no lightning, 8 left", 12, 8, [] {}, true},
        {"zeus, one lightning, 7 left", 12, 7, [] { SkillTree::lightningBeamChanceS_1_purchased = true; }, false},
        {"zeus, one lightning, 6 left", 12, 6, [] { SkillTree::lightningBeamChanceS_1_purchased = true; }, true},
        {"zeus, both", 12, 20,
         [] { SkillTree::lightningBeamChanceS_1_purchased = SkillTree::lightningBeamChancePH_1_purchased = true; },
         true},
        {"blacksmith with the anvil", 6, 20, [] { TheAnvil::isTheAnvilUnlocked = true; }, true},
        {"sign without the Mine", 7, 8, [] {}, false},
        {"explorer needs the X first", 15, 19, [] { Artifacts::artifactsFound = 1; }, false},
        {"always", 10, 20, [] {}, true},
        {"chosen", 10, 20, [] { LevelMechanics::itsHammerTime_chosen = true; }, false},
    };
    for (const Case& c : cases) {
        // Everything a setup may switch on is cleared before the next case, or an earlier row
        // would decide a later one. The setup has to run after this, since the reset would wipe
        // its changes.
        LevelMechanics::potionDrinker_chosen = LevelMechanics::itsHammerTime_chosen = false;
        SkillTree::lightningBeamChanceS_1_purchased = SkillTree::lightningBeamChancePH_1_purchased = false;
        TheAnvil::isTheAnvilUnlocked = false;
        Artifacts::artifactsFound = 0;
        // Talents already in the hand are refused, so the hand dealt at start-up must be emptied
        // or a row could fail by chance.
        lm->card1Number = lm->card2Number = lm->card3Number = 0;
        LevelMechanics::cardsLeft = c.cardsLeft;
        c.setup();
        EXPECT_EQ(lm->IsEligible(c.talent), c.eligible) << c.name;
    }
    // A talent in the hand is not eligible for another slot.
    LevelMechanics::cardsLeft = 20;
    // Talent 10 was eligible in the "always" row under the same conditions, so only its place in
    // slot 2 can make it refused now.
    lm->card2Number = 10;
    EXPECT_FALSE(lm->IsEligible(10));
}

TEST_F(LevelsTest, RevealCostsGrowAndRefusalsChangeNothing) {
    lm->UnlockTalents();  // no points
    EXPECT_FALSE(LevelMechanics::isInChoose1);
    EXPECT_EQ(LevelMechanics::newTalentsPrice, 1);
    // The first reveal pays 1 of the 3 points and raises the price to 2.
    LevelMechanics::totalTalentPoints = 3;
    lm->UnlockTalents();
    EXPECT_TRUE(LevelMechanics::isInChoose1);
    EXPECT_TRUE(LevelMechanics::isBlockFrameActive);
    EXPECT_EQ(LevelMechanics::totalTalentPoints, 2);
    EXPECT_EQ(LevelMechanics::newTalentsPrice, 2);
    // The 2 points left would pay the new price of 2, so this refusal can only come from the
    // waiting hand and not from a lack of points.
    lm->UnlockTalents();  // a hand already waits
    EXPECT_EQ(LevelMechanics::totalTalentPoints, 2);
    EXPECT_EQ(LevelMechanics::newTalentsPrice, 2);
    MainMenu::isInTalents = true;
    // The price label is read only after a frame with the talents screen open, and must show the
    // next price, 2, not the 1 already paid.
    driver.runFrames(1);
    EXPECT_EQ(text(lm->revealTalentsPriceText), LocalizationScript::price + " <color=green>2");
}

TEST_F(LevelsTest, AChoiceAppliesItsTalentAndDealsAFreshHand) {
    // Taken before the choice, because the hand is replaced afterwards and the chosen talent could
    // no longer be traced to it.
    const std::set<int> before = hand();
    chooseFirstCard();
    EXPECT_EQ(LevelMechanics::cardsLeft, 19);
    EXPECT_EQ(LevelMechanics::talentLevel, 2);
    EXPECT_FALSE(LevelMechanics::isInChoose1);
    int chosen = 0;
    for (int n = 1; n <= kTalentCount; ++n)
        if (LevelMechanics::IsChosen(n)) chosen = n;
    ASSERT_NE(chosen, 0);
    EXPECT_TRUE(before.count(chosen));
    EXPECT_TRUE(lm->badges[static_cast<std::size_t>(chosen - 1)]->activeSelf());
    EXPECT_EQ(hand().size(), 3u);
    // The chosen talent must not be dealt again.
    EXPECT_FALSE(hand().count(chosen));
}

TEST_F(LevelsTest, SmallHandsTakeTheLeftSlots) {
    for (int left : {2, 1}) {
        LevelMechanics::cardsLeft = left;
        // Emptying the slots makes the deal start from nothing; numbers left over would count
        // towards the hand and block those talents.
        lm->card1Number = lm->card2Number = lm->card3Number = 0;
        lm->AddTalentCards();
        EXPECT_EQ(static_cast<int>(hand().size()), left);
        // The hand is limited by `cardsLeft` even though no talent has been chosen here. Cards
        // fill from the left: slot 0 at x = -424, then slot 1 at x = 0, which is used only when
        // two are left.
        EXPECT_FLOAT_EQ(lm->storeCard[0]->localPosition().x, -424.0f);
        if (left == 2) {
            EXPECT_FLOAT_EQ(lm->storeCard[1]->localPosition().x, 0.0f);
        }
        EXPECT_TRUE(lm->card1Left->activeSelf());
    }
    LevelMechanics::cardsLeft = 0;
    lm->card1Number = lm->card2Number = lm->card3Number = 0;
    lm->AddTalentCards();
    EXPECT_TRUE(hand().empty());
    EXPECT_TRUE(lm->cardAllChosen->activeSelf());
}

TEST_F(LevelsTest, ADealWithNoEligibleTalentEndsInsteadOfWaiting) {
    // Nine left, only talent 1 offered: the hand holds one card and the deal returns.
    const int unchosen[] = {1, 2, 5, 6, 7, 12, 14, 15, 16};
    for (int n = 1; n <= kTalentCount; ++n) chosen(n) = true;
    for (int n : unchosen) chosen(n) = false;
    LevelMechanics::cardsLeft = 9;
    SkillTree::lightningBeamChanceS_1_purchased = true;
    lm->card1Number = lm->card2Number = lm->card3Number = 0;
    // Two slots can never be filled here, so a deal that kept drawing until it had three cards
    // would not return.
    lm->AddTalentCards();
    EXPECT_EQ(hand(), std::set<int>{1});
    // None at all: no hand. Only talents held back by the Mine and the anvil are left.
    for (int n = 1; n <= kTalentCount; ++n) chosen(n) = !(n == 5 || n == 6 || n == 7);
    // `cardsLeft` stays at 9 although three talents are unchosen. That keeps it at eight or more,
    // where talents 5, 6 and 7 are held back.
    lm->card1Number = lm->card2Number = lm->card3Number = 0;
    lm->AddTalentCards();
    EXPECT_TRUE(hand().empty());
}

// The base SetUp is replaced by an empty one, so no scene exists until the test body calls `boot`
// with its own saved state. Touching `lm` before that would use a null pointer.
class LevelsRestartTest : public LevelsTest {
protected:
    void SetUp() override {}
};

TEST_F(LevelsRestartTest, ARevealedHandComesBackAsItWasSaved) {
    // Talent 12 is not offered with 20 cards left; the restore shows it all the same.
    boot([] {
        // This flag marks the saved hand as already revealed. With it false, the picked numbers
        // are not kept, as ARevealedHandComesBackAsItWasSaved and ACoveredHandIsDealtAnew show
        // together.
        LevelMechanics::isInChoose1 = true;
        LevelMechanics::talentCard1Picked = 3;
        LevelMechanics::talentCard2Picked = 12;
        LevelMechanics::talentCard3Picked = 8;
    });
    EXPECT_EQ(lm->card1Number, 3);
    EXPECT_EQ(lm->card2Number, 12);
    EXPECT_EQ(lm->card3Number, 8);
    EXPECT_TRUE(lm->choose1Parent->activeSelf());
    EXPECT_FALSE(lm->unlockParent->activeSelf());
}

// A save can count more cards left than talents it can still deal: the deal
// then ends with no hand, and the reveal refuses as it does without points,
// instead of charging for a choice that cannot come.
struct EmptyHandSave {
    // Names the case in the test output, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int cardsLeft;
    std::set<int> unchosen;
};
class EmptyHandRevealTest : public LevelsRestartTest, public ::testing::WithParamInterface<EmptyHandSave> {};

TEST_P(EmptyHandRevealTest, TheRevealNeitherChargesNorWaits) {
    const EmptyHandSave& save = GetParam();
    boot([&save] {
        for (int n = 1; n <= kTalentCount; ++n) chosen(n) = !save.unchosen.count(n);
        LevelMechanics::cardsLeft = save.cardsLeft;
        // Five points cover the price, so a refusal cannot be put down to missing points.
        LevelMechanics::totalTalentPoints = 5;
    });
    ASSERT_TRUE(hand().empty());
    const int price = LevelMechanics::newTalentsPrice;
    lm->UnlockTalents();
    // Gives any reveal that had wrongly begun time to show up in the flags, the panels or the
    // covers before they are checked.
    driver.runSeconds(1.0);
    EXPECT_EQ(LevelMechanics::totalTalentPoints, 5);
    EXPECT_EQ(LevelMechanics::newTalentsPrice, price);
    EXPECT_FALSE(LevelMechanics::isInChoose1);
    EXPECT_FALSE(LevelMechanics::isBlockFrameActive);
    EXPECT_TRUE(lm->unlockParent->activeSelf());
    EXPECT_FALSE(lm->choose1Parent->activeSelf());
    EXPECT_FALSE(lm->blockFrame->activeSelf());
    // The covers must still have their exact full width, which means that no flip has started.
    for (pf::Animation* cover : lm->lockedTalents) EXPECT_EQ(cover->object().localScale().x, 1.0f);
}

// Talents 5, 6 and 7 wait for the Mine and the anvil while eight or more are left.
INSTANTIATE_TEST_SUITE_P(Saves, EmptyHandRevealTest,
                         ::testing::Values(EmptyHandSave{"EveryTalentChosen", 3, {}},
                                           EmptyHandSave{"OnlyHeldBackTalentsLeft", 9, {5, 6, 7}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelsRestartTest, ACoveredHandIsDealtAnew) {
    boot([] {
        LevelMechanics::talentCard1Picked = 3;
        LevelMechanics::talentCard2Picked = 12;
        LevelMechanics::talentCard3Picked = 8;
    });
    EXPECT_FALSE(LevelMechanics::isInChoose1);
    EXPECT_EQ(hand().size(), 3u);
    // Talent 12 is not offered with 20 cards left, so its absence shows that the saved numbers
    // were replaced by a new deal.
    EXPECT_FALSE(hand().count(12));
}

TEST_F(LevelsRestartTest, StartUpRestoresTalentValuesWithoutTheOneOffChanges) {
    float strength = 0;
    boot([&] {
        for (const char* id : {"steamSale", "efficientBlacksmith", "shapeShifter", "archaeologist"})
            chosen(LevelMechanics::TalentNumber(id)) = true;
        // Read after the save is loaded but before the restore runs, which makes it the value the
        // restore must leave alone. Adding the archaeologist's bonus again at start-up would let
        // it grow with each restart.
        strength = SkillTree::improvedPickaxeStrength;
    });
    EXPECT_FLOAT_EQ(LevelMechanics::steamSaleDiscount, 0.93f);
    EXPECT_FLOAT_EQ(LevelMechanics::blacksmithDecrease, 0.75f);
    EXPECT_FLOAT_EQ(LevelMechanics::shapeShifterSizeIncrease, 0.06f);
    EXPECT_FLOAT_EQ(LevelMechanics::archeologistIncrease, 0.08f);
    EXPECT_FLOAT_EQ(SkillTree::improvedPickaxeStrength, strength);
    EXPECT_TRUE(lm->badges[static_cast<std::size_t>(LevelMechanics::TalentNumber("steamSale") - 1)]->activeSelf());
}

TEST_F(LevelsTest, TalentEffectsAtChoiceAndAtStartUp) {
    // Both values are noted before any choice, because the archaeologist changes them in the loop.
    const float strength = SkillTree::improvedPickaxeStrength;
    const float fullGold = SkillTree::fullGoldRockChance;
    struct Row {
        const char* id;
        bool (*holds)();
    } rows[] = {
        {"steamSale", [] { return LevelMechanics::steamSaleDiscount == 0.93f; }},
        {"efficientBlacksmith", [] { return LevelMechanics::blacksmithDecrease == 0.75f; }},
        {"shapeShifter", [] { return LevelMechanics::shapeShifterSizeIncrease == 0.06f; }},
        {"archaeologist", [] { return LevelMechanics::archeologistIncrease == 0.08f; }},
        // The artifact chances follow at once, not at the next start.
        {"xMarksTheSpor", [] { return Artifacts::horn_spawnChance == 3.22e-5f; }},
        {"explorer", [] { return Artifacts::horn_spawnChance == 3.22e-5f * 1.5f; }},
    };
    for (const Row& r : rows) {
        const int n = LevelMechanics::TalentNumber(r.id);
        lm->cardNumberToMove = 0;
        // The wanted card is put into slot 0 by hand, so a talent can be chosen without being
        // dealt. It is repeated in each round because a choice deals a fresh hand into the slots.
        lm->storeCard[0] = lm->cards[static_cast<std::size_t>(n - 1)];
        lm->MoveCard(r.id);
        driver.runSeconds(1.7);
        EXPECT_TRUE(LevelMechanics::IsChosen(n)) << r.id;
        EXPECT_TRUE(r.holds()) << r.id;
    }
    // The archaeologist's one-off changes to the tree, once.
    EXPECT_FLOAT_EQ(SkillTree::improvedPickaxeStrength, strength + 0.0016f);
    EXPECT_FLOAT_EQ(SkillTree::fullGoldRockChance, fullGold * 1.0024f);
}

TEST_F(LevelsTest, TimedTalentsActOnlyDuringRuns) {
    LevelMechanics::zeus_chosen = true;
    LevelMechanics::bigMiningArea_chosen = true;
    LevelMechanics::energiDrinker_chosen = true;
    // A chance of 100 makes the rolls succeed, which leaves only the mining session to decide
    // whether an effect starts.
    LevelMechanics::zeusChance = 100;
    LevelMechanics::bigMiningAreaChance = 100;
    LevelMechanics::energiDrinkChance = 100;
    lm->cardNumberToMove = 0;
    for (const char* id : {"zeus", "bigMiningArea", "energiDrinker"}) {
        lm->storeCard[0] = lm->cards[static_cast<std::size_t>(LevelMechanics::TalentNumber(id) - 1)];
        lm->MoveCard(id);
        driver.runSeconds(1.7);
    }
    // In the hub nothing happens.
    SetRockScreen::isInMiningSession = false;
    // Longer than the 1.2 s in which the effects must start during a run, so zero counts mean they
    // were held back and not just late.
    driver.runSeconds(3.0);
    EXPECT_EQ(AllStats::zeusTriggers, 0);
    EXPECT_EQ(AllStats::inflateBurstTriggers, 0);
    EXPECT_EQ(AllStats::energiDrinksDrank, 0);
    // In a run: a burst lasts 3 s, a volley is 15 strikes.
    SetRockScreen::isInMiningSession = true;
    ASSERT_TRUE(driver.runUntil([] { return LevelMechanics::isDoubleAreaSize; }, 1.2));
    EXPECT_TRUE(LevelMechanics::isEnergiDrinkActive);
    ASSERT_TRUE(driver.runUntil([] { return LevelMechanics::isZeusActive; }, 1.2));
    // The burst began before this wait and lasts 3 s, so it must still be on, with a count of 1
    // showing that it was not triggered again meanwhile.
    driver.runSeconds(2.0);
    EXPECT_TRUE(LevelMechanics::isDoubleAreaSize);
    EXPECT_EQ(AllStats::inflateBurstTriggers, 1);
    // 2.0 s plus up to 1.5 s reaches past the 3 s end. Waiting for the flag to fall also catches a
    // short gap before a new burst.
    ASSERT_TRUE(driver.runUntil([] { return !LevelMechanics::isDoubleAreaSize; }, 1.5));
    SetRockScreen::isInMiningSession = false;
    // Effects already under way may finish after the run ends, so they get 2.5 s before the flags
    // must be clear.
    driver.runSeconds(2.5);
    EXPECT_FALSE(LevelMechanics::isZeusActive);
    EXPECT_FALSE(LevelMechanics::isEnergiDrinkActive);
    EXPECT_GE(AllStats::zeusTriggers, 1);
}

TEST_F(LevelsTest, TheResetLeavesNothingOfTheTimedTalentsBehind) {
    LevelMechanics::energiDrinker_chosen = true;
    LevelMechanics::energiDrinkChance = 100;
    lm->cardNumberToMove = 0;
    lm->storeCard[0] = lm->cards[static_cast<std::size_t>(LevelMechanics::TalentNumber("energiDrinker") - 1)];
    lm->MoveCard("energiDrinker");
    driver.runSeconds(1.7);
    SetRockScreen::isInMiningSession = true;
    ASSERT_TRUE(driver.runUntil([] { return LevelMechanics::isEnergiDrinkActive; }, 1.5));
    // Set directly, without choosing its talent, to check that the reset clears the flag even when
    // nothing is running that would end it.
    LevelMechanics::isDoubleAreaSize = true;
    lm->ResetLevel();
    EXPECT_FALSE(LevelMechanics::isEnergiDrinkActive);
    EXPECT_FALSE(LevelMechanics::isDoubleAreaSize);
    EXPECT_EQ(LevelMechanics::cardsLeft, 20);
    EXPECT_EQ(LevelMechanics::newTalentsPrice, 1);
    EXPECT_FALSE(LevelMechanics::energiDrinker_chosen);
    for (pf::SceneObject* b : lm->badges) EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(hand().size(), 3u);
    // The count is taken after the reset and compared after 3 s, twice the time in which the first
    // drink had to appear.
    const int drinks = AllStats::energiDrinksDrank;
    driver.runSeconds(3.0);
    EXPECT_EQ(AllStats::energiDrinksDrank, drinks);  // no routine runs any more
}

TEST_F(LevelsTest, TheSignNeverRepeatsItsKind) {
    LevelMechanics::itsASign_chosen = true;
    lm->cardNumberToMove = 0;
    lm->storeCard[0] = lm->cards[static_cast<std::size_t>(LevelMechanics::TalentNumber("itsASign") - 1)];
    lm->MoveCard("itsASign");
    driver.runSeconds(1.7);
    int last = lm->signBuff;
    EXPECT_NE(last, 0);
    for (int i = 0; i < 12; ++i) {
        // Each step is meant to take in one change of the sign. With two changes in a step, the
        // kind could rightly return to `last` and the check would fail.
        driver.runSeconds(300.0);
        EXPECT_NE(lm->signBuff, last);
        last = lm->signBuff;
        // Adding the four flags counts how many are on; exactly one may be.
        const int set = LevelMechanics::isSignFasterMine + LevelMechanics::isSignMineMoreMaterials +
                        LevelMechanics::isSignDoubleMaterialsChance + LevelMechanics::isSignChanceToMine3XFaster;
        EXPECT_EQ(set, 1);
    }
    // The loop ends on a random kind, so the other three flags are cleared to make the text
    // describe the faster Mine. The amount 0.053 is shown as 5.3%.
    LevelMechanics::isSignMineMoreMaterials = LevelMechanics::isSignDoubleMaterialsChance = false;
    LevelMechanics::isSignChanceToMine3XFaster = false;
    LevelMechanics::isSignFasterMine = true;
    LevelMechanics::signFasterMineAmount = 0.053f;
    LocalizationScript::languageChosen = 1;
    lm->SetSignText();
    EXPECT_EQ(text(lm->signBuffText), "The Mine is 5.3% faster");
}

TEST_F(LevelsTest, CardTextsShowTheTalentsNumbers) {
    LocalizationScript* loc = lm->locScript;
    ASSERT_NE(loc, nullptr);
    LocalizationScript::languageChosen = 1;
    // The first call comes before the discount is set to 0.93, as when the card is only on offer.
    // Both calls must give 7%, from 1 - 0.93.
    loc->TalentTexts(8);
    EXPECT_EQ(loc->talentDescString, "Reduces the price of all skill tree upgrades by 7%.");
    LevelMechanics::steamSaleDiscount = 0.93f;
    loc->TalentTexts(8);
    EXPECT_EQ(loc->talentDescString, "Reduces the price of all skill tree upgrades by 7%.");
    MobileAndTesting::isMobile = true;
    loc->TalentTexts(11);
    EXPECT_NE(loc->talentDescString.find("your mining area"), std::string::npos);
    MobileAndTesting::isMobile = false;
    loc->TalentTexts(11);
    EXPECT_NE(loc->talentDescString.find("your cursor"), std::string::npos);
    // TalentTexts has its own numbering: text 6 is the sign, while the offer conditions test
    // labels talent 7 as the sign.
    loc->TalentTexts(6);
    EXPECT_EQ(loc->talentNameString, "It's a Sign!");
    // Only the number format changes, to a decimal comma as in "0,6%". The words stay English
    // because `languageChosen` is still 1.
    pf::Culture::setCurrent(pf::CultureId::French);
    loc->TalentTexts(3);
    EXPECT_EQ(loc->talentDescString,
              "Every rock has a 0,6% chance to be replaced with a treasure chest that contains 25 random ores.");
    loc->TalentTexts(18);
    EXPECT_NE(loc->talentDescString.find("1,5% XP"), std::string::npos);
    // Outside 1..20 only the tooltip is written, with the last built texts.
    const std::string lastDesc = loc->talentDescString;
    loc->TalentTexts(0);
    EXPECT_EQ(text(loc->talentDesc_tooltip), lastDesc);
}

TEST_F(LevelsTest, ARunGivesExperienceForEveryBrokenRock) {
    SetRockScreen* controller = scene().findAny("SetRockScreen")->getComponent<SetRockScreen>();
    testenv::playRunByHand(driver, scene(), *controller);
    // A failed ASSERT inside the helper only leaves the helper, so the test has to stop itself
    // before checking a run that did not finish.
    if (HasFatalFailure()) return;
    EXPECT_GT(AllStats::totalRockMined, 3);
    EXPECT_GT(LevelMechanics::xpThisRound, 0.0f);
    // This is the only run since a new game, so the lifetime total and the round total must match.
    EXPECT_NEAR(AllStats::experienceGained, LevelMechanics::xpThisRound, 1e-4);
}

}  // namespace
