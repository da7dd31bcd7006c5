/*
 * Checks the calls components receive while objects are created, switched on and off, reparented,
 * copied and looked up. Recorder components append "id:call" to one global log, which the tests
 * compare whole, so a missing, extra or misplaced call fails alike. Many tests first step the
 * driver, because the scene starts with the first step, and then clear the log to look at a single
 * action. The later tests leave the log aside and check references, names, tags and placement
 * directly.
 */
#include <string>
#include <vector>

#include "support/TestEnv.h"

namespace {

// Global so that several components write into one sequence, which is what makes the order between
// objects visible.
std::vector<std::string> g_calls;

class Recorder : public pf::ComponentOf<Recorder> {
public:
    std::string id;
    explicit Recorder(std::string i = "") : id(std::move(i)) {}
    void onCreate() override { g_calls.push_back(id + ":create"); }
    void onEnable() override { g_calls.push_back(id + ":enable"); }
    void onStart() override { g_calls.push_back(id + ":start"); }
    void onFrame() override {
        // Off by default: a frame entry per step would bury the life-cycle calls in tests that
        // compare the whole log.
        if (logFrames) g_calls.push_back(id + ":frame");
    }
    void onPhysicsStep() override {
        if (logSteps) g_calls.push_back(id + ":step");
    }
    void onDisable() override { g_calls.push_back(id + ":disable"); }
    void onPause(bool p) override { g_calls.push_back(id + (p ? ":pause" : ":resume")); }
    void onQuit() override { g_calls.push_back(id + ":quit"); }
    bool logFrames = false;
    bool logSteps = false;
};

class LifecycleTest : public testenv::EngineTest {
protected:
    // The log outlives each test's fixture, so it is emptied before a test builds its scene.
    LifecycleTest() { g_calls.clear(); }
};

TEST_F(LifecycleTest, SceneStartCreatesInSceneOrderThenStartsBeforeFirstFrame) {
    auto& a = scene().create("a");
    a.addComponent<Recorder>("a1").logFrames = true;
    auto& b = scene().create("b", &a);
    b.addComponent<Recorder>("b1");
    auto& off = scene().create("off");
    off.addComponent<Recorder>("off1");
    // Switched off before the scene starts, so off1 gets no call at all, not even create, until
    // the object is first switched on.
    off.setActive(false);
    auto& c = scene().create("c");
    // A disabled component on an active object is still created, but it is neither enabled nor
    // started, so c1 appears once in the expected list.
    c.addComponent<Recorder>("c1").setEnabled(false);

    driver.step();
    std::vector<std::string> expect = {"a1:create", "a1:enable", "b1:create", "b1:enable", "c1:create",
                                       "a1:start",  "b1:start",  "a1:frame"};
    EXPECT_EQ(g_calls, expect);

    g_calls.clear();
    off.setActive(true);
    // Create and enable run inside setActive itself, while start waits for the next step. Code
    // that runs right after an activation therefore can't rely on what onStart sets up.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"off1:create", "off1:enable"}));
    driver.step();
    // off1 was created after a1 in the scene, yet its start still comes before a1's frame call:
    // pending starts are done first.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"off1:create", "off1:enable", "off1:start", "a1:frame"}));

    g_calls.clear();
    a.setActive(false);  // the child leaves too
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a1:disable", "b1:disable"}));
    g_calls.clear();
    a.setActive(true);  // created once: no second create or start
    driver.step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a1:enable", "b1:enable", "a1:frame"}));
}

TEST_F(LifecycleTest, PhysicsStepsRunAtFixedRateBeforeFrameCalls) {
    auto& r = scene().create("r").addComponent<Recorder>("r");
    r.logFrames = r.logSteps = true;
    driver.start();
    // Drops the entries made by the scene's start, so that the first entries left come from the
    // stepped frames.
    g_calls.clear();
    // 1/60 frames: a 0.02 s step happens on frames 2, 3, 5, 6 ... (5 steps per 6 frames).
    int steps = 0;
    for (int i = 0; i < 60; ++i) driver.step();
    for (auto& c : g_calls) steps += c == "r:step";
    // Sixty frames of 1/60 s make one second, and one second holds 50 steps of 0.02 s.
    EXPECT_EQ(steps, 50);
    // Within a frame the step comes first.
    auto firstStep = std::find(g_calls.begin(), g_calls.end(), "r:step");
    ASSERT_NE(firstStep, g_calls.end());
    // The entry right after the first step must be the same frame's call; with the opposite order
    // it could not follow directly from frame 2.
    EXPECT_EQ(*(firstStep + 1), "r:frame");
}

TEST_F(LifecycleTest, PauseAndQuitReachActiveComponentsOnce) {
    scene().create("x").addComponent<Recorder>("x");
    auto& off = scene().create("off");
    off.addComponent<Recorder>("off");
    driver.step();
    off.setActive(false);
    // Removes the disable entry of the object just switched off, so that its absence below shows
    // it got neither pause nor quit.
    g_calls.clear();
    engine.pause(true);
    // Repeats on purpose: pausing while paused and quitting twice must not reach the components a
    // second time.
    engine.pause(true);
    engine.pause(false);
    engine.quit();
    engine.quit();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"x:pause", "x:resume", "x:quit"}));
}

TEST_F(LifecycleTest, InstantiatedCopyIsCreatedAtOnceWithCopiedValues) {
    auto& tmpl = scene().createTemplate("Rock");
    tmpl.setTag("Rock");
    tmpl.setLayer(9);
    tmpl.setLocalScale({0.5f, 0.5f, 1});
    auto& rec = tmpl.addComponent<Recorder>("rock");
    rec.logFrames = true;
    auto& child = scene().create("Chunk", &tmpl);
    // The child's own switch is off inside the template, and the copy must carry that state over.
    child.setActive(false);
    driver.step();
    EXPECT_TRUE(g_calls.empty());  // templates never live
    EXPECT_EQ(scene().findWithTag("Rock"), nullptr);

    auto& copy = scene().instantiate(tmpl);
    // The copy is created and enabled within instantiate, before another step; the template itself
    // still adds nothing to the log.
    EXPECT_EQ((g_calls), (std::vector<std::string>{"rock:create", "rock:enable"}));
    EXPECT_EQ(copy.tag(), "Rock");
    EXPECT_EQ(copy.layer(), 9);
    EXPECT_EQ(copy.localScale(), (pf::Vec3{0.5f, 0.5f, 1}));
    ASSERT_NE(copy.findChild("Chunk"), nullptr);
    EXPECT_FALSE(copy.findChild("Chunk")->activeSelf());
    EXPECT_EQ(copy.getComponent<Recorder>()->id, "rock");
    // Equal values are not enough: the copy needs a component of its own, or changing one would
    // change the template.
    EXPECT_NE(copy.getComponent<Recorder>(), &rec);
    EXPECT_EQ(scene().findWithTag("Rock"), &copy);
}

// A component that points at a child of its own object: the copy must point at its own child.
class Holder : public pf::ComponentOf<Holder> {
public:
    pf::SceneObject* target = nullptr;
    // Fix swaps a pointer to an object inside the copied tree for its counterpart in the copy, and
    // gives back a pointer to anything outside unchanged. A component with such references has to
    // pass them through here, or its copy keeps pointing into the template.
    void remapReferences(const pf::CloneMap& m) override { target = m.fix(target); }
};

TEST_F(LifecycleTest, CopiedReferencesPointIntoTheCopy) {
    auto& tmpl = scene().createTemplate("T");
    auto& inner = scene().create("inner", &tmpl);
    auto& outside = scene().create("outside");
    tmpl.addComponent<Holder>().target = &inner;
    auto& other = scene().createTemplate("U");
    other.addComponent<Holder>().target = &outside;
    driver.step();
    auto& c1 = scene().instantiate(tmpl);
    auto& c2 = scene().instantiate(other);
    EXPECT_EQ(c1.getComponent<Holder>()->target, c1.findChild("inner"));
    EXPECT_EQ(c2.getComponent<Holder>()->target, &outside);
}

TEST_F(LifecycleTest, FindByNameAndTagSeeActiveObjectsOnly) {
    auto& p = scene().create("Parent");
    auto& a = scene().create("Same", &p);
    a.setTag("Flower");
    auto& b = scene().create("Same");
    b.setTag("Flower");
    driver.step();
    // Two active objects share the name; the first in scene order wins.
    EXPECT_EQ(scene().find("Same"), &a);
    EXPECT_EQ(scene().findAllWithTag("Flower").size(), 2u);
    p.setActive(false);
    // The first match is now off through its parent, though its own switch is still on, so the
    // lookup must judge by the whole chain and move on to the second.
    EXPECT_EQ(scene().find("Same"), &b);
    EXPECT_EQ(scene().findAllWithTag("Flower"), (std::vector<pf::SceneObject*>{&b}));
    b.setActive(false);
    EXPECT_EQ(scene().find("Same"), nullptr);
    EXPECT_TRUE(scene().findAllWithTag("Flower").empty());
    // findAny ignores the active state, so it gives the first match again even with both switched
    // off.
    EXPECT_EQ(scene().findAny("Same"), &a);
    // Renaming and retagging keep the indexes right.
    p.setActive(true);
    // Done while the object is active, so a stale entry under the old name or tag would be found
    // at once.
    a.setName("Other");
    a.setTag("Rock");
    EXPECT_EQ(scene().find("Other"), &a);
    EXPECT_EQ(scene().findWithTag("Rock"), &a);
    EXPECT_TRUE(scene().findAllWithTag("Flower").empty());
}

TEST_F(LifecycleTest, ChildLookupsByNamePathAndContains) {
    auto& root = scene().create("tooltip");
    auto& anim = scene().create("tooltipAnim", &root);
    auto& desc = scene().create("UpgradeDesc_text", &anim);
    scene().create("Row_Gold", &root);
    scene().create("Row_Copper", &root);
    scene().create("Other", &root);
    EXPECT_EQ(root.findPath("tooltipAnim/UpgradeDesc_text"), &desc);
    EXPECT_EQ(root.findPath("tooltipAnim/missing"), nullptr);
    EXPECT_EQ(root.findChild("UpgradeDesc_text"), nullptr);  // direct children only
    auto rows = root.childrenNameContains("Row_");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->name(), "Row_Gold");
    EXPECT_EQ(rows[1]->name(), "Row_Copper");
}

TEST_F(LifecycleTest, ReparentKeepsWorldPlacement) {
    auto& a = scene().create("a");
    a.setLocalPosition({10, 5, 0});
    a.setLocalScale({2, 2, 1});
    a.setLocalRotation(90);
    auto& b = scene().create("b");
    b.setLocalPosition({3, 4, 0});
    // With true, the local values are recomputed so that the object stays where it was in the
    // world.
    b.setParent(&a, true);
    pf::Vec3 w = b.worldPosition();
    EXPECT_NEAR(w.x, 3, 1e-4);
    EXPECT_NEAR(w.y, 4, 1e-4);
    // The parent doubles everything, so the local scale must have become 0.5 to keep the world
    // scale at 1.
    EXPECT_NEAR(b.lossyScale().x, 1, 1e-5);
    // Local position under a rotated, scaled parent: (3,4) - (10,5) = (-7,-1), unrotated by 90, halved.
    EXPECT_NEAR(b.localPosition().x, -0.5f, 1e-4);
    // Turning (-7,-1) back by 90 degrees gives (-1,7), and halving that gives (-0.5,3.5).
    EXPECT_NEAR(b.localPosition().y, 3.5f, 1e-4);
    b.setParent(nullptr, false);  // without keeping: local values stay
    EXPECT_NEAR(b.worldPosition().x, -0.5f, 1e-4);
    // Setting a world position under a parent.
    b.setParent(&a, false);
    b.setWorldPosition({0, 0, 0});
    EXPECT_NEAR(b.worldPosition().x, 0, 1e-4);
    EXPECT_NEAR(b.worldPosition().y, 0, 1e-4);
    // A cycle is refused.
    a.setParent(&b);
    // The object b is a's child at this point, so the call leaves a as a root instead of closing a
    // loop.
    EXPECT_EQ(a.parent(), nullptr);
}

TEST_F(LifecycleTest, MovingUnderAnInactiveParentSwitchesOff) {
    auto& off = scene().create("off");
    off.setActive(false);
    auto& x = scene().create("x");
    x.addComponent<Recorder>("x");
    driver.step();
    g_calls.clear();
    x.setParent(&off);
    EXPECT_FALSE(x.activeInHierarchy());
    // The object's own switch was not touched; the parent's state alone is enough to send the
    // disable call, and it is sent during setParent.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"x:disable"}));
}

}  // namespace

namespace {

// Switches its own object off while it is created, as a pooled copy waiting
// for its first use does.
class SwitchesOffWhenCreated : public pf::ComponentOf<SwitchesOffWhenCreated> {
public:
    void onCreate() override {
        g_calls.push_back("off:create");
        // The switch-off happens between create and enable, so onDisable runs although onEnable
        // did not. Components that pool themselves this way must cope with a disable that has no
        // enable before it.
        object().setActive(false);
    }
    void onEnable() override { g_calls.push_back("off:enable"); }
    void onDisable() override { g_calls.push_back("off:disable"); }
};

}  // namespace

// The scene's start and a later activation walk the same life cycle: the same
// calls in the same order, and no component is enabled on an object that an
// earlier component switched off again.
TEST_F(LifecycleTest, StartAndLaterActivationWalkTheSameLifeCycle) {
    // Built while switched off, so that switching it on is what creates its components.
    auto build = [this](const std::string& name) -> pf::SceneObject& {
        auto& o = scene().create(name);
        o.setActive(false);
        o.addComponent<SwitchesOffWhenCreated>();
        // Added after the component that switches the object off, so any entry with "after" would
        // mean that creation went on past the switch-off.
        o.addComponent<Recorder>("after");
        return o;
    };
    build("atStart").setActive(true);
    driver.step();
    const std::vector<std::string> atStart = g_calls;

    g_calls.clear();
    auto& later = build("later");
    // Adding components to a switched-off object makes no calls, so what follows in the log comes
    // from the activation.
    EXPECT_TRUE(g_calls.empty());
    later.setActive(true);
    driver.step();
    EXPECT_EQ(g_calls, atStart);
    EXPECT_EQ(atStart, (std::vector<std::string>{"off:create", "off:disable"}));
}
