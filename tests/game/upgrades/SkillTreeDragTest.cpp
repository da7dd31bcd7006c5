// The tree view's zoom and drag in the game scene: wheel steps clamp the
// target and the view eases toward it, the touch slider sets the scale at
// once, and a press that travels more than 100 pixels hides the tooltip on
// desktops only.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/front/MainMenu.h"
#include "game/front/effects/UIHoverMove.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "game/upgrades/SkillTreeDrag.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Slider.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

// Runs the tree view inside the full game scene and checks what the wheel, the touch slider and a
// held press do to its scale and its tooltip. SetUp starts the scene, wakes the hub, marks the
// upgrade screen as current and lets frames pass. The tests then write static state, feed input
// through the driver and step frames before they read a result. That static state outlives a
// single test, so a flag that one test raises has to be lowered again.
class SkillTreeDragTest : public testenv::EngineTest {
protected:
    void SetUp() override {
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(0.5);
        pf::SceneObject* view = scene().findAny("skillTreeDrag");
        ASSERT_NE(view, nullptr);
        drag = view->getComponent<SkillTreeDrag>();
        ASSERT_NE(drag, nullptr);
        ASSERT_NE(drag->skillTreeTooltip, nullptr);
        ASSERT_NE(drag->zoomSliderMobile, nullptr);
        // The view wakes with the hub.
        scene().findAny("Hub")->setActive(true);
        MainMenu::isInUpgrades = true;
        MobileAndTesting::isMobile = false;
        driver.runSeconds(0.3);
    }
    // Two of the tests end with isMobile true, and the flag is static, so it is lowered here for
    // whatever runs next.
    void TearDown() override { MobileAndTesting::isMobile = false; }
    // Scale and target are set together so that nothing is left to ease; a target kept from an
    // earlier case would move the view on the next step.
    void SetView(float scale) {
        drag->object().setLocalScale({scale, scale, scale});
        SkillTreeDrag::targetScale = {scale, scale, scale};
    }

    SkillTreeDrag* drag = nullptr;
};

TEST_F(SkillTreeDragTest, WheelStepsScaleAndClampTheTarget) {
    EXPECT_EQ(drag->dragThreshold, 100);
    drag->minZoom = 0.5f;
    drag->maxZoom = 1.5f;
    // A notch scales the start by a tenth of itself before clamping: 2.1 at -3 gives 2.1 * 0.7 =
    // 1.47, where subtracting 0.3 would give 1.8 and clamp to 1.5.
    struct Case {
        float start, wheel, target;
    } cases[] = {
        {1.0f, 1, 1.1f}, {1.0f, -1, 0.9f}, {1.0f, -10, 0.5f}, {1.0f, -12, 0.5f},
        {1.0f, 0.01f, 1.0f}, {2.1f, 1, 1.5f}, {2.1f, -1, 1.5f}, {2.1f, -3, 1.47f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " scrolled " << c.wheel);
        SetView(c.start);
        driver.scrollWheel(c.wheel);
        driver.step();
        EXPECT_NEAR(SkillTreeDrag::targetScale.x, c.target, 1e-4f);
        EXPECT_NEAR(SkillTreeDrag::targetScale.y, c.target, 1e-4f);
        // Exactly 0.01 is still inside the dead zone, so the target keeps its old z there; a
        // larger scroll writes z as 1.
        EXPECT_EQ(SkillTreeDrag::targetScale.z, c.wheel > 0.01f || c.wheel < -0.01f ? 1.0f : c.start);
        // This frame's easing step toward the target, and scaleX from before it.
        const float t = std::min(1.0f, pf::Time::deltaTime() * drag->zoomSpeed);
        EXPECT_NEAR(drag->object().localScale().x, c.start + (c.target - c.start) * t, 1e-4f);
        EXPECT_EQ(SkillTreeDrag::scaleX, c.start);
    }
}

// The two guards act at different points: the pop-up stops the frame before scaleX is recorded, so
// it stays 0, while a hovered button lets scaleX become 2.1 and stops only the easing.
TEST_F(SkillTreeDragTest, TheViewStandsStillWhileThePopUpIsOpenOrAMenuButtonIsHovered) {
    SetView(2.1f);
    SkillTreeDrag::targetScale = {1.0f, 1.0f, 1.0f};
    SkillTreeDrag::scaleX = 0;
    SkillTree::isInEndlessPopUp = true;
    driver.runFrames(3);
    EXPECT_EQ(drag->object().localScale().x, 2.1f);
    EXPECT_EQ(SkillTreeDrag::scaleX, 0);
    SkillTree::isInEndlessPopUp = false;
    UIHoverMove::isHoveringBtn = true;
    driver.runFrames(3);
    EXPECT_EQ(drag->object().localScale().x, 2.1f);
    EXPECT_EQ(SkillTreeDrag::scaleX, 2.1f);
    UIHoverMove::isHoveringBtn = false;
    driver.runFrames(1);
    EXPECT_LT(drag->object().localScale().x, 2.1f);
}

TEST_F(SkillTreeDragTest, OnTouchDevicesTheSliderSetsTheScaleAndTheWheelDoesNothing) {
    MobileAndTesting::isMobile = true;
    drag->zoomSliderMobile->setValue(1.7f);
    SkillTreeDrag::targetScale = {1, 1, 1};
    driver.scrollWheel(3);
    driver.step();
    EXPECT_EQ(drag->object().localScale().x, 1.7f);
    EXPECT_EQ(drag->object().localScale().z, 1.7f);
    // The target stays 1 although three notches would have made it 1.3, and the view does not ease
    // back toward it.
    EXPECT_EQ(SkillTreeDrag::targetScale.x, 1);
}

TEST_F(SkillTreeDragTest, APressBecomesADragPast100PixelsAndHidesTheTooltipOnDesktopsOnly) {
    for (bool mobile : {false, true}) {
        SCOPED_TRACE(mobile ? "touch" : "desktop");
        MobileAndTesting::isMobile = mobile;
        drag->skillTreeTooltip->setActive(true);
        driver.movePointer({300, 300});
        driver.pressMouse();
        driver.step();
        driver.movePointer({400, 300});  // exactly 100: still a press
        driver.step();
        EXPECT_FALSE(drag->isDragging);
        EXPECT_TRUE(drag->skillTreeTooltip->activeSelf());
        driver.movePointer({401, 300});
        driver.step();
        EXPECT_TRUE(drag->isDragging);
        EXPECT_EQ(drag->skillTreeTooltip->activeSelf(), mobile);
        // Shown again during the drag: hidden again at once on desktops.
        drag->skillTreeTooltip->setActive(true);
        driver.step();
        EXPECT_EQ(drag->skillTreeTooltip->activeSelf(), mobile);
        // The release ends the drag, so the second pass starts from a fresh press with its own
        // starting point.
        driver.releaseMouse();
        driver.step();
        EXPECT_FALSE(drag->isDragging);
    }
}

}  // namespace
