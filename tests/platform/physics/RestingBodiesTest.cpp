// Bodies at rest cost the engine nothing per step: objects touched without
// moving are not pushed, frozen heaps sleep, and whatever changes around a
// sleeping body still begins and ends its contacts as before.
#include <functional>
#include <ostream>

#include "PhysicsTestSupport.h"

namespace physicstest {
namespace {

using Events = std::vector<std::string>;

float distance(const pf::SceneObject& a, const pf::SceneObject& b) {
    return (a.worldPosition() - b.worldPosition()).xy().length();
}

/// A solid rock frozen in every axis, as the field's rocks are once they land.
pf::SceneObject& frozenRock(pf::SceneObject& rock) {
    rock.addComponent<pf::RigidBody>().freeze(pf::Freeze::All);
    return rock;
}

TEST_F(PhysicsTest, TouchingAnObjectWithoutMovingItPushesNothing) {
    auto& wall = circle("wall", 0, 0, 0.5f, false);
    auto& ball = circle("ball", 3, 0, 0.5f, false);
    ball.addComponent<pf::RigidBody>().setVelocity({0, 0});
    steps(2);
    EXPECT_EQ(world.lastStepCounts().posesPushed, 0u);
    // Set where it is, or only its depth changed: the engine keeps its body where it is.
    wall.setLocalPosition({0, 0, 0});
    ball.setLocalPosition({3, 0, 4});
    steps(1);
    EXPECT_EQ(world.lastStepCounts().posesPushed, 0u);
    wall.setLocalPosition({0.25f, 0, 0});
    steps(1);
    EXPECT_EQ(world.lastStepCounts().posesPushed, 1u);
    steps(1);
    EXPECT_EQ(world.lastStepCounts().posesPushed, 0u);
}

// A heap of overlapping frozen rocks: nothing moves, nothing is pushed, no body
// is left for the engine to solve, and their contacts stay.
TEST_F(PhysicsTest, FrozenHeapSleepsAndKeepsItsContacts) {
    std::vector<pf::SceneObject*> heap;
    for (int i = 0; i < 5; ++i) {
        auto& r = circle("rock" + std::to_string(i), 0.3f * static_cast<float>(i), 0.1f * static_cast<float>(i % 2),
                         0.5f, false);
        frozenRock(r);
        r.getComponent<ContactLog>()->logStays = i == 0;
        heap.push_back(&r);
    }
    steps(3);
    EXPECT_EQ(count("rock0:enter:rock1"), 1);
    EXPECT_EQ(count("rock1:enter:rock0"), 1);
    g_events.clear();
    steps(20);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(heap[i]->worldPosition(),
                  (pf::Vec3{0.3f * static_cast<float>(i), 0.1f * static_cast<float>(i % 2), 0}));
    EXPECT_EQ(world.lastStepCounts().posesPushed, 0u);
    EXPECT_EQ(world.lastStepCounts().bodiesAwake, 0u);
    EXPECT_TRUE(world.isTouching(*heap[0]->getComponent<pf::Collider>(), *heap[3]->getComponent<pf::Collider>()));
    // rock0 hears its stays (rock 1, 2 and 3 overlap it), every step; nobody left.
    EXPECT_EQ(count("rock0:stay:rock1"), 20);
    EXPECT_EQ(count("rock0:stay:rock3"), 20);
    EXPECT_EQ(count("rock0:stay:rock4"), 0);
    for (auto& e : g_events) EXPECT_EQ(e.find("exit"), std::string::npos) << e;
}

// Two overlapping frozen rocks asleep, a static wall and a static trigger
// (the hand) apart from them; then something changes around them.
struct Field {
    pf::PhysicsWorld& world;
    pf::SceneObject& a;
    pf::SceneObject& b;
    pf::SceneObject& wall;
    pf::SceneObject& hand;
    std::function<pf::SceneObject&(const std::string&, float, float)> newRock;  ///< unfrozen, solid
    std::function<void(int)> steps;
};

struct WakeCase {
    const char* what;
    void (*change)(Field&);
    Events expected;  ///< events of the next three steps, in order
};

void PrintTo(const WakeCase& c, std::ostream* os) { *os << c.what; }

class SleepingPairTest : public PhysicsTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(SleepingPairTest, ChangesStillBeginAndEndContacts) {
    Field f{world,
            frozenRock(circle("a", 0, 0, 0.5f, false)),
            frozenRock(circle("b", 0.6f, 0, 0.5f, false)),
            circle("wall", 6, 0, 0.5f, false),
            circle("hand", -6, 0, 0.3f, true),
            [this](const std::string& name, float x, float y) -> pf::SceneObject& {
                auto& r = circle(name, x, y, 0.5f, false);
                r.addComponent<pf::RigidBody>();
                return r;
            },
            [this](int n) { steps(n); }};
    steps(5);
    ASSERT_EQ(world.lastStepCounts().bodiesAwake, 1u);  // the hand's trigger carrier only
    g_events.clear();
    GetParam().change(f);
    steps(3);
    EXPECT_EQ(g_events, GetParam().expected) << GetParam().what;
}

void moveTo(pf::SceneObject& o, float x) { o.setLocalPosition({x, 0, 0}); }

INSTANTIATE_TEST_SUITE_P(
    Changes, SleepingPairTest,
    ::testing::Values(
        WakeCase{"code moves one away", [](Field& f) { moveTo(f.a, -3); }, {"a:exit:b", "b:exit:a"}},
        WakeCase{"code moves one onto the wall",
                 [](Field& f) { moveTo(f.b, 5.5f); },
                 {"b:enter:wall", "wall:enter:b", "a:exit:b", "b:exit:a"}},
        WakeCase{"the static wall moved by code onto one",
                 [](Field& f) { moveTo(f.wall, 1.2f); },
                 {"b:enter:wall", "wall:enter:b"}},
        WakeCase{"the static trigger moved by code onto one",
                 [](Field& f) { moveTo(f.hand, -0.5f); },
                 {"a:enter:hand", "hand:enter:a"}},
        WakeCase{"one shrinks apart", [](Field& f) { f.a.setLocalScale({0.1f, 0.1f, 1}); }, {"a:exit:b", "b:exit:a"}},
        WakeCase{"one's collider switched off and on within a frame",
                 [](Field& f) {
                     f.a.getComponent<pf::Collider>()->setEnabled(false);
                     f.a.getComponent<pf::Collider>()->setEnabled(true);
                 },
                 {"a:exit:b", "b:exit:a", "a:enter:b", "b:enter:a"}},
        WakeCase{"one moves to a layer that does not touch the other's",
                 [](Field& f) {
                     f.world.setLayersInteract(3, 0, false);
                     f.a.setLayer(3);
                 },
                 {"a:exit:b", "b:exit:a"}},
        WakeCase{"their layers stop touching",
                 [](Field& f) {
                     f.a.setLayer(3);
                     f.b.setLayer(4);
                     f.steps(2);
                     g_events.clear();
                     f.world.setLayersInteract(3, 4, false);
                 },
                 {"a:exit:b", "b:exit:a"}},
        WakeCase{"a new rock lands on one", [](Field& f) { f.newRock("c", -0.5f, 0); }, {"a:enter:c", "c:enter:a"}}));

TEST_F(PhysicsTest, UnfrozenRockInAFrozenHeapIsPushedOutAgain) {
    auto& a = frozenRock(circle("a", 0, 0, 0.5f, false));
    auto& b = frozenRock(circle("b", 0.4f, 0, 0.5f, false));
    steps(5);
    b.getComponent<pf::RigidBody>()->unfreeze(pf::Freeze::All);
    steps(15);
    EXPECT_EQ(a.worldPosition(), (pf::Vec3{0, 0, 0}));
    EXPECT_GT(distance(a, b), 0.97f);
    // Frozen again where it came to rest: the pair sleeps once more.
    b.getComponent<pf::RigidBody>()->freeze(pf::Freeze::All);
    steps(2);
    EXPECT_EQ(world.lastStepCounts().bodiesAwake, 0u);
}

// Stays reach a listener added after its pair began; pairs nobody listens to
// cost no delivery.
TEST_F(PhysicsTest, StayListenerAddedLaterHearsTheNextStays) {
    struct Quiet : pf::ComponentOf<Quiet> {
        void onContactEnter(pf::Collider&) override { ++enters; }
        int enters = 0;
    };
    auto& a = scene().create("a");
    a.addComponent<pf::CircleCollider>(0.5f).setTrigger(true);
    auto& quiet = a.addComponent<Quiet>();
    auto& b = scene().create("b");
    b.addComponent<pf::CircleCollider>(0.5f).setTrigger(true);
    b.addComponent<pf::RigidBody>();
    EXPECT_FALSE(quiet.wantsContactStay());
    steps(3);
    EXPECT_EQ(quiet.enters, 1);
    b.addComponent<ContactLog>().logStays = true;
    steps(2);
    EXPECT_EQ(count("b:stay:a"), 2);
}

}  // namespace
}  // namespace physicstest
