// The hub's screens: the tab switch with its one flag, backgrounds, counters
// and marks, the Mine's pop-ups going back to the pool, and the tree's zoom preset.
#include "FrontFixture.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/ObjectPool.h"
#include "game/upgrades/SkillTreeDrag.h"
#include "platform/render/Animation.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace {

using fronttest::FrontTest;
using pf::SceneObject;

/// Records whether the Mine screen's flag was still set when its object went back to the pool.
struct MineFlagSpy : pf::ComponentOf<MineFlagSpy> {
    // Stays null until a test points it at its own bool, so a disable before that records nothing.
    bool* seen = nullptr;
    // Runs inside the call that deactivates the object, so it samples the flag in the middle of
    // SelectScreen. A check after the call could only see the final value.
    void onDisable() override {
        if (seen) *seen = MainMenu::isInTheMine;
    }
};

class HubScreensTest : public FrontTest {
protected:
    // FirstRunDone has to come before EnterHub: a player who has not finished the first run lands
    // on the first-run frame instead of the hub. Each test here therefore begins on the tree tab,
    // screen number 1.
    void SetUp() override {
        Build();
        FirstRunDone();
        EnterHub();
    }
    // Adds the bools as 0 or 1, so the sum is the number of screens that believe they are shown: 1
    // after a normal switch, 0 after a name that matches no tab.
    int ScreenFlagsSet() {
        return MainMenu::isInUpgrades + MainMenu::isInTalents + MainMenu::isInTheAnvil + MainMenu::isInTheMine +
               MainMenu::isInArtifacts;
    }
};

TEST_F(HubScreensTest, EachTabShowsItsScreenBackgroundsAndCountersWithOneFlagSet) {
    struct Case {
        const char* tab;
        int screen;
        const char* root;
        const char* background;
        bool counters;
    };
    // The tree is already shown when the test begins, and selecting the shown tab does nothing.
    // "Upgrades" therefore stands last, where it is a real switch away from the artifacts.
    const Case cases[] = {
        {"TalentsBtn", 2, "levelUpScreen", "TalentBackground", false},
        {"TheAnvilBtn", 3, "anvilScreen", "TheAnvilBackground", true},
        {"TheMineBtn", 4, "mineScreen", "TheMineBackground", true},
        {"Artifacts_Btn", 5, "artifactScreen", "ArtifactsBackground", false},
        {"Upgrades", 1, "skillTreeScreen", "SkillTreeBackground", true},
    };
    const char* roots[] = {"skillTreeScreen", "levelUpScreen", "anvilScreen", "mineScreen", "artifactScreen"};
    const char* backgrounds[] = {"SkillTreeBackground", "TalentBackground", "TheAnvilBackground", "TheMineBackground",
                                 "ArtifactsBackground"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        menu->SelectScreen(c.tab);
        EXPECT_EQ(MainMenu::currentScreen, c.screen);
        EXPECT_EQ(ScreenFlagsSet(), 1);
        // Goes through all five roots for each tab, so a screen left open by the previous switch
        // fails as well as one that did not open. The std::string makes this a comparison of text,
        // not of pointers.
        for (const char* r : roots) EXPECT_EQ(Shown(r), std::string(r) == c.root) << r;
        for (const char* b : backgrounds) {
            EXPECT_EQ(Shown(b), std::string(b) == c.background) << b;
            // Each background has a second object with the suffix "_tImage" that has to be
            // switched together with it.
            EXPECT_EQ(Shown(std::string(b) + "_tImage"), std::string(b) == c.background) << b;
        }
        EXPECT_EQ(Shown("BarCounters"), c.counters);
        EXPECT_EQ(Find(c.tab)->getComponent<pf::Image>()->sprite, menu->selectedYellowBtn);
    }
}

TEST_F(HubScreensTest, TheShownTabDoesNothingNotEvenAClick) {
    // Silences a click that may still sound from entering the hub, so that Playing below answers
    // for this switch alone.
    StopSound("UI_Click1");
    Find("levelUpScreen")->setActive(false);  // a change the switch would undo
    menu->SelectScreen("Upgrades");
    EXPECT_FALSE(Playing("UI_Click1"));
    EXPECT_FALSE(Shown("levelUpScreen"));
    // The counterpart: a switch to another tab does click, which shows that the silence above came
    // from the early return and not from a missing sound.
    menu->SelectScreen("TalentsBtn");
    EXPECT_TRUE(Playing("UI_Click1"));
}

TEST_F(HubScreensTest, AnUnknownNameHidesEveryScreenAndKeepsTheNumber) {
    menu->SelectScreen("NoSuchTab");
    // The number still says 1 while no flag is set, so after an unknown name the number alone does
    // not tell which screen is open.
    EXPECT_EQ(MainMenu::currentScreen, 1);
    EXPECT_EQ(ScreenFlagsSet(), 0);
    EXPECT_FALSE(Shown("skillTreeScreen"));
}

TEST_F(HubScreensTest, OpeningTheTalentsOrTheAnvilSpendsThePickaxePotionAndHidesTheMark) {
    for (const char* tab : {"TalentsBtn", "TheAnvilBtn"}) {
        // Set again for each tab, because the previous pass has already spent it. Any value other
        // than zero would do.
        SetRockScreen::potionPickaxeStats_increase = 0.25f;
        SceneObject* mark = Find(std::string(tab) + "_Excl");
        mark->setActive(true);
        menu->SelectScreen(tab);
        EXPECT_EQ(SetRockScreen::potionPickaxeStats_increase, 0.0f) << tab;
        EXPECT_FALSE(mark->activeSelf()) << tab;
    }
    EXPECT_TRUE(TheAnvil::isTheAnvilUnlocked);
}

TEST_F(HubScreensTest, LeavingTheMineReturnsItsFlyingBarsBeforeTheFlagClears) {
    menu->SelectScreen("TheMineBtn");
    ObjectPool* pool = ObjectPool::instance;
    ASSERT_NE(pool, nullptr);
    // A bar pop-up that credits on its way back only while the Mine screen is not shown.
    SceneObject* popUp = pool->GetTheMineMaterialFromPool();
    ASSERT_NE(popUp, nullptr);
    // The pop-up must be active here: deactivating an inactive object calls no onDisable, and the
    // spy would record nothing.
    ASSERT_TRUE(popUp->activeInHierarchy());
    // Starts false, so the test also fails if the spy is never called.
    bool flagWhenReturned = false;
    popUp->addComponent<MineFlagSpy>().seen = &flagWhenReturned;
    menu->SelectScreen("Upgrades");
    EXPECT_FALSE(popUp->activeSelf()) << "back in the pool";
    // Together with the check below this fixes the order within one switch: pop-ups go back first,
    // then the flag clears. The other way round, a returning pop-up would find the Mine not shown
    // and credit its bars.
    EXPECT_TRUE(flagWhenReturned);
    EXPECT_FALSE(MainMenu::isInTheMine);
}

TEST_F(HubScreensTest, TheMineShowsItsBuyButtonUntilBoughtThenItsUpgrades) {
    SceneObject& unlock = scene().create("UnlockTheMineBtn", menu->mineScreen);
    SceneObject& bar = scene().create("TheMineProgressBar", menu->mineScreen);
    menu->unlockTheMineBtn = &unlock;
    menu->theMineProgressBar = &bar;
    TheMine::isTheMineUnlocked = false;
    menu->SelectScreen("TheMineBtn");
    EXPECT_TRUE(unlock.activeSelf());
    EXPECT_FALSE(bar.activeSelf());
    // Leaves the Mine first, because selecting it again while it is shown would return early and
    // the button and bar would not be refreshed.
    menu->SelectScreen("Upgrades");
    TheMine::isTheMineUnlocked = true;
    menu->SelectScreen("TheMineBtn");
    EXPECT_FALSE(unlock.activeSelf());
    EXPECT_TRUE(bar.activeSelf());
    // The unlock flag is static and outlives this test, so it is put back by hand. The menu also
    // lets go of the two objects made here.
    TheMine::isTheMineUnlocked = false;
    menu->unlockTheMineBtn = menu->theMineProgressBar = nullptr;
}

TEST_F(HubScreensTest, ZoomPresetFollowsTheTreePurchases) {
    // 24 and 25 pin the first step, from 2.1 to 2.0, and 199 and 200 the last, from 1.7 to 1.2.
    // The entries between them sample one count each, such as 74 purchases for 1.95.
    const std::pair<int, float> cases[] = {{0, 2.1f},   {24, 2.1f},   {25, 2.0f},   {74, 1.95f},  {99, 1.9f},
                                           {124, 1.85f}, {149, 1.8f}, {174, 1.75f}, {199, 1.7f}, {200, 1.2f}};
    SceneObject& view = scene().create("SkillTreeDrag");
    SceneObject& content = scene().create("SkillTreeContent");
    menu->skillTreeDrag = &view;
    menu->skillTreeContent = &content;
    // Moved off the origin so that the centring checked after the loop is visible.
    content.setLocalPosition({40, 40, 0});
    for (auto [purchases, zoom] : cases) {
        SkillTree::totalSkillTreeUpgradesPurchased = purchases;
        menu->SetSkillTree();
        EXPECT_FLOAT_EQ(SkillTreeDrag::defaultZoom, zoom) << purchases;
        // No frame runs between the call and this check, so SetSkillTree has to write the scale
        // itself. The target must hold the same value, or the view would start easing away from
        // the preset.
        EXPECT_FLOAT_EQ(view.localScale().x, zoom) << "no easing from the old zoom";
        EXPECT_FLOAT_EQ(SkillTreeDrag::targetScale.y, zoom);
    }
    EXPECT_EQ(view.localPosition(), (pf::Vec3{0, -53, 0}));
    EXPECT_EQ(content.localPosition(), (pf::Vec3{0, 0, 0}));
    SkillTree::totalSkillTreeUpgradesPurchased = 0;
    menu->skillTreeDrag = menu->skillTreeContent = nullptr;
}

// The Mine's chances follow the tree's rock chances on every switch, whichever
// tab it opens: the texts are right when the Mine is next shown, and shown on
// its screen only.
TEST_F(HubScreensTest, EveryTabSwitchBringsTheMinesChancesUpToDate) {
    TheMine* mine = Find("TheMine")->getComponent<TheMine>();
    ASSERT_NE(mine, nullptr);
    // Index 1 of the chance texts is copper.
    pf::Text* copperText = mine->chanceTexts[1];
    ASSERT_NE(copperText, nullptr);
    SkillTree::spawnCopper_purchased = true;
    struct Case {
        const char* tab;
        float copperChunks;
        bool textsShown;
    };
    // The chances differ from row to row, so a value left from the previous switch cannot pass.
    // The last row shows that the update happens even when the name matches no tab.
    const Case cases[] = {
        {"TalentsBtn", 12.9f, false}, {"TheAnvilBtn", 7.0f, false}, {"TheMineBtn", 9.8f, true},
        {"Artifacts_Btn", 3.3f, false}, {"Upgrades", 21.4f, false}, {"NoSuchTab", 4.4f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        SkillTree::copperRockChance = c.copperChunks;
        menu->SelectScreen(c.tab);
        // The Mine adds the tree's two copper chances, and gold gets what is left of 100. If the
        // full-rock chance were 0, a chunk chance of 12.9 would give the text "12.9%" and gold
        // 87.1.
        const float expected = c.copperChunks + SkillTree::fullCopperRockChance;
        EXPECT_FLOAT_EQ(TheMine::copperChance, expected);
        EXPECT_EQ(copperText->text(), pf::NumberFormat::fixed(expected, 1) + "%");
        EXPECT_FLOAT_EQ(TheMine::goldChance, 100.0f - expected);
        EXPECT_EQ(copperText->object().activeSelf(), c.textsShown);
    }
}

// A tree purchase that raises a rock chance is the Mine's new chance at once.
TEST_F(HubScreensTest, ATreePurchaseOfARockChanceReachesTheMine) {
    SkillTree* tree = Find("SkillTree")->getComponent<SkillTree>();
    ASSERT_NE(tree, nullptr);
    MobileAndTesting::isMobile = false;  // buys at the click, without the touch confirmation
    SkillTree::spawnCopper_purchased = true;
    // This switch brings the Mine's chance up to date, so the value read next is a true starting
    // point. No switch follows the purchase, which therefore has to pass on the new chance itself.
    menu->SelectScreen("TheMineBtn");
    const float before = TheMine::copperChance;
    *GoldAndOreMechanics::BarCounter(2) = 1e9;  // copper bars
    tree->PurchaseUpgrade("copperChunk_1");
    // Stops here if the purchase was refused, since comparing the chances would then say nothing
    // about it.
    ASSERT_EQ(SkillTree::copperChunk_1_purchaseCount, 1);
    EXPECT_GT(TheMine::copperChance, before);
    EXPECT_FLOAT_EQ(TheMine::copperChance, SkillTree::copperRockChance + SkillTree::fullCopperRockChance);
}

// A cover stopped halfway through lifting, moved or hidden, is whole again
// after a switch, unless a paid hand waits under the covers for its choice.
TEST_F(HubScreensTest, TheCardCoversComeBackWholeUnlessAHandAwaitsAChoice) {
    SceneObject* covers[] = {menu->lockedTalent1, menu->lockedTalent2, menu->lockedTalent3};
    for (SceneObject* cover : covers) ASSERT_NE(cover, nullptr);
    for (bool handWaits : {false, true}) {
        SCOPED_TRACE(handWaits ? "a hand waits" : "covered hand");
        menu->SelectScreen("TalentsBtn");
        // Each cover is disturbed in its own way: the first is caught while shrinking, the second
        // is moved, the third is hidden. A switch that repaired only one kind of damage would
        // fail.
        covers[0]->getComponent<pf::Animation>()->playFromStart("RemoveBlockedCard");
        covers[1]->setLocalPosition({30, -12, 0});
        covers[2]->setActive(false);
        driver.runSeconds(0.1);
        ASSERT_LT(covers[0]->localScale().x, 0.9f) << "stopped halfway";
        // Set before leaving the tab, because the switch to the tree decides whether the covers
        // are restored.
        LevelMechanics::isInChoose1 = handWaits;
        menu->SelectScreen("Upgrades");
        // Gives an animation that was not stopped time to pull the scale away from 1 again.
        driver.runSeconds(0.3);
        // Comparing with !handWaits tests both directions: without a hand the cover is exactly
        // whole, with one it must still be disturbed, so the switch may not touch it.
        EXPECT_EQ(covers[0]->localScale().x == 1.0f, !handWaits);
        EXPECT_EQ(covers[1]->localPosition().x == 0.0f && covers[1]->localPosition().y == 0.0f, !handWaits);
        EXPECT_EQ(covers[2]->activeSelf(), !handWaits);
        // The pass with a waiting hand leaves the third cover hidden, so all three are shown again
        // by hand.
        for (SceneObject* cover : covers) cover->setActive(true);
    }
    LevelMechanics::isInChoose1 = false;
}

}  // namespace
