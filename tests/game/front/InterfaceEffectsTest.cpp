// The hover and press feedback of interface elements: grow, lift, sound and
// cursor on desktops only, the touched element's x everywhere, reversal from
// midway, the float, and the text-width fitting.
#include <gtest/gtest.h>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/front/effects/AdjustText_2.h"
#include "game/front/effects/ButtonPressAnimation.h"
#include "game/front/effects/HoverClickable.h"
#include "game/front/effects/HoverOverIncreaseSize.h"
#include "game/front/effects/HoverUISound.h"
#include "game/front/effects/TextAdjust.h"
#include "game/front/effects/UIHoverMove.h"
#include "game/front/effects/UiAnimations.h"
#include "game/run/SetRockScreen.h"
#include "game/state/MobileAndTesting.h"
#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectArea.h"
#include "support/TestEnv.h"

namespace {

using pf::SceneObject;
using pf::Vec3;


class InterfaceEffectsTest : public testenv::EngineTest {
protected:
    // These values are static and shared by all tests in the program, so each test begins by
    // clearing what an earlier one may have left.
    InterfaceEffectsTest() {
        pf::Cursor::reset();
        UIHoverMove::isHoveringBtn = false;
        HoverOverIncreaseSize::xPos = 0;
        SetRockScreen::isInMiningSession = SetRockScreen::isInEnding = false;
    }
    // Puts back the touch setting, since several tests here switch to desktop.
    ~InterfaceEffectsTest() override { MobileAndTesting::isMobile = true; }
    /// A button with every hover effect, at local (x, y) inside a bar.
    SceneObject& Button(float x, float y, bool menuButton, bool runButton = false) {
        SceneObject& o = scene().create("Button");
        o.setLocalPosition({x, y, 0});
        o.addComponent<pf::RectArea>(pf::Vec2{100, 40});
        o.addComponent<HoverOverIncreaseSize>();
        o.addComponent<HoverClickable>().hoverCursor = "cursor/hand";
        auto& lift = o.addComponent<UIHoverMove>();
        lift.doTheAnim = true;
        // Picks the height the lift starts from: a menu button counts from 0, others from their
        // own height. The run-button flag below overrides this.
        lift.isMenuButtons = menuButton;
        lift.isDelvmoorBtn = runButton;
        o.addComponent<ButtonPressAnimation>();
        return o;
    }
    // Calls the handler directly, with no pointer or hit test involved, and skips a component that
    // the object does not have.
    template <class T>
    static void Enter(SceneObject& o) {
        if (T* c = o.getComponent<T>()) c->onPointerEnter(pf::PointerEvent{});
    }
    // Leaves out ButtonPressAnimation, which answers to pointer down and up and not to hovering.
    static void EnterAll(SceneObject& o) {
        Enter<HoverOverIncreaseSize>(o);
        Enter<HoverClickable>(o);
        Enter<UIHoverMove>(o);
    }
    // Unlike Enter this does not check for missing components, so it may only be given objects
    // that carry all three, such as those from Button().
    static void ExitAll(SceneObject& o) {
        o.getComponent<HoverOverIncreaseSize>()->onPointerExit(pf::PointerEvent{});
        o.getComponent<HoverClickable>()->onPointerExit(pf::PointerEvent{});
        o.getComponent<UIHoverMove>()->onPointerExit(pf::PointerEvent{});
    }
};

TEST_F(InterfaceEffectsTest, HoverGrowsLiftsAndShowsTheHandOnDesktopsOnly) {
    driver.start();
    for (bool mobile : {false, true}) {
        SCOPED_TRACE(mobile ? "touch" : "desktop");
        MobileAndTesting::isMobile = mobile;
        pf::Cursor::reset();
        SceneObject& b = Button(120, 0, true);
        EnterAll(b);
        // Long enough for the hover animation to finish, so the checks below can expect exact end
        // values: 1.08 times the size and 8 units up on the desktop, no change on touch.
        driver.runSeconds(0.15);
        EXPECT_FLOAT_EQ(HoverOverIncreaseSize::xPos, 120) << "the touched element's x, on every device";
        EXPECT_FLOAT_EQ(b.localScale().x, mobile ? 1.0f : 1.08f);
        EXPECT_FLOAT_EQ(b.localPosition().y, mobile ? 0.0f : 8.0f);
        EXPECT_EQ(UIHoverMove::isHoveringBtn, !mobile);
        EXPECT_EQ(pf::Cursor::state().useDefault, mobile);
        ExitAll(b);
        driver.runSeconds(0.15);
        EXPECT_FLOAT_EQ(b.localScale().x, 1.0f);
        EXPECT_FLOAT_EQ(b.localPosition().y, 0.0f);
        EXPECT_FALSE(UIHoverMove::isHoveringBtn);
        EXPECT_TRUE(pf::Cursor::state().useDefault);
        // Takes this button out of play before the next pass creates another.
        b.setActive(false);
    }
}

TEST_F(InterfaceEffectsTest, PressShrinksOnEveryDevice) {
    driver.start();
    SceneObject& b = Button(0, 0, false);
    b.setLocalScale({2, 2, 1});
    // The press effect was added while the scale was still 1. Switching the object off and on
    // makes it take 2, 2, 1 as its resting scale.
    b.setActive(false);
    b.setActive(true);  // takes its resting scale when enabled
    for (bool mobile : {false, true}) {
        MobileAndTesting::isMobile = mobile;
        b.getComponent<ButtonPressAnimation>()->onPointerDown(pf::PointerEvent{});
        // Pressing multiplies all three axes by 0.8, so 2 becomes 1.6 and the z of 1 becomes 0.8.
        // No frame runs in between: the change is immediate, as is the return on release.
        EXPECT_EQ(b.localScale(), (Vec3{1.6f, 1.6f, 0.8f}));
        b.getComponent<ButtonPressAnimation>()->onPointerUp(pf::PointerEvent{});
        EXPECT_EQ(b.localScale(), (Vec3{2, 2, 1}));
    }
}

TEST_F(InterfaceEffectsTest, LeavingMidwayReversesFromWhereTheAnimationGot) {
    MobileAndTesting::isMobile = false;
    driver.start();
    SceneObject& b = Button(0, 0, false);
    EnterAll(b);
    // Stops the growth partway, which the two bounds below confirm.
    driver.runSeconds(0.05);
    const float midway = b.localScale().x;
    EXPECT_GT(midway, 1.0f);
    EXPECT_LT(midway, 1.08f);
    ExitAll(b);
    driver.step();
    // A single frame is enough to tell: a reversal that first jumped to the full 1.08 would still
    // be above the midway value.
    EXPECT_LT(b.localScale().x, midway) << "shrinks at once, no jump to the top";
    driver.runSeconds(0.12);
    EXPECT_FLOAT_EQ(b.localScale().x, 1.0f);
}

TEST_F(InterfaceEffectsTest, AMenuButtonLiftsFromHeightZeroTheRunButtonFromItsOwn) {
    MobileAndTesting::isMobile = false;
    driver.start();
    SceneObject& tab = Button(0, 30, true);
    SceneObject& run = Button(0, 30, true, true);
    SceneObject& plain = Button(0, 30, false);
    for (SceneObject* b : {&tab, &run, &plain}) EnterAll(*b);
    driver.runSeconds(0.15);
    // All three stand at y = 30. The tab lifts from 0 and ends at 8, while the run button and the
    // plain one lift from 30 and end at 38.
    EXPECT_FLOAT_EQ(tab.localPosition().y, 8.0f);
    EXPECT_FLOAT_EQ(run.localPosition().y, 38.0f);
    EXPECT_FLOAT_EQ(plain.localPosition().y, 38.0f);
    EXPECT_TRUE(UIHoverMove::isHoveringBtn);
    plain.getComponent<UIHoverMove>()->onPointerExit(pf::PointerEvent{});
    // The flag is shared and does not count elements: one exit clears it although the other two
    // have had no exit.
    EXPECT_FALSE(UIHoverMove::isHoveringBtn) << "any element with the lift clears it";
}

TEST_F(InterfaceEffectsTest, CoolButtonRestsAtTheScaleOfItsFirstEnable) {
    driver.start();
    // The name matters: under it the hover effect rests at 1, 1, 0 whatever the scale was, while
    // the object named "Button" in the press test keeps its 2, 2, 1 when enabled again.
    SceneObject& cool = scene().create("coolBtn");
    cool.setLocalScale({3, 3, 3});
    // Inactive while the component is added, so that the later setActive(true) is its first
    // enable.
    cool.setActive(false);
    cool.addComponent<HoverOverIncreaseSize>();
    cool.setActive(true);
    EXPECT_EQ(cool.localScale(), (Vec3{1, 1, 0}));
    EXPECT_EQ(cool.getComponent<HoverOverIncreaseSize>()->originalScale, (Vec3{1, 1, 0}));
    cool.setActive(false);
    // A scale changed while the object is off does not become the new resting scale; the next
    // enable writes 1, 1, 0 again.
    cool.setLocalScale({2, 2, 2});
    cool.setActive(true);
    EXPECT_EQ(cool.localScale(), (Vec3{1, 1, 0}));
}

TEST_F(InterfaceEffectsTest, LeavingTheEndButtonGivesTheCursorBackOnlyOutsideARun) {
    MobileAndTesting::isMobile = false;
    driver.start();
    SceneObject& end = Button(0, 0, false);
    auto* hover = end.getComponent<HoverClickable>();
    hover->isEndSessionBtn = true;
    hover->goldHand = &scene().create("GoldenHand");
    hover->normalHand = &scene().create("NormalCursorHand");
    SetRockScreen::isInMiningSession = true;
    SetRockScreen::isGoldenHand = true;
    hover->onPointerEnter(pf::PointerEvent{});
    // Pointing at the button hides both hands, which stand in for the cursor during a run.
    EXPECT_FALSE(hover->goldHand->activeSelf());
    EXPECT_FALSE(hover->normalHand->activeSelf());
    hover->onPointerExit(pf::PointerEvent{});
    EXPECT_FALSE(pf::Cursor::visible()) << "the hand stands in for the cursor during a run";
    // Leaving brings back only the hand in use, the golden one here because isGoldenHand is set.
    EXPECT_TRUE(hover->goldHand->activeSelf());
    EXPECT_FALSE(hover->normalHand->activeSelf());
    // The run flag is still set as well, so this shows that the finale takes precedence over it.
    SetRockScreen::isInEnding = true;
    hover->onPointerExit(pf::PointerEvent{});
    EXPECT_TRUE(pf::Cursor::visible()) << "the finale shows it";
    SetRockScreen::isInMiningSession = SetRockScreen::isInEnding = SetRockScreen::isGoldenHand = false;
}

TEST_F(InterfaceEffectsTest, FloatGoesDownUpAndBackASecondEach) {
    driver.start();
    SceneObject& logo = scene().create("Logo");
    // Inactive until position and component are in place, so the float takes y = 2 as its middle.
    logo.setActive(false);
    logo.setLocalPosition({0, 2, 0});
    logo.addComponent<UiAnimations>();
    logo.setActive(true);
    // Each leg ends on the first frame at or after its second, so a leg may run a frame or two over.
    const float expected[] = {1.5f, 2.5f, 2.0f, 1.5f};
    for (float y : expected) {
        driver.runSeconds(1.0);
        // The rising leg covers one unit in a second, so a few frames of overrun already move the
        // object by several hundredths.
        EXPECT_NEAR(logo.worldPosition().y, y, 0.07f);
    }
}

TEST_F(InterfaceEffectsTest, TextBoxesFollowTheirTextsWidth) {
    driver.start();
    SceneObject& label = scene().create("Label");
    // Begins far narrower than the text, so the fitted width cannot be there by chance. The height
    // of 40 has to stay as it is.
    label.addComponent<pf::RectArea>(pf::Vec2{10, 40});
    auto& text = label.addComponent<pf::Text>("A rather long label", 30);
    label.addComponent<TextAdjust>();
    SceneObject& frame = scene().create("Frame");
    frame.addComponent<pf::RectArea>(pf::Vec2{10, 60});
    // This effect sits on a different object than the text it follows, so it needs the reference.
    // It makes its box 10 wider than the text, while TextAdjust matches the width exactly.
    frame.addComponent<AdjustText_2>().text = &text;
    driver.step();
    const float width = text.preferredWidth();
    EXPECT_GT(width, 100);
    EXPECT_FLOAT_EQ(label.getComponent<pf::RectArea>()->width(), width);
    EXPECT_FLOAT_EQ(label.getComponent<pf::RectArea>()->height(), 40);
    EXPECT_FLOAT_EQ(frame.getComponent<pf::RectArea>()->width(), width + 10);
}

}  // namespace
