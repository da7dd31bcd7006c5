// On a touch screen a control works only if a finger can reach it: nothing of
// another screen may lie over it. These are the controls a touch player holds
// or taps to buy, each checked by the hit test at its centre and by using it.
#include "game/front/FrontFixture.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/upgrades/economy/UpgradeCatalogue.h"
#include "support/AutoPlayer.h"

namespace {

class TouchReachTest : public fronttest::FrontTest {
protected:
    void SetUp() override {
        Build(false);
        FirstRunDone();
        EnterHub();
        for (int m = 1; m <= kMetalCount; ++m) *GoldAndOreMechanics::BarCounter(m) = 1e6;
    }
    autoplay::AutoPlayer player{engine, driver, false};
};

TEST_F(TouchReachTest, TheTreeConfirmationsButtonsLieOverItsDarkLayer) {
    SkillTree* tree = scene().find("SkillTree")->getComponent<SkillTree>();
    const UpgradeEntry& root = kUpgradeCatalogue[0];
    pf::SceneObject* node = tree->nodes[0];
    ASSERT_TRUE(player.Tap(node)) << "the root node is reachable";
    ASSERT_TRUE(Shown("skillTreeDark")) << "a tap opens the confirmation";
    ASSERT_TRUE(player.Tappable(tree->tooltipPurchase));
    ASSERT_TRUE(player.Tap(tree->tooltipPurchase));
    EXPECT_EQ(*root.purchaseCount, 1);
    ASSERT_TRUE(player.Tap(tree->tooltipClose));
    EXPECT_FALSE(Shown("skillTreeDark"));
    EXPECT_TRUE(player.Tappable(Find("DelvmoorBtn"))) << "the hub takes taps again";
}

TEST_F(TouchReachTest, TheCraftButtonIsHeldWithoutStartingARun) {
    tutorial->SetTutorial(3);  // the anvil's tab
    ASSERT_TRUE(player.Tap(Find("TheAnvilBtn")));
    if (Shown("TheAnvilTutorialFrame_ok")) {
        ASSERT_TRUE(player.Tap(Find("TheAnvilTutorialFrame_ok")));
    }
    ASSERT_TRUE(MainMenu::isInTheAnvil);
    ASSERT_TRUE(player.Tap(Find("PickaxeRightBtn")));
    pf::SceneObject* button = Find("mobileCircleBtn");
    ASSERT_TRUE(player.Tappable(button)) << "the run button must not cover the craft button";
    driver.touchDown(1, player.ScreenOf(button));
    driver.runSeconds(2.6);
    driver.touchUp(1);
    driver.step();
    EXPECT_TRUE(TheAnvil::IsCrafted(2));
    EXPECT_FALSE(SetRockScreen::isInMiningSession);
    EXPECT_FALSE(MainMenu::isInTransition);
}

}  // namespace
