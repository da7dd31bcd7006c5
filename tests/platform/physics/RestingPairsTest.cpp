// Pairs of bodies the solver never moves are kept by the world itself, not by
// the physics engine: a pair that comes to rest or moves again keeps the one
// enter it had, and a resting object changed only through its components or
// an ancestor is still noticed.
#include <ostream>

#include "PhysicsTestSupport.h"

namespace physicstest {
namespace {

using Events = std::vector<std::string>;

const Events kParted{"a:exit:b", "b:exit:a"};
const Events kMet{"a:enter:b", "b:enter:a"};

pf::RigidBody& bodyOf(pf::SceneObject& o) { return *o.getComponent<pf::RigidBody>(); }
bool touching(pf::PhysicsWorld& w, pf::SceneObject& a, pf::SceneObject& b) {
    return w.isTouching(*a.getComponent<pf::Collider>(), *b.getComponent<pf::Collider>());
}

// A rock lands against a frozen one, comes to rest, thaws and rests again:
// the pair passes between the engine and the world's own ledger each time.
TEST_F(PhysicsTest, PairComingToRestAndMovingAgainKeepsItsOneEnter) {
    auto& a = circle("a", 0, 0, 0.5f, false);
    a.addComponent<pf::RigidBody>().freeze(pf::Freeze::All);
    auto& b = circle("b", 0.95f, 0, 0.5f, false);
    b.addComponent<pf::RigidBody>();
    steps(10);
    EXPECT_EQ(g_events, kMet);
    g_events.clear();
    for (int round = 0; round < 2; ++round) {
        bodyOf(b).freeze(pf::Freeze::All);
        steps(5);
        EXPECT_TRUE(touching(world, a, b)) << round;
        EXPECT_EQ(world.lastStepCounts().bodiesAwake, 0u) << round;
        bodyOf(b).unfreeze(pf::Freeze::All);
        steps(5);
        EXPECT_TRUE(touching(world, a, b)) << round;
    }
    EXPECT_EQ(g_events, Events{});
    // Frozen once more and moved away by code: one exit, and a later meeting
    // is a new enter.
    bodyOf(b).freeze(pf::Freeze::All);
    steps(2);
    b.setLocalPosition({3, 0, 0});
    steps(2);
    EXPECT_EQ(g_events, kParted);
    EXPECT_FALSE(touching(world, a, b));
    b.setLocalPosition({0.9f, 0, 0});
    steps(2);
    EXPECT_EQ(g_events, (Events{"a:exit:b", "b:exit:a", "a:enter:b", "b:enter:a"}));
}

// Handed back to the engine and moved apart in the same frame: the engine
// never finds them touching, so the pair ends there and then, once.
TEST_F(PhysicsTest, ThawedAndMovedApartInOneFrameEndsOnce) {
    auto& a = circle("a", 0, 0, 0.5f, false);
    a.addComponent<pf::RigidBody>().freeze(pf::Freeze::All);
    auto& b = circle("b", 0.9f, 0, 0.5f, false);
    b.addComponent<pf::RigidBody>().freeze(pf::Freeze::All);
    steps(3);
    g_events.clear();
    bodyOf(b).unfreeze(pf::Freeze::All);
    b.setLocalPosition({4, 0, 0});
    steps(3);
    EXPECT_EQ(g_events, kParted);
    EXPECT_EQ(world.touchingPairs(), 0u);
    b.setLocalPosition({0.9f, 0, 0});
    steps(3);
    EXPECT_EQ(g_events, (Events{"a:exit:b", "b:exit:a", "a:enter:b", "b:enter:a"}));
}

// Two frozen rocks asleep, nothing moving: the steps look at no object until
// one changes, through its own settings or an ancestor's transform.
struct NoticeCase {
    const char* what;
    float bx;  ///< where b starts (a sits at 0; both have radius 0.5)
    void (*change)(pf::SceneObject& b, pf::SceneObject& holder);
    Events expected;  ///< events of the next ten steps, in order
};

void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.what; }

class RestingNoticeTest : public PhysicsTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(RestingNoticeTest, ChangeOfARestingObjectIsNoticed) {
    auto& a = circle("a", 0, 0, 0.5f, false);
    a.addComponent<pf::RigidBody>().freeze(pf::Freeze::All);
    auto& holder = scene().create("holder");
    auto& b = circle("b", 0, 0, 0.5f, false);
    b.setParent(&holder, false);
    b.setLocalPosition({GetParam().bx, 0, 0});
    b.addComponent<pf::RigidBody>().freeze(pf::Freeze::All);
    steps(3);
    EXPECT_EQ(world.lastStepCounts().objectsLookedAt, 0u);
    g_events.clear();
    GetParam().change(b, holder);
    steps(10);
    EXPECT_EQ(g_events, GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RestingNoticeTest,
    ::testing::Values(
        NoticeCase{"its radius grows onto the other", 1.5f,
                   [](pf::SceneObject& b, pf::SceneObject&) { b.getComponent<pf::CircleCollider>()->setRadius(1.2f); },
                   kMet},
        NoticeCase{"its collider's offset moves onto the other", 1.5f,
                   [](pf::SceneObject& b, pf::SceneObject&) {
                       b.getComponent<pf::Collider>()->setOffset({-0.8f, 0});
                   },
                   kMet},
        NoticeCase{"its parent carries it onto the other", 1.5f,
                   [](pf::SceneObject&, pf::SceneObject& holder) { holder.setLocalPosition({-0.8f, 0, 0}); }, kMet},
        NoticeCase{"thawed and sent towards the other", 1.5f,
                   [](pf::SceneObject& b, pf::SceneObject&) {
                       bodyOf(b).unfreeze(pf::Freeze::All);
                       bodyOf(b).setVelocity({-5, 0});
                   },
                   kMet},
        NoticeCase{"made kinematic and sent towards the other", 1.5f,
                   [](pf::SceneObject& b, pf::SceneObject&) {
                       bodyOf(b).setType(pf::BodyType::Kinematic);
                       bodyOf(b).setConstraints(pf::Freeze::None);
                       bodyOf(b).setVelocity({-5, 0});
                   },
                   kMet},
        NoticeCase{"made a trigger while touching (its contacts begin again)", 0.9f,
                   [](pf::SceneObject& b, pf::SceneObject&) { b.getComponent<pf::Collider>()->setTrigger(true); },
                   {"a:exit:b", "b:exit:a", "a:enter:b", "b:enter:a"}}));

// Only what changed is looked at, however large the heap.
TEST_F(PhysicsTest, StepLooksOnlyAtObjectsThatChanged) {
    std::vector<pf::SceneObject*> heap;
    for (int i = 0; i < 40; ++i) {
        auto& r = circle("rock" + std::to_string(i), 0.3f * static_cast<float>(i % 8), 0.3f * static_cast<float>(i / 8),
                         0.5f, false);
        r.addComponent<pf::RigidBody>().freeze(pf::Freeze::All);
        heap.push_back(&r);
    }
    steps(3);
    const std::size_t pairs = world.touchingPairs();
    EXPECT_GT(pairs, 100u);
    EXPECT_EQ(world.lastStepCounts().objectsLookedAt, 0u);
    heap[5]->setLocalScale({1.01f, 1.01f, 1});
    steps(1);
    EXPECT_EQ(world.lastStepCounts().objectsLookedAt, 1u);
    steps(1);
    EXPECT_EQ(world.lastStepCounts().objectsLookedAt, 0u);
    EXPECT_EQ(world.touchingPairs(), pairs);
    // A body the solver moves is looked at every step, before it and at it.
    heap[7]->getComponent<pf::RigidBody>()->unfreeze(pf::Freeze::All);
    steps(2);
    EXPECT_EQ(world.lastStepCounts().objectsLookedAt, 2u);
}

}  // namespace
}  // namespace physicstest
