// The tree tooltip's frame: sized to its description every frame, its panel
// revealed shortly after each showing, and kept on screen on desktops by moving
// beside or below the hovered node.
#include <gtest/gtest.h>

#include "game/state/MobileAndTesting.h"
#include "game/upgrades/CheckToolTipOffScreen.h"
#include "game/upgrades/Tooltip.h"
#include "platform/Camera.h"
#include "platform/text/Text.h"
#include "platform/ui/RectArea.h"
#include "support/TestEnv.h"

namespace {

TEST(TooltipFrameShift, WiderPanelsMoveFurtherAndTheFinalNodeFurtherStill) {
    struct Row {
        float panelWidth;
        float shift, finalShift;
    } rows[] = {
        {-20, 3, 3},  // a description narrower than 320 leaves the panel negative
        {0, 0, 0},      {100, 3.4f, 4.42f}, {150, 3.4f, 4.42f}, {151, 4, 5.2f},
        {250, 4, 5.2f}, {380, 4.5f, 5.85f}, {450, 4.5f, 5.85f}, {451, 5.7f, 7.41f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.panelWidth);
        EXPECT_FLOAT_EQ(CheckToolTipOffScreen::SidewaysShift(r.panelWidth, false), r.shift);
        EXPECT_FLOAT_EQ(CheckToolTipOffScreen::SidewaysShift(r.panelWidth, true), r.finalShift);
    }
}

/// A frame with its panel and description under a camera of 10 units height;
/// interface units are a hundredth of a world unit.
class TooltipFrameTest : public testenv::EngineTest {
protected:
    // The device flag, the final-node flag and the hovered position are statics that outlive a
    // test, so they are set before the scene is built.
    TooltipFrameTest() {
        MobileAndTesting::isMobile = false;
        Tooltip::isFinalUpgradeHover = false;
        Tooltip::skillTreeToolTipPos = {0, 0};
        camera = &scene().create("UICamera").addComponent<pf::Camera>();
        frame = &scene().create("skillTreeTooltip");
        frame->setLocalScale({0.01f, 0.01f, 1});
        frame->addComponent<pf::RectArea>(pf::Vec2{600, 220});
        pf::SceneObject& panel = scene().create("tooltipAnim", frame);
        panelRect = &panel.addComponent<pf::RectArea>(pf::Vec2{200, 67});
        pf::SceneObject& descObject = scene().create("UpgradeDesc_text", &panel);
        descObject.addComponent<pf::RectArea>(pf::Vec2{100, 67});
        desc = &descObject.addComponent<pf::Text>("Increase the gold chunk rock spawn chance:\n11.00%->11.40%", 30);
        fitting = &frame->addComponent<CheckToolTipOffScreen>();
        fitting->uiCamera = camera;
    }
    // The size test ends its loop in touch mode and the last test switches to it too, so the flag
    // is cleared for whatever runs next.
    ~TooltipFrameTest() override { MobileAndTesting::isMobile = false; }

    float halfViewWidth() const { return camera->viewWidth() / 2; }

    pf::Camera* camera = nullptr;
    pf::SceneObject* frame = nullptr;
    pf::RectArea* panelRect = nullptr;
    pf::Text* desc = nullptr;
    CheckToolTipOffScreen* fitting = nullptr;
};

// Both passes share one scene: the touch pass finds the frame with the sizes and the longer text
// left by the desktop pass, which is why the expected width is read again inside the loop.
TEST_F(TooltipFrameTest, SizesFollowTheDescriptionAndThePanelShowsAfterAShortWait) {
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "desktop");
        MobileAndTesting::isMobile = touch;
        // Hiding and showing the frame begins a new showing: the panel must be hidden and the
        // corner test off again, although the desktop pass left both on.
        frame->setActive(false);
        if (!fitting->isCreated()) driver.start();
        frame->setActive(true);
        // The fixture does not assign this field, so a non-null value means the component found
        // its panel by itself.
        pf::SceneObject* panel = fitting->tooltipAnimFrame;
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FALSE(fitting->checkCorners);

        // With 10 ms frames the waits can be counted in steps: the corner test is still off after
        // 0.02 s and on after 0.04 s, while the panel is hidden at 0.04 s and visible by 0.08 s.
        driver.setFrameTime(0.01f);
        driver.step();
        const float w = desc->preferredWidth();
        // Above 320 the panel width stays positive. A description 400 wide would give a frame of
        // 500 and a panel of 80, with the heights untouched.
        ASSERT_GT(w, 320);
        // The width is read before the resize: the scene's width on the very first frame.
        if (!touch) {
            EXPECT_FLOAT_EQ(fitting->skillTreeWidth, 200);
        }
        EXPECT_EQ(desc->object().getComponent<pf::RectArea>()->size(), (pf::Vec2{w, 67}));
        EXPECT_EQ(frame->getComponent<pf::RectArea>()->size(), (pf::Vec2{w + 100, 220}));
        EXPECT_EQ(panelRect->size(), (pf::Vec2{w - 320, 67}));
        driver.step();
        // The second step reads the size the first one wrote, so this value trails a resize by one
        // frame.
        EXPECT_FLOAT_EQ(fitting->skillTreeWidth, w - 320);

        EXPECT_FALSE(fitting->checkCorners);
        driver.runFrames(2);
        EXPECT_TRUE(fitting->checkCorners);
        EXPECT_FALSE(panel->activeSelf());
        driver.runFrames(4);
        EXPECT_TRUE(panel->activeSelf());

        // A longer text (the refresh after a purchase) resizes the open frame.
        desc->setText(desc->text() + " and more words on the line");
        driver.step();
        EXPECT_FLOAT_EQ(frame->getComponent<pf::RectArea>()->width(), desc->preferredWidth() + 100);
    }
}

TEST_F(TooltipFrameTest, AFrameCrossingAnEdgeMovesBesideOrBelowTheNode) {
    driver.start();
    // The corner test has to be on before a frame is placed, and the measured width has to settle,
    // because the expected shift is computed from it below.
    driver.runSeconds(0.1);
    const float shift = CheckToolTipOffScreen::SidewaysShift(fitting->skillTreeWidth, false);
    ASSERT_GT(shift, 0);
    const float top = camera->viewHeight() / 2;
    struct Case {
        const char* what;
        pf::Vec3 placed;
        bool finalNode;
        pf::Vec2 expected;
    } cases[] = {
        {"right", {halfViewWidth() - 0.5f, 0, 0}, false, {-shift, 1}},
        {"left", {-halfViewWidth() + 0.5f, 0, 0}, false, {shift, 1}},
        {"top", {0, top - 0.2f, 0}, false, {0, 1 - 1.65f}},
        {"top, final node", {0, top - 0.2f, 0}, true, {0, 1 - 2.1f}},
        {"right and top", {halfViewWidth() - 0.5f, top - 0.2f, 0}, false, {-shift, 1 - 1.65f}},
        {"left and top", {-halfViewWidth() + 0.5f, top - 0.2f, 0}, false, {shift, 1 - 1.65f}},
        {"bottom only", {0, -top + 0.2f, 0}, false, {0, -top + 0.2f}},
        {"inside", {0.5f, 0.5f, 0}, false, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A moved frame is measured from this hovered position, not from where it was placed:
        // crossing the right edge ends at x = 0 - shift and y = 1, crossing the top at y = 1 -
        // 1.65 = -0.65. The last two cases keep their placed position.
        Tooltip::skillTreeToolTipPos = {0, 1};
        Tooltip::isFinalUpgradeHover = c.finalNode;
        frame->setWorldPosition(c.placed);
        driver.step();
        EXPECT_NEAR(frame->worldPosition().x, c.expected.x, 1e-4);
        EXPECT_NEAR(frame->worldPosition().y, c.expected.y, 1e-4);
        driver.step();  // once inside it stays put
        EXPECT_NEAR(frame->worldPosition().x, c.expected.x, 1e-4);
    }
}

TEST_F(TooltipFrameTest, NothingMovesOnTouchDevicesOrBeforeTheFirstWait) {
    driver.start();
    frame->setWorldPosition({halfViewWidth() - 0.5f, 0, 0});
    driver.step();  // corners not tested yet
    EXPECT_NEAR(frame->worldPosition().x, halfViewWidth() - 0.5f, 1e-5);
    MobileAndTesting::isMobile = true;
    driver.runSeconds(0.2);
    // The wait has passed on touch as well, so it is the device flag and not a pending corner test
    // that holds the frame in place.
    EXPECT_TRUE(fitting->checkCorners);
    EXPECT_NEAR(frame->worldPosition().x, halfViewWidth() - 0.5f, 1e-5);
}

}  // namespace
