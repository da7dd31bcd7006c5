/*
 * Checks the interface module end to end: which element the pointer reaches, which events follow,
 * in what order things are drawn, how masks cut both drawing and hits, and the state kept for the
 * cursor. Tests build elements under the fixture's canvas, feed input through the driver, run
 * frames, then read either the shared event log or the module's draw list. The log only grows
 * within a test, so it is cleared between stages wherever a later list must start afresh.
 * Positions given to elements and to screenOf are canvas units, while hitTest and the clip
 * rectangles use world units, a hundredth of that.
 */
#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Random.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiCanvas.h"
#include "UiTestScene.h"

namespace {

using uitest::calls;
using uitest::PointerRecorder;
using Calls = std::vector<std::string>;

// The base constructor runs anew for each test, emptying the static event log and building the
// camera, canvas and module, so no events carry over from the test before.
class UiModuleTest : public uitest::UiTest {};

TEST_F(UiModuleTest, PointerEventsGoToTheTopmostElementOnly) {
    // The two span x -100 to 100 and -50 to 150, so 75 lies in both and -80 in the lower one
    // alone. The later sibling is on top.
    auto& low = element("low", 0, 0, 200, 200);
    low.addComponent<PointerRecorder>("low");
    auto& high = element("high", 50, 0, 200, 200);
    high.addComponent<PointerRecorder>("high");

    driver.movePointer(screenOf(75, 0));  // inside both
    driver.step();
    EXPECT_EQ(calls(), (Calls{"high:enter"}));
    EXPECT_EQ(ui->hovered(), &high);

    calls().clear();
    // The pointer already rests on the upper element, so the click adds no second enter.
    driver.click(screenOf(75, 0));
    driver.runFrames(2);
    EXPECT_EQ(calls(), (Calls{"high:down", "high:up", "high:click"}));

    // Only the part of the lower element that is not covered reaches it.
    calls().clear();
    driver.movePointer(screenOf(-80, 0));
    driver.step();
    EXPECT_EQ(calls(), (Calls{"high:exit", "low:enter"}));

    // An element that does not catch the pointer lets it through.
    calls().clear();
    // The lower element has been hovered since the move to -80, so passing through the upper one
    // to it changes nothing and logs no event.
    high.getComponent<pf::Image>()->raycastTarget = false;
    driver.movePointer(screenOf(75, 0));
    driver.step();
    EXPECT_EQ(calls(), Calls{});
    EXPECT_EQ(ui->hovered(), &low);
}

TEST_F(UiModuleTest, FullScreenBlockerSwallowsEverythingUnderIt) {
    int clicks = 0;
    auto& btnObj = element("button", 0, 0, 200, 80);
    btnObj.addComponent<PointerRecorder>("button");
    btnObj.addComponent<pf::Button>().onClick.add([&] { ++clicks; });

    // Built before the button but on a higher canvas: drawn and hit on top.
    auto& overlay = scene().create("Overlay");
    // This canvas is a root of its own and does not inherit the first canvas's scale. Without the
    // same 0.01 its children would be a hundred times larger than the button's units.
    overlay.setLocalScale({0.01f, 0.01f, 1});
    overlay.addComponent<pf::UiCanvas>(5);
    auto& blocker = element("blocker", 0, 0, 5000, 5000, &overlay);
    // A fully transparent image still catches the pointer; only raycastTarget decides that.
    blocker.getComponent<pf::Image>()->color = pf::Color::clear();
    blocker.addComponent<PointerRecorder>("blocker");
    // Moves the overlay ahead of its sibling roots, so hierarchy order alone would put it
    // underneath and only its sorting order of 5 can bring it on top.
    overlay.setSiblingIndex(0);

    driver.click(screenOf(0, 0));
    driver.runFrames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(calls(), (Calls{"blocker:enter", "blocker:down", "blocker:up", "blocker:click"}));

    calls().clear();
    // The hovered blocker is switched off without an exit event: the next list begins with the
    // button's enter.
    overlay.setActive(false);
    driver.click(screenOf(0, 0));
    driver.runFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(calls(), (Calls{"button:enter", "button:down", "button:up", "button:click"}));
}

TEST_F(UiModuleTest, TouchTapEntersBeforeDownUpClickAndExitsAfter) {
    auto& card = element("card", 0, 0, 100, 100);
    card.addComponent<PointerRecorder>("card");

    driver.touchDown(1, screenOf(0, 0));
    driver.step();
    EXPECT_EQ(calls(), (Calls{"card:enter", "card:down"}));
    // A lifted finger leaves nothing hovering, so the exit comes in the same frame, after the
    // click.
    driver.touchUp(1);
    driver.step();
    EXPECT_EQ(calls(), (Calls{"card:enter", "card:down", "card:up", "card:click", "card:exit"}));

    // A tap that begins and ends within one frame keeps the same order.
    calls().clear();
    driver.touchDown(2, screenOf(10, 10));
    driver.touchUp(2);
    driver.step();
    EXPECT_EQ(calls(), (Calls{"card:enter", "card:down", "card:up", "card:click", "card:exit"}));
    // A further frame must add nothing: the finished touch is not delivered twice.
    driver.step();
    EXPECT_EQ(calls().size(), 5u);
}

TEST_F(UiModuleTest, ClickNeedsReleaseOverThePressedElement) {
    auto& a = element("a", -200, 0, 100, 100);
    a.addComponent<PointerRecorder>("a");
    auto& b = element("b", 200, 0, 100, 100);
    b.addComponent<PointerRecorder>("b");

    driver.movePointer(screenOf(-200, 0));
    driver.pressMouse();
    driver.step();
    // Move and release fall in one frame. Hover is brought up to date first, so the exit and enter
    // come before the up.
    driver.movePointer(screenOf(200, 0));
    driver.releaseMouse();
    driver.step();
    // The up goes to the element the press began on; nobody is clicked.
    EXPECT_EQ(calls(), (Calls{"a:enter", "a:down", "a:exit", "b:enter", "a:up"}));
}

TEST_F(UiModuleTest, ButtonRunsBoundHandlersOnlyWhileInteractable) {
    std::vector<int> got;
    auto& obj = element("tab", 0, 0, 100, 40);
    auto& button = obj.addComponent<pf::Button>();
    // Each handler copies its own arg but shares got by reference, so the result shows both the
    // bound values and that handlers run in the order they were added.
    for (int arg : {3, 7}) button.onClick.add([&got, arg] { got.push_back(arg); });

    driver.click(screenOf(0, 0));
    driver.runFrames(2);
    EXPECT_EQ(got, (std::vector<int>{3, 7}));

    button.interactable = false;
    driver.click(screenOf(0, 0));
    driver.runFrames(2);
    EXPECT_EQ(got.size(), 2u);

    // Right clicks are not button clicks.
    button.interactable = true;
    // The last argument picks the mouse button, 1 being the right one. The button is interactable
    // again here, so nothing else can be what stops the click.
    driver.click(screenOf(0, 0), 1);
    driver.runFrames(2);
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(UiModuleTest, DrawListOrdersByCanvasThenHierarchyImageBeforeText) {
    auto& back = element("back", 0, 0, 10, 10);
    auto& label = element("label", 0, 0, 10, 10);
    label.addComponent<pf::Text>("hi");
    auto& child = element("child", 0, 0, 10, 10, &back);  // after back, before label
    auto& top = scene().create("Top");
    top.addComponent<pf::UiCanvas>(3);
    auto& popup = element("popup", 0, 0, 10, 10, &top);
    // Puts the higher canvas first among the roots. Were it left last, hierarchy order would give
    // the same list and the sorting order would go untested.
    top.setSiblingIndex(0);
    auto& hidden = element("hidden", 0, 0, 10, 10);
    hidden.setActive(false);
    driver.step();

    std::vector<std::string> order;
    // An object with both an image and a text gives two items, told apart here by the suffix.
    for (const pf::UiDrawItem& it : ui->drawList())
        order.push_back(it.object->name() + (it.text ? "/text" : ""));
    EXPECT_EQ(order, (std::vector<std::string>{"back", "child", "label", "label/text", "popup"}));
    (void)child;
    (void)popup;
}

// Elements under nested canvases, reparented, reordered and with canvas orders
// changed at random: the draw list is always the one a key per element,
// worked out on its own, gives.
TEST_F(UiModuleTest, DrawListMatchesKeysWorkedOutElementByElement) {
    // A fixed seed repeats the same sequence of changes, so a failing round can be reproduced.
    pf::Random::seed(3);
    // The four root canvases take indices 0 to 3 and the elements follow from 4; the shuffling
    // below relies on this.
    std::vector<pf::SceneObject*> objects;
    for (int i = 0; i < 4; ++i) {
        auto& canvas = scene().create("canvas" + std::to_string(i));
        // Root 0 has no canvas component and falls back to order 0. Roots 1 and 3 share order 2,
        // so their place in the hierarchy has to settle the tie.
        if (i > 0) canvas.addComponent<pf::UiCanvas>(i % 2 ? 2 : -1);
        objects.push_back(&canvas);
    }
    auto pick = [&] { return objects[static_cast<std::size_t>(pf::Random::range(0, static_cast<int>(objects.size())))]; };
    for (int i = 0; i < 30; ++i) {
        // The parent is drawn from everything made so far, earlier elements included, which gives
        // nesting of varying depth.
        auto& e = element("e" + std::to_string(i), 0, 0, 10, 10, pick());
        if (i % 4 == 0) e.addComponent<pf::Text>("t");
        if (i % 7 == 0) e.addComponent<pf::UiCanvas>(i % 3);
        objects.push_back(&e);
    }
    // Works the order out from the scene alone, keeping nothing between calls, so it can't repeat
    // a stale order held by the module.
    auto expected = [&] {
        // Compared by order, then path, then kind, with the image (0) before the text (1). The
        // name is only carried along for the result.
        struct Key {
            int order;
            std::vector<int> path;
            int kind;
            std::string name;
        };
        std::vector<Key> keys;
        for (pf::SceneObject* o : scene().objects()) {
            if (!o->activeInHierarchy()) continue;
            int order = 0;
            // The nearest canvas wins, counting one on the object itself; with none up to the root
            // the order is 0.
            for (pf::SceneObject* up = o; up; up = up->parent())
                if (auto* c = up->getComponent<pf::UiCanvas>()) {
                    order = c->sortingOrder;
                    break;
                }
            std::vector<int> path;
            // Sibling indices from the root down. Vectors compare element by element and a prefix
            // comes first, so {1} < {1, 0} < {2}: a parent, then its children, then its next
            // sibling.
            for (pf::SceneObject* up = o; up; up = up->parent()) path.insert(path.begin(), up->siblingIndex());
            if (o->getComponent<pf::Image>()) keys.push_back({order, path, 0, o->name()});
            if (o->getComponent<pf::Text>()) keys.push_back({order, path, 1, o->name() + "/text"});
        }
        std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
            return std::tie(a.order, a.path, a.kind) < std::tie(b.order, b.path, b.kind);
        });
        std::vector<std::string> names;
        for (const Key& k : keys) names.push_back(k.name);
        return names;
    };
    for (int round = 0; round < 60; ++round) {
        // Starting at 4 keeps the root canvases from being moved or hidden; they can still become
        // parents and change order.
        pf::SceneObject* o = objects[static_cast<std::size_t>(pf::Random::range(4, static_cast<int>(objects.size())))];
        switch (round % 4) {
            case 0: o->setSiblingIndex(pf::Random::range(0, 5)); break;
            case 3:
                for (pf::SceneObject* c : objects)
                    if (auto* canvas = c->getComponent<pf::UiCanvas>(); canvas && pf::Random::range(0, 3) == 0)
                        canvas->sortingOrder = pf::Random::range(-2, 3);
                break;
            case 1:
                // An object can't go under itself or its own descendant, as that would close a
                // loop in the hierarchy; such a round changes nothing.
                if (pf::SceneObject* to = pick(); to != o && !to->isDescendantOf(o)) o->setParent(to, false);
                break;
            case 2: o->setActive(pf::Random::range(0, 4) != 0); break;
        }
        driver.step();
        std::vector<std::string> order;
        for (const pf::UiDrawItem& it : ui->drawList()) order.push_back(it.object->name() + (it.text ? "/text" : ""));
        // Changes pile up from round to round, so it stops at the first mismatch, whose round
        // number points to the change behind it.
        ASSERT_EQ(order, expected()) << "round " << round;
    }
}

// The order is kept between frames, but what a mask shows follows the
// content as it scrolls.
TEST_F(UiModuleTest, ContentScrolledOutOfAMaskLeavesTheDrawListAndComesBack) {
    auto& view = element("view", 0, 0, 200, 100);
    view.addComponent<pf::RectMask>();
    auto& content = element("content", 0, 0, 40, 40, &view);
    auto names = [&] {
        std::vector<std::string> out;
        for (const pf::UiDrawItem& it : ui->drawList()) out.push_back(it.object->name());
        return out;
    };
    driver.step();
    EXPECT_EQ(names(), (std::vector<std::string>{"view", "content"}));
    // The mask spans y -50 to 50. At 300 the 40-unit content covers 280 to 320, wholly outside,
    // while the view's own image stays listed.
    for (float y : {300.0f, 0.0f, -300.0f}) {  // out above, back, out below
        content.setLocalPosition({0, y, 0});
        driver.step();
        EXPECT_EQ(names(), y == 0 ? (std::vector<std::string>{"view", "content"}) : std::vector<std::string>{"view"}) << y;
    }
}

// A view of 200 x 100 units masks its content: what is outside is neither
// drawn nor hit, and an inner mask narrows the outer one.
TEST_F(UiModuleTest, MasksClipDrawingAndPointerToTheirRectangles) {
    auto& back = element("back", 0, 0, 1200, 700);  // under the view, not masked
    back.addComponent<PointerRecorder>("back");
    auto& view = element("view", 0, 0, 200, 100);
    view.addComponent<pf::RectMask>();
    // Lets the pointer through the view, so a hit on a clipped part can fall to the element
    // behind.
    view.getComponent<pf::Image>()->raycastTarget = false;
    auto& inside = element("inside", 0, 0, 40, 40, &view);
    auto& across = element("across", 100, 0, 80, 40, &view);  // half out to the right
    across.addComponent<PointerRecorder>("across");
    auto& outside = element("outside", 0, 150, 40, 40, &view);
    auto& inner = element("inner", -60, 0, 40, 100, &view);
    inner.addComponent<pf::RectMask>();
    // Centred at -60 + 10 = -50, it spans x -80 to -20, while the inner mask ends at -40.
    auto& innerChild = element("innerChild", 10, 0, 60, 20, &inner);  // reaches past the inner mask
    auto& after = element("after", 0, 150, 40, 40);  // drawn after the view, outside it, not masked
    driver.step();

    struct Seen {
        bool clipped;
        pf::Vec2 lo, hi;
    };
    std::map<std::string, Seen> seen;
    for (const pf::UiDrawItem& it : ui->drawList()) seen[it.object->name()] = {it.clipped, it.clipMin, it.clipMax};
    EXPECT_EQ(seen.count("outside"), 0u) << "wholly outside: not drawn";
    // A mask clips its own image as well as its children, so the view and the inner element carry
    // their own rectangles. Rows with clipped false leave the corners unchecked.
    const struct {
        const char* name;
        bool clipped;
        float x0, y0, x1, y1;  // canvas units
    } cases[] = {
        {"back", false, 0, 0, 0, 0},          {"view", true, -100, -50, 100, 50},
        {"inside", true, -100, -50, 100, 50}, {"across", true, -100, -50, 100, 50},
        {"inner", true, -80, -50, -40, 50},   {"innerChild", true, -80, -50, -40, 50},
        {"after", false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(seen.count(c.name), 1u);
        const Seen& s = seen[c.name];
        EXPECT_EQ(s.clipped, c.clipped);
        if (!c.clipped) continue;
        EXPECT_NEAR(s.lo.x, c.x0 * 0.01f, 1e-4f);
        EXPECT_NEAR(s.lo.y, c.y0 * 0.01f, 1e-4f);
        EXPECT_NEAR(s.hi.x, c.x1 * 0.01f, 1e-4f);
        EXPECT_NEAR(s.hi.y, c.y1 * 0.01f, 1e-4f);
    }

    // The visible half of the element across the edge takes the pointer; its
    // hidden half lets it through to what is drawn there.
    EXPECT_EQ(ui->hitTest({0.8f, 0}), &across);
    EXPECT_EQ(ui->hitTest({1.2f, 0}), &back);
    EXPECT_EQ(ui->hitTest({0, 1.5f}), &after);
    EXPECT_EQ(ui->hitTest({-0.3f, 0}), &back) << "past the inner mask";
    EXPECT_EQ(ui->hitTest({-0.5f, 0}), &innerChild);
    driver.click(screenOf(120, 0));
    driver.runFrames(2);
    EXPECT_EQ(calls(), (Calls{"back:enter", "back:down", "back:up", "back:click"}));

    // A switched-off mask clips nothing.
    view.getComponent<pf::RectMask>()->setEnabled(false);
    // No frame runs in between: hitTest takes the mask's state at the time of the call.
    EXPECT_EQ(ui->hitTest({1.2f, 0}), &across);
    (void)inside;
    (void)outside;
}

// Cursor state is static and outlives a test, so it is reset first and the version is compared
// with a starting value, not a fixed number.
TEST(CursorTest, ImageDefaultAndVisibility) {
    pf::Cursor::reset();
    auto v0 = pf::Cursor::state().version;
    pf::Cursor::setImage("HoverHand", {3, 4});
    EXPECT_FALSE(pf::Cursor::state().useDefault);
    EXPECT_EQ(pf::Cursor::state().sprite, "HoverHand");
    EXPECT_EQ(pf::Cursor::state().hotspot, (pf::Vec2{3, 4}));
    pf::Cursor::setVisible(false);
    EXPECT_FALSE(pf::Cursor::visible());
    pf::Cursor::setDefault();
    EXPECT_TRUE(pf::Cursor::state().useDefault);
    EXPECT_TRUE(pf::Cursor::state().sprite.empty());
    // Three changes were made since v0 was read, so the version must have risen by at least three.
    EXPECT_GT(pf::Cursor::state().version, v0 + 2);
}

}  // namespace
