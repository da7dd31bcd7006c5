/*
 * Checks the slider, the dropdown and the rectangle geometry they are laid out with. The widget
 * tests attach a handler that collects reported values, then change the widget by calls or through
 * the driver's pointer, and compare the value it holds with the events it sent. A change is
 * reported once, after clamping, and setting the value already held reports nothing. The geometry
 * tests work without input and compare corners and sizes with figures worked out by hand.
 */
#include <string>
#include <vector>

#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "UiTestScene.h"

namespace {

// Takes its camera, canvas and driver from the shared fixture, built anew for each test.
class WidgetTest : public uitest::UiTest {};

TEST_F(WidgetTest, SliderNotifiesOnlyWhenTheValueChanges) {
    auto& obj = element("audioSlider", 0, 0, 400, 40);
    auto& slider = obj.addComponent<pf::Slider>(0.0001f, 1.0f, 0.0f);
    std::vector<float> seen;
    slider.onValueChanged.add([&](float v) { seen.push_back(v); });
    EXPECT_FLOAT_EQ(slider.value(), 0.0001f);  // the start value is clamped into the range

    // expectEvents is the running total of events so far, not the number this row adds.
    struct Case {
        float set;
        bool notify;
        float expectValue;
        std::size_t expectEvents;
    };
    // The rows run in order on one slider, so each starts from the value the row before left; they
    // can't be reordered freely.
    const Case cases[] = {
        {0.5f, true, 0.5f, 1},        // a change notifies
        {0.5f, true, 0.5f, 1},        // the same value does not
        {0.75f, false, 0.75f, 1},     // without notify
        {0.0f, true, 0.0001f, 2},     // clamped to the minimum, a change
        {-3.0f, true, 0.0001f, 2},    // clamped to where it already is
        {7.0f, true, 1.0f, 3},
    };
    for (const Case& c : cases) {
        if (c.notify)
            slider.setValue(c.set);
        else
            slider.setValueWithoutNotify(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expectValue) << "set " << c.set;
        EXPECT_EQ(seen.size(), c.expectEvents) << "set " << c.set;
    }
    // Handlers get the clamped value, not the one asked for: 0 arrives as 0.0001 and 7 as 1. The
    // silent 0.75 is absent.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.0001f, 1.0f}));

    slider.setRange(0, 10);
    slider.setWholeNumbers(true);
    // Drops the earlier events, so the list holds just what the next two calls report.
    seen.clear();
    slider.setValue(2.4f);
    slider.setValue(1.6f);  // rounds to 2 again: no event
    EXPECT_EQ(seen, (std::vector<float>{2.0f}));
}

TEST_F(WidgetTest, SliderFollowsThePointerWhileDragged) {
    auto& obj = element("musicSlider", 0, 0, 400, 40);
    auto& fillObj = element("fill", 0, 0, 400, 40, &obj);
    // The fill covers the whole slider and is drawn over it, so it would catch the press in the
    // slider's place.
    fillObj.getComponent<pf::Image>()->raycastTarget = false;
    auto& slider = obj.addComponent<pf::Slider>(0.0f, 1.0f, 0.5f);
    slider.fill = fillObj.getComponent<pf::Image>();
    std::vector<float> seen;
    slider.onValueChanged.add([&](float v) { seen.push_back(v); });

    // The bar spans x -200 to 200, so -100 gives (-100 + 200) / 400 = 0.25.
    driver.movePointer(screenOf(-100, 0));  // a quarter across
    driver.pressMouse();
    driver.step();
    EXPECT_NEAR(slider.value(), 0.25f, 0.01f);
    driver.movePointer(screenOf(900, 300));  // dragged far off: clamped, still following
    driver.step();
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    driver.step();  // held still: no new event
    // Release and move reach the same frame, and the value must not follow that move either.
    driver.releaseMouse();
    driver.movePointer(screenOf(-200, 0));
    driver.step();
    driver.step();
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);  // released: the pointer no longer moves it
    // One event for the press (0.5 to 0.25) and one for the drag (to 1); the frame held still and
    // the release add none.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(slider.fill->fillAmount(), 1.0f);
}

TEST_F(WidgetTest, DropdownValueWithAndWithoutNotify) {
    auto& obj = element("resolutionDropdown", 0, 0, 300, 40);
    auto& captionObj = scene().create("Label", &obj);
    captionObj.addComponent<pf::RectArea>(pf::Vec2{300, 40});
    auto& dd = obj.addComponent<pf::Dropdown>();
    // Set before options are added, so the caption can show the first one at once.
    dd.caption = &captionObj.addComponent<pf::Text>();
    std::vector<int> seen;
    dd.onValueChanged.add([&](int i) { seen.push_back(i); });

    dd.clearOptions();
    dd.addOptions({"800 x 600", "1024 x 768", "1280 x 720"});
    EXPECT_EQ(dd.caption->text(), "800 x 600");
    dd.setValue(2);
    dd.setValue(2);
    // Silently moves the value off 2, which is why the clamped 99 below counts as a change and
    // sends a second 2.
    dd.setValueWithoutNotify(1);
    dd.setValue(99);  // clamped to the last option
    EXPECT_EQ(seen, (std::vector<int>{2, 2}));
    EXPECT_EQ(dd.value(), 2);
    EXPECT_EQ(dd.caption->text(), "1280 x 720");

    dd.clearOptions();  // back to 0 without notifying
    EXPECT_EQ(dd.value(), 0);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(dd.caption->text(), "");
}

TEST_F(WidgetTest, DropdownOpensAListThePointerPicksFrom) {
    int behindClicks = 0;
    auto& behind = element("behind", 0, -80, 300, 40);  // where the list opens
    // Counts clicks that get past the dropdown's list to what lies under it.
    behind.addComponent<pf::Button>().onClick.add([&] { ++behindClicks; });
    auto& obj = element("dropdown", 0, 0, 300, 40);
    auto& dd = obj.addComponent<pf::Dropdown>();
    dd.addOptions({"a", "b", "c"});
    std::vector<int> seen;
    dd.onValueChanged.add([&](int i) { seen.push_back(i); });

    driver.click(screenOf(0, 0));
    driver.runFrames(2);
    ASSERT_TRUE(dd.isOpen());
    // Rows are laid out below the dropdown, one height apart: row 2 at y -100.
    driver.click(screenOf(0, -100));
    driver.runFrames(2);
    EXPECT_FALSE(dd.isOpen());
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_EQ(behindClicks, 0);

    // A click outside the open list closes it and reaches nothing else.
    driver.click(screenOf(0, 0));
    driver.runFrames(2);
    ASSERT_TRUE(dd.isOpen());
    // Within the 1280 x 720 canvas but away from both the list and the dropdown.
    driver.click(screenOf(500, 300));
    driver.runFrames(2);
    EXPECT_FALSE(dd.isOpen());
    EXPECT_EQ(seen.size(), 1u);

    // With the list closed the same button can be clicked, which shows that it was the open list
    // that kept the earlier click from it.
    driver.click(screenOf(0, -80));
    driver.runFrames(2);
    EXPECT_EQ(behindClicks, 1);
}

TEST_F(WidgetTest, WorldCornersFollowAScaledMovedRotatedParent) {
    // Made at the scene's root, outside the scaled canvas, so its units are world units.
    auto& parent = scene().create("frame");
    parent.setLocalPosition({2, 3, 0});
    parent.setLocalScale({0.5f, 0.25f, 1});
    parent.addComponent<pf::RectArea>(pf::Vec2{100, 50});
    auto& child = scene().create("box", &parent);
    child.setLocalPosition({10, -4, 0});
    auto& r = child.addComponent<pf::RectArea>(pf::Vec2{20, 8});
    // With the pivot at the lower left corner, the rectangle runs from (10, -4) to (30, 4) in the
    // parent's space instead of being centred on its position.
    r.pivot = {0, 0};

    auto c = r.worldCorners();
    // Corners go lower left, upper left, upper right, lower right. The first is (10 * 0.5 + 2, -4
    // * 0.25 + 3) = (7, 2).
    const pf::Vec3 expect[4] = {{7, 2, 0}, {7, 4, 0}, {17, 4, 0}, {17, 2, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(c[i].x, expect[i].x, 1e-4f) << i;
        EXPECT_NEAR(c[i].y, expect[i].y, 1e-4f) << i;
    }
    EXPECT_TRUE(r.containsWorldPoint({8, 3}));
    EXPECT_FALSE(r.containsWorldPoint({6.9f, 3}));

    // A quarter turn of the parent turns the rectangle with it.
    parent.setLocalRotation(90);
    c = r.worldCorners();
    // Local (x, y) -> scaled (0.5x, 0.25y) -> turned (-0.25y, 0.5x) + (2, 3).
    EXPECT_NEAR(c[0].x, 2 - 0.25f * -4, 1e-4f);
    EXPECT_NEAR(c[0].y, 3 + 0.5f * 10, 1e-4f);
    EXPECT_NEAR(c[2].x, 2 - 0.25f * 4, 1e-4f);
    EXPECT_NEAR(c[2].y, 3 + 0.5f * 30, 1e-4f);
    // The turned rectangle spans x 1 to 3 and y 8 to 18, so this point is now inside and the one
    // that was inside before is out.
    EXPECT_TRUE(r.containsWorldPoint({2.5f, 10}));
    EXPECT_FALSE(r.containsWorldPoint({8, 3}));
}

TEST_F(WidgetTest, StretchedAnchorsFollowTheParentAndSetSizeKeepsThem) {
    auto& parent = scene().create("panel");
    auto& pr = parent.addComponent<pf::RectArea>(pf::Vec2{400, 100});
    auto& child = scene().create("desc", &parent);
    // Between stretched anchors the size is an addition to the anchored span: width 400 * (1 - 0)
    // - 20 = 380. Vertically the anchors coincide, so the height is just 10.
    auto& r = child.addComponent<pf::RectArea>(pf::Vec2{-20, 10});
    r.anchorMin = {0, 0.5f};
    r.anchorMax = {1, 0.5f};
    EXPECT_FLOAT_EQ(r.width(), 380);
    EXPECT_FLOAT_EQ(r.height(), 10);
    pr.setWidth(600);
    EXPECT_FLOAT_EQ(r.width(), 580);
    r.setWidth(700);
    // The width asked for is kept as a difference from the parent's: 700 - 600 = 100. The anchors
    // stay, so the child goes on following the parent.
    EXPECT_FLOAT_EQ(r.sizeDelta.x, 100);
    EXPECT_EQ(r.anchorMin, (pf::Vec2{0, 0.5f}));
    r.setAnchoredPosition({5, 6});
    // The anchors' midpoint is the parent's centre, so the anchored position equals the local one
    // here.
    EXPECT_EQ(child.localPosition(), (pf::Vec3{5, 6, 0}));
}

}  // namespace
