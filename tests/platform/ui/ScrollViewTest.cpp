// The scroll view: a drag on its background moves the content with the
// pointer, through a zoomed parent too, and the bounds keep the content from
// being lost; presses on elements over it do not pan.
#include <gtest/gtest.h>

#include "platform/ui/ScrollView.h"
#include "UiTestScene.h"

namespace {

class ScrollViewTest : public uitest::UiTest {
protected:
    /// A 400 x 200 view; the content sits in a holder scaled by `zoom`.
    pf::ScrollView& build(float zoom, pf::Vec2 contentMin, pf::Vec2 contentMax, float margin = 0) {
        view = &element("view", 0, 0, 400, 200);
        holder = &scene().create("holder", canvas);
        holder->addComponent<pf::RectArea>(pf::Vec2{400, 200});
        holder->setLocalScale({zoom, zoom, 1});
        content = &element("content", 0, 0, 10, 10, holder);
        content->getComponent<pf::Image>()->raycastTarget = false;
        pf::ScrollView& s = view->addComponent<pf::ScrollView>();
        s.content = content;
        s.contentMin = contentMin;
        s.contentMax = contentMax;
        s.margin = margin;
        return s;
    }
    void drag(pf::Vec2 from, pf::Vec2 to) {
        driver.movePointer(screenOf(from.x, from.y));
        driver.pressMouse();
        driver.step();
        driver.movePointer(screenOf(to.x, to.y));
        driver.step();
        driver.releaseMouse();
        driver.step();
    }
    pf::Vec2 at() const { return {content->localPosition().x, content->localPosition().y}; }

    pf::SceneObject* view = nullptr;
    pf::SceneObject* holder = nullptr;
    pf::SceneObject* content = nullptr;
};

TEST_F(ScrollViewTest, ADragMovesTheContentWithThePointerThroughAZoomedParent) {
    struct Case {
        float zoom;
        pf::Vec2 expect;
    } cases[] = {{1, {60, -30}}, {2, {30, -15}}, {0.5f, {120, -60}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        build(c.zoom, {-1000, -1000}, {1000, 1000});
        drag({0, 0}, {60, -30});
        EXPECT_NEAR(at().x, c.expect.x, 0.5f);
        EXPECT_NEAR(at().y, c.expect.y, 0.5f);
        // Out of the way of the next case.
        view->setActive(false);
        holder->setActive(false);
    }
}

TEST_F(ScrollViewTest, BoundsKeepLargeContentCoveringAndSmallContentInside) {
    struct Case {
        const char* what;
        pf::Vec2 min, max, wanted, expect;
        float margin;
    } cases[] = {
        // 2000 wide content in a 400 wide view: its left edge stops at the view's left edge.
        {"large, pulled far right", {-1000, -1000}, {1000, 1000}, {5000, 0}, {800, 0}, 0},
        {"large, pulled far left and down", {-1000, -1000}, {1000, 1000}, {-5000, -5000}, {-800, -900}, 0},
        {"large, inside the bounds", {-1000, -1000}, {1000, 1000}, {100, 50}, {100, 50}, 0},
        // 100 wide content stays within the view.
        {"small, pushed out", {-50, -50}, {50, 50}, {1000, -1000}, {150, -50}, 0},
        {"margin lets it go further", {-50, -50}, {50, 50}, {1000, 0}, {170, 0}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pf::ScrollView& s = build(1, c.min, c.max, c.margin);
        s.setContentPosition(c.wanted);
        EXPECT_NEAR(at().x, c.expect.x, 0.5f);
        EXPECT_NEAR(at().y, c.expect.y, 0.5f);
        // Out of the way of the next case.
        view->setActive(false);
        holder->setActive(false);
    }
}

TEST_F(ScrollViewTest, APressOnAnElementOverTheViewDoesNotPan) {
    pf::ScrollView& s = build(1, {-1000, -1000}, {1000, 1000});
    element("button", 100, 0, 60, 60);
    drag({100, 0}, {160, 40});
    EXPECT_EQ(at().x, 0);
    EXPECT_FALSE(s.dragged);
    drag({-100, 0}, {-40, 40});
    EXPECT_TRUE(s.dragged);
    EXPECT_NEAR(at().x, 60, 0.5f);
}

}  // namespace
