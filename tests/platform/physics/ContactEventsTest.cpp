// Contact events: enter on switching on over an overlap, exit on switching off,
// again on switching on, nothing to switched-off objects, layers, and pairs of
// colliders that code moves.
#include <algorithm>

#include "PhysicsTestSupport.h"
#include "platform/Routine.h"

namespace physicstest {
namespace {

using Events = std::vector<std::string>;

TEST_F(PhysicsTest, TriggerEntersWhenEnabledOverAnOverlapLeavesWhenDisabledAndEntersAgain) {
    auto& hand = circle("hand", 0, 0, 0.5f);
    auto& rock = circle("rock", 0.3f, 0, 0.4f);
    // Freezing the rock in all axes keeps the overlap constant: the centres stay 0.3 apart against
    // radii that add up to 0.9, so the events below can come only from switching the collider.
    rock.addComponent<pf::RigidBody>(pf::BodyType::Dynamic).freeze(pf::Freeze::All);
    auto* handCollider = hand.getComponent<pf::CircleCollider>();
    // Switched off before the first step, so no step has yet seen the pair and the log must stay
    // empty.
    handCollider->setEnabled(false);
    steps(3);
    EXPECT_TRUE(g_events.empty());

    handCollider->setEnabled(true);
    steps(1);  // the very next step
    EXPECT_EQ(g_events, (Events{"hand:enter:rock", "rock:enter:hand"}));
    EXPECT_TRUE(world.isTouching(*handCollider, *rock.getComponent<pf::CircleCollider>()));

    g_events.clear();
    // Stays are logged on the hand alone, so two steps give two lines and none from the rock.
    hand.getComponent<ContactLog>()->logStays = true;
    steps(2);
    EXPECT_EQ(g_events, (Events{"hand:stay:rock", "hand:stay:rock"}));

    g_events.clear();
    handCollider->setEnabled(false);
    steps(1);
    EXPECT_EQ(g_events, (Events{"hand:exit:rock", "rock:exit:hand"}));
    // The exits alone would not show that the world has also dropped the pair from its own count.
    EXPECT_EQ(world.touchingPairs(), 0u);

    g_events.clear();
    handCollider->setEnabled(true);
    steps(1);
    EXPECT_EQ(g_events, (Events{"hand:enter:rock", "rock:enter:hand"}));
}

// The hand pulses: off and on again between two steps must still strike anew.
TEST_F(PhysicsTest, OffAndOnBetweenTwoStepsGivesExitThenANewEnter) {
    auto& hand = circle("hand", 0, 0, 0.5f);
    circle("rock", 0.2f, 0, 0.4f).addComponent<pf::RigidBody>().freeze(pf::Freeze::All);
    steps(2);
    // The pair must have begun before the log is cleared, or the exit expected below would have
    // nothing to end.
    ASSERT_EQ(count("rock:enter:hand"), 1);
    g_events.clear();
    auto* c = hand.getComponent<pf::CircleCollider>();
    // The two calls leave the collider as it was, so a step that compared only its enabled state
    // would notice nothing. Both exits must come before the new enters, within one step.
    c->setEnabled(false);
    c->setEnabled(true);
    steps(1);
    EXPECT_EQ(g_events, (Events{"hand:exit:rock", "rock:exit:hand", "hand:enter:rock", "rock:enter:hand"}));
}

// Switches a collider on and off for as long as its routine runs, and counts the pulses so that
// the test can compare them with the events received.
class Pulse : public pf::ComponentOf<Pulse> {
public:
    // Assigned after addComponent. The routine first uses it after its 0.38 s wait, so it must be
    // set by then.
    pf::Collider* target = nullptr;
    // Raised at switching on, so it already includes a pulse that has not ended yet.
    int pulses = 0;
    void onEnable() override { startRoutine(run(this)); }
    static pf::Routine run(Pulse* self) {
        for (;;) {
            co_await pf::Wait{0.38f};
            self->target->setEnabled(true);
            ++self->pulses;
            // At 0.02 s per physics step this keeps the collider on for about two steps, long
            // enough for a step to see it.
            co_await pf::Wait{0.04f};
            self->target->setEnabled(false);
            co_await pf::NextFrame{};
        }
    }
};

TEST_F(PhysicsTest, APulsingTriggerStrikesARockUnderItOncePerPulse) {
    auto& hand = circle("hand", 0, 0, 0.6f);
    auto* c = hand.getComponent<pf::CircleCollider>();
    c->setEnabled(false);
    auto& pulse = hand.addComponent<Pulse>();
    pulse.target = c;
    circle("rock", 0.1f, 0.1f, 0.3f).addComponent<pf::RigidBody>().freeze(pf::Freeze::All);
    driver.runSeconds(4.5);
    // A cycle takes about 0.38 + 0.04 = 0.42 s plus a frame, which fits roughly ten times into 4.5
    // s. Nine leaves room for waits that run on to the next frame.
    ASSERT_GE(pulse.pulses, 9);
    EXPECT_EQ(count("rock:enter:hand"), pulse.pulses);
    // If the run stops in the middle of a pulse, its exit is still due: ten pulses with the
    // collider on mean nine exits.
    EXPECT_EQ(count("rock:exit:hand"), pulse.pulses - (c->isEnabled() ? 1 : 0));
}

TEST_F(PhysicsTest, SwitchedOffObjectGetsNoEventsAndEntersAgainWhenSwitchedOn) {
    circle("hand", 0, 0, 0.5f);
    auto& rock = circle("rock", 0.3f, 0, 0.4f);
    rock.addComponent<pf::RigidBody>().freeze(pf::Freeze::All);
    steps(2);
    g_events.clear();
    rock.setActive(false);
    // Three steps rather than one, to show that the hand's exit is not repeated while the rock
    // stays off.
    steps(3);
    EXPECT_EQ(g_events, (Events{"hand:exit:rock"}));  // the rock, being off, hears nothing

    g_events.clear();
    rock.setActive(true);
    steps(1);
    EXPECT_EQ(g_events, (Events{"hand:enter:rock", "rock:enter:hand"}));
}

// Breaking a rock switches it off from inside its own contact handler.
class SwitchOffOnEnter : public pf::ComponentOf<SwitchOffOnEnter> {
public:
    // Runs while the world is still delivering events, so the object goes off with other pairs of
    // the same step possibly waiting.
    void onContactEnter(pf::Collider&) override { object().setActive(false); }
};

TEST_F(PhysicsTest, ObjectSwitchedOffDuringDeliveryGetsNothingMore) {
    circle("pickA", 0, 0, 0.5f);
    circle("pickB", 0.1f, 0, 0.5f);
    auto& rock = circle("rock", 0.2f, 0, 0.4f);
    rock.addComponent<pf::RigidBody>().freeze(pf::Freeze::All);
    rock.addComponent<SwitchOffOnEnter>();
    steps(2);
    // Both picks overlap the rock, and either pair may come first, so the sum is tested. Two would
    // mean that the rock still heard an enter after it went off.
    EXPECT_EQ(count("rock:enter:pickA") + count("rock:enter:pickB"), 1);
    // The pick whose pair reached the rock first saw the enter and then the exit;
    // the other's pair ended before its turn and so never began.
    int enters = count("pickA:enter:rock") + count("pickB:enter:rock");
    int exits = count("pickA:exit:rock") + count("pickB:exit:rock");
    // None is possible too: if the rock is told before the pick, it is already off when the pick's
    // turn comes.
    EXPECT_LE(enters, 1);
    EXPECT_EQ(enters, exits);
    EXPECT_FALSE(rock.activeInHierarchy());
    // Searching from position 0 makes rfind match only at the start of the string, so this rejects
    // exits received by the rock but not those a pick received from it.
    for (auto& e : g_events) EXPECT_NE(e.rfind("rock:exit", 0), 0u) << e;
}

TEST_F(PhysicsTest, EventsGoToEveryEnabledComponentOfBothObjects) {
    auto& hand = circle("hand", 0, 0, 0.5f);
    hand.addComponent<ContactLog>().setEnabled(false);  // a disabled component hears nothing
    hand.addComponent<ContactLog>();
    circle("rock", 0.3f, 0, 0.4f);
    steps(1);
    // The hand carries three logs: the one from circle(), the disabled one and the last one. Two
    // of them are enabled.
    EXPECT_EQ(count("hand:enter:rock"), 2);
    EXPECT_EQ(count("rock:enter:hand"), 1);
}

struct LayerCase {
    int handLayer;
    int rockLayer;
    bool blockPair;  ///< switch the (hand, rock) layer pair off
    bool touches;
};

class LayerFilterTest : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerFilterTest, LayerMatrixDecidesWhichPairsTouch) {
    const LayerCase& p = GetParam();
    // The pair switched is 9 and 6 in each case, whatever layers the case gives its objects. Cases
    // with the layers either way round show that the order of the arguments does not matter.
    world.setLayersInteract(9, 6, !p.blockPair);
    auto& hand = circle("hand", 0, 0, 0.5f);
    hand.setLayer(p.handLayer);
    auto& rock = circle("rock", 0.3f, 0, 0.4f);
    rock.setLayer(p.rockLayer);
    steps(2);
    EXPECT_EQ(count("rock:enter:hand"), p.touches ? 1 : 0);
    EXPECT_EQ(count("hand:enter:rock"), p.touches ? 1 : 0);
}

// The first case is the control with nothing blocked. The last three keep the block on but use at
// most one of its two layers, so they must still touch.
INSTANTIATE_TEST_SUITE_P(Layers, LayerFilterTest,
                         ::testing::Values(LayerCase{6, 9, false, true}, LayerCase{6, 9, true, false},
                                           LayerCase{9, 6, true, false}, LayerCase{11, 9, true, true},
                                           LayerCase{6, 10, true, true}, LayerCase{0, 0, true, true}));

TEST_F(PhysicsTest, ChangingALayerAtRunTimeRefilters) {
    world.setLayersInteract(6, 9, false);
    auto& pick = circle("pick", 0, 0, 0.5f);
    pick.setLayer(6);
    circle("rock", 0.3f, 0, 0.4f).setLayer(9);
    steps(2);
    EXPECT_TRUE(g_events.empty());
    pick.setLayer(7);  // a hammer
    steps(1);
    EXPECT_EQ(g_events, (Events{"pick:enter:rock", "rock:enter:pick"}));
    g_events.clear();
    pick.setLayer(6);
    steps(1);
    EXPECT_EQ(g_events, (Events{"pick:exit:rock", "rock:exit:pick"}));
    g_events.clear();
    // No object changes here, only the layer matrix, yet the overlap already present must begin a
    // contact.
    world.setLayersInteract(6, 9, true);
    steps(1);
    EXPECT_EQ(g_events, (Events{"pick:enter:rock", "rock:enter:pick"}));
}

// Neither object has a dynamic body: the engine underneath would report nothing.
TEST_F(PhysicsTest, CodeMovedTriggerEntersAndLeavesAStaticCollider) {
    auto& hand = circle("hand", -3, 0, 0.5f);
    circle("wall", 0, 0, 0.5f, /*trigger*/ false);
    steps(2);
    EXPECT_TRUE(g_events.empty());
    // The centres are now about 0.54 apart, within the 1.0 that the radii add up to.
    hand.setLocalPosition({-0.5f, 0.2f, 0});
    steps(1);
    EXPECT_EQ(g_events, (Events{"hand:enter:wall", "wall:enter:hand"}));
    g_events.clear();
    hand.setLocalPosition({3, 0, 0});
    steps(1);
    EXPECT_EQ(g_events, (Events{"hand:exit:wall", "wall:exit:hand"}));
}

TEST_F(PhysicsTest, TwoCodeMovedTriggersTouch) {
    auto& a = circle("beam", 5, 5, 0.5f);
    auto& b = circle("rock", 0, 0, 0.5f);
    b.addComponent<pf::RigidBody>(pf::BodyType::Kinematic);
    // A first step with the two far apart makes the enter below come from the move, not from the
    // start.
    steps(1);
    a.setLocalPosition({0.5f, 0, 0});
    steps(1);
    EXPECT_EQ(g_events, (Events{"beam:enter:rock", "rock:enter:beam"}));
}

TEST_F(PhysicsTest, KinematicTriggerMovedByVelocityEntersAStaticTrigger) {
    auto& shot = circle("shot", -2, 0, 0.2f);
    // At 4 units a second the shot covers 2 units in the 0.5 s run. It reaches the rock at x =
    // -0.5, where the distance equals 0.2 + 0.3, and still overlaps it at the end, so one enter is
    // due.
    shot.addComponent<pf::RigidBody>(pf::BodyType::Kinematic).setVelocity({4, 0});
    circle("rock", 0, 0, 0.3f);
    driver.runSeconds(0.5);
    EXPECT_EQ(count("shot:enter:rock"), 1);
    EXPECT_EQ(count("rock:enter:shot"), 1);
    EXPECT_GT(shot.worldPosition().x, -0.5f);
}

TEST_F(PhysicsTest, CollidersOfOneObjectOrItsChildrenNeverTouchEachOther) {
    auto& ball = circle("ball", 0, 0, 0.5f);
    ball.addComponent<pf::RigidBody>();
    ball.addComponent<pf::BoxCollider>(pf::Vec2{1, 1}).setTrigger(true);
    auto& child = scene().create("ballCollider", &ball);
    child.addComponent<pf::CircleCollider>(0.3f).setTrigger(true);
    // The child needs a log of its own, or a contact reported to it would go unseen.
    child.addComponent<ContactLog>();
    steps(3);
    EXPECT_TRUE(g_events.empty());
}

TEST_F(PhysicsTest, ObjectSwitchedOnOverAnOverlapEntersInTheNextStep) {
    auto& pick = circle("pick", 0, 0, 0.3f);
    auto& hit = scene().create("right", &pick);
    hit.addComponent<pf::BoxCollider>(pf::Vec2{0.4f, 0.4f}).setTrigger(true);
    hit.addComponent<ContactLog>();
    // Off before the first step, so the hit collider begins its first contact only when shown.
    hit.setActive(false);
    auto& rock = circle("rock", 2, 0, 0.3f);
    steps(2);
    // The pick is placed by the rock and shows its hit collider in one frame.
    pick.setLocalPosition({1.8f, 0, 0});
    hit.setActive(true);
    steps(1);
    // Counted by name because the pick's own circle reaches the rock as well and adds its events
    // to the log.
    EXPECT_EQ(count("right:enter:rock"), 1);
    EXPECT_EQ(count("rock:enter:right"), 1);
    (void)rock;
}

// A pooled rock: copied from a template, returned (switched off) and taken
// again at another place within one frame.
TEST_F(PhysicsTest, PooledCopyTakenAgainElsewhereOnlyTouchesWhereItIsNow) {
    auto& tmpl = scene().createTemplate("rock");
    tmpl.addComponent<pf::CircleCollider>(0.3f).setTrigger(true);
    tmpl.addComponent<pf::RigidBody>().freeze(pf::Freeze::All);
    tmpl.addComponent<ContactLog>();
    circle("handA", 0, 0, 0.5f);
    circle("handB", 5, 0, 0.5f);
    auto& rock = scene().instantiate(tmpl);
    rock.setLocalPosition({0.2f, 0, 0});
    steps(2);
    EXPECT_EQ(count("rock:enter:handA"), 1);
    g_events.clear();
    // Off, on and moved before the next step: handA must hear an exit although the rock is on
    // again, the rock hears none for the contact it lost by going off, and its moment back at the
    // old place must not count as a new enter.
    rock.setActive(false);
    rock.setActive(true);
    rock.setLocalPosition({5.2f, 0, 0});
    steps(2);
    EXPECT_EQ(g_events, (Events{"handA:exit:rock", "handB:enter:rock", "rock:enter:handB"}));
}

}  // namespace
}  // namespace physicstest
