// Rigid bodies: velocity moves the object, freezing stops it, solid dynamic
// bodies overlapping each other are pushed apart, triggers are not.
#include <cmath>

#include "PhysicsTestSupport.h"

namespace physicstest {
namespace {

TEST_F(PhysicsTest, VelocityMovesADynamicBodysObject) {
    auto& ball = scene().create("ball");
    ball.setLocalPosition({1, 2, 5});
    auto& rb = ball.addComponent<pf::RigidBody>();
    rb.setVelocity({1.5f, -0.5f});
    // Fifty steps make one second, so the object moves by exactly its velocity: 1 + 1.5 = 2.5 and
    // 2 - 0.5 = 1.5.
    steps(50);  // one second
    EXPECT_NEAR(ball.worldPosition().x, 2.5f, 1e-3f);
    EXPECT_NEAR(ball.worldPosition().y, 1.5f, 1e-3f);
    EXPECT_EQ(ball.worldPosition().z, 5.0f);  // depth is the object's own
    EXPECT_NEAR(rb.velocity().x, 1.5f, 1e-5f);
    EXPECT_NEAR(rb.velocity().y, -0.5f, 1e-5f);
}

TEST_F(PhysicsTest, BodyUnderAMovedParentFollowsInWorldSpace) {
    auto& field = scene().create("field");
    field.setLocalPosition({10, 0, 0});
    field.setLocalScale({2, 2, 1});
    auto& ball = scene().create("ball", &field);
    ball.addComponent<pf::RigidBody>().setVelocity({1, 0});
    steps(50);
    EXPECT_NEAR(ball.worldPosition().x, 11.0f, 1e-3f);  // world units, whatever the parent's scale
    // The world distance of 1 is divided by the parent's scale of 2 when it is stored as a local
    // position.
    EXPECT_NEAR(ball.localPosition().x, 0.5f, 1e-3f);
}

struct FreezeCase {
    pf::Freeze freeze;
    float dx, dy;  ///< expected motion in one second at velocity (1, 1)
};

// Runs the same test once for each entry in the list of freeze cases below.
class FreezeTest : public PhysicsTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeTest, FrozenAxesDoNotMove) {
    auto& ball = scene().create("ball");
    auto& rb = ball.addComponent<pf::RigidBody>();
    rb.freeze(GetParam().freeze);
    rb.setVelocity({1, 1});
    steps(50);
    EXPECT_NEAR(ball.worldPosition().x, GetParam().dx, 1e-3f);
    EXPECT_NEAR(ball.worldPosition().y, GetParam().dy, 1e-3f);
    // The expected motion serves as the expected velocity too, because the run lasts one second
    // and starts at 1 on both axes.
    EXPECT_NEAR(rb.velocity().x, GetParam().dx, 1e-5f);  // frozen axes read 0
}

INSTANTIATE_TEST_SUITE_P(Axes, FreezeTest,
                         ::testing::Values(FreezeCase{pf::Freeze::None, 1, 1}, FreezeCase{pf::Freeze::PositionX, 0, 1},
                                           FreezeCase{pf::Freeze::PositionY, 1, 0},
                                           FreezeCase{pf::Freeze::Position, 0, 0}, FreezeCase{pf::Freeze::All, 0, 0},
                                           FreezeCase{pf::Freeze::Rotation, 1, 1}));

TEST_F(PhysicsTest, FreezingStopsAMovingBodyAndUnfreezingLetsItBeMovedAgain) {
    auto& ball = scene().create("ball");
    auto& rb = ball.addComponent<pf::RigidBody>();
    rb.setVelocity({2, 0});
    steps(25);
    float x = ball.worldPosition().x;
    EXPECT_NEAR(x, 1.0f, 1e-3f);
    rb.freeze(pf::Freeze::All);
    steps(25);
    // The comparison is exact on purpose: a frozen body is not moved at all, not even by a
    // rounding error.
    EXPECT_EQ(ball.worldPosition().x, x);
    EXPECT_EQ(rb.velocity().x, 0.0f);
    rb.unfreeze(pf::Freeze::All);
    steps(25);
    EXPECT_EQ(ball.worldPosition().x, x);  // freezing ate the velocity
    rb.setVelocity({0, 2});
    steps(25);
    EXPECT_NEAR(ball.worldPosition().y, 1.0f, 1e-3f);
    // Code still moves a frozen body.
    rb.freeze(pf::Freeze::All);
    // The position is set on the object, not through the body. The steps that follow must take
    // over the new place and not put the body back.
    ball.setLocalPosition({-4, 4, 0});
    steps(3);
    EXPECT_EQ(ball.worldPosition(), (pf::Vec3{-4, 4, 0}));
}

TEST_F(PhysicsTest, StaticAndKinematicBodiesAreNotPushedOrPulledByGravity) {
    world.setGravity({0, -10});
    // The arguments after the name are the position, the radius and whether the circle is a
    // trigger. The three circles stand 3 apart with a radius of 0.5, so they do not touch and only
    // velocity and gravity can move them.
    auto& s = circle("static", 0, 0, 0.5f, false);
    s.addComponent<pf::RigidBody>(pf::BodyType::Static).setVelocity({5, 5});
    auto& k = circle("kinematic", 3, 0, 0.5f, false);
    k.addComponent<pf::RigidBody>(pf::BodyType::Kinematic).setVelocity({0, 1});
    auto& d = circle("dynamic", 6, 0, 0.5f, false);
    d.addComponent<pf::RigidBody>().setGravityScale(0.5f);
    steps(50);
    EXPECT_EQ(s.worldPosition(), (pf::Vec3{0, 0, 0}));
    EXPECT_NEAR(k.worldPosition().y, 1.0f, 1e-3f);
    // Gravity is added step by step, which differs a little from the exact formula: raising the
    // speed before each move would give -2.55 instead of -2.5. The tolerance covers this.
    EXPECT_NEAR(d.worldPosition().y, -2.5f, 0.1f);  // half of g over a second: about 0.5 * 5 * 1^2
}

// Depth is left out, because the bodies are pushed apart in the plane only.
float distance(const pf::SceneObject& a, const pf::SceneObject& b) {
    return (a.worldPosition() - b.worldPosition()).xy().length();
}

TEST_F(PhysicsTest, OverlappingSolidDynamicRocksArePushedApart) {
    auto& a = circle("a", 0, 0, 0.5f, false);
    a.addComponent<pf::RigidBody>();
    // The centres are about 0.22 apart, and the small offset gives the push a direction. Two
    // circles of radius 0.5 just touch at a distance of 1, so 0.97 below accepts a slight
    // remaining overlap.
    auto& b = circle("b", 0.2f, 0.1f, 0.5f, false);
    b.addComponent<pf::RigidBody>();
    steps(15);  // 0.3 s: the rocks' free time
    EXPECT_GT(distance(a, b), 0.97f);
    EXPECT_EQ(count("a:enter:b"), 1);  // solid contacts report too
}

TEST_F(PhysicsTest, AFrozenRockStaysAndPushesTheUnfrozenOneOut) {
    auto& frozen = circle("frozen", 0, 0, 0.5f, false);
    frozen.addComponent<pf::RigidBody>().freeze(pf::Freeze::All);
    auto& fresh = circle("fresh", 0.3f, 0, 0.5f, false);
    fresh.addComponent<pf::RigidBody>();
    steps(15);
    EXPECT_EQ(frozen.worldPosition(), (pf::Vec3{0, 0, 0}));
    // The frozen body gives no way, so the other one has to cover the whole distance, from 0.3 to
    // nearly 1.
    EXPECT_GT(distance(frozen, fresh), 0.97f);
}

TEST_F(PhysicsTest, TriggersAreNeitherPushedNorPush) {
    auto& a = circle("a", 0, 0, 0.5f, true);
    a.addComponent<pf::RigidBody>();
    auto& b = circle("b", 0.2f, 0, 0.5f, false);
    b.addComponent<pf::RigidBody>();
    steps(15);
    EXPECT_EQ(a.worldPosition(), (pf::Vec3{0, 0, 0}));
    EXPECT_EQ(b.worldPosition(), (pf::Vec3{0.2f, 0, 0}));
    // The overlap is still reported, and only once although it lasts through all 15 steps; being a
    // trigger takes away the push, not the event.
    EXPECT_EQ(count("a:enter:b"), 1);
}

}  // namespace
}  // namespace physicstest
