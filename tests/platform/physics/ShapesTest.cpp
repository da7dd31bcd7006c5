// Colliders follow their object's world transform: position, rotation, lossy
// scale (also from parents) and mirroring; growing or reshaping a collider in
// contact does not end and begin its contact again.
#include "PhysicsTestSupport.h"
#include "platform/physics/BodyShape.h"

namespace physicstest {
namespace {

// A tiny probe trigger at a point tells whether the collider covers it.
struct CoverCase {
    const char* what;
    pf::Vec3 scale;        ///< the collider object's local scale
    pf::Vec3 parentScale;  ///< its parent's
    float rotation;        ///< degrees about z
    pf::Vec2 probe;        ///< world point
    bool covered;
};

class ScaledColliderTest : public PhysicsTest, public ::testing::WithParamInterface<CoverCase> {
protected:
    bool covers(pf::Collider& (*make)(pf::SceneObject&)) {
        const CoverCase& p = GetParam();
        auto& parent = scene().create("parent");
        parent.setLocalScale(p.parentScale);
        auto& o = scene().create("shape", &parent);
        o.setLocalScale(p.scale);
        o.setLocalRotation(p.rotation);
        make(o).setTrigger(true);
        auto& probe = circle("probe", p.probe.x, p.probe.y, 0.01f);
        (void)probe;
        steps(1);
        return count("probe:enter:shape") == 1;
    }
};

// A 1 x 0.5 box (offset (0.5, 0)) spans x 0..1, y -0.25..0.25 in local units.
pf::Collider& box(pf::SceneObject& o) {
    auto& b = o.addComponent<pf::BoxCollider>(pf::Vec2{1, 0.5f});
    b.setOffset({0.5f, 0});
    return b;
}
TEST_P(ScaledColliderTest, BoxCoversTheRightWorldPoints) { EXPECT_EQ(covers(box), GetParam().covered); }

INSTANTIATE_TEST_SUITE_P(
    Box, ScaledColliderTest,
    ::testing::Values(CoverCase{"inside", {1, 1, 1}, {1, 1, 1}, 0, {0.9f, 0.2f}, true},
                      CoverCase{"beyond the end", {1, 1, 1}, {1, 1, 1}, 0, {1.1f, 0}, false},
                      CoverCase{"scaled x2", {2, 1, 1}, {1, 1, 1}, 0, {1.9f, 0}, true},
                      CoverCase{"parent scaled x2", {1, 1, 1}, {2, 2, 1}, 0, {1.9f, 0.45f}, true},
                      CoverCase{"parent and own scale", {1.5f, 1, 0}, {2, 1, 1}, 0, {2.9f, 0}, true},
                      CoverCase{"scaled y only", {1, 3, 1}, {1, 1, 1}, 0, {0.5f, 0.7f}, true},
                      CoverCase{"turned 90", {1, 1, 1}, {1, 1, 1}, 90, {0, 0.9f}, true},
                      CoverCase{"turned 90 misses", {1, 1, 1}, {1, 1, 1}, 90, {0.9f, 0}, false},
                      CoverCase{"mirrored x", {-1, 1, 1}, {1, 1, 1}, 0, {-0.9f, 0}, true},
                      CoverCase{"mirrored x misses", {-1, 1, 1}, {1, 1, 1}, 0, {0.9f, 0}, false}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (auto& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(PhysicsTest, CircleRadiusScalesWithTheLargerAxis) {
    auto& hand = scene().create("hand");
    hand.setLocalScale({1.21f, 1.21f, 0});  // the hand's reach, z 0 as the game sets it
    hand.addComponent<pf::CircleCollider>(0.5f).setTrigger(true);
    circle("near", 0.58f, 0, 0.01f);   // inside 0.605
    circle("far", 0, 0.63f, 0.01f);    // outside
    auto& wide = scene().create("wide");
    wide.setLocalPosition({10, 0, 0});
    wide.setLocalScale({0.5f, 3, 1});
    wide.addComponent<pf::CircleCollider>(0.5f).setTrigger(true);
    circle("side", 11.4f, 0, 0.01f);  // 1.5 from its centre: the larger axis counts
    steps(1);
    EXPECT_EQ(count("near:enter:hand"), 1);
    EXPECT_EQ(count("far:enter:hand"), 0);
    EXPECT_EQ(count("side:enter:wide"), 1);
}

TEST_F(PhysicsTest, HexagonPolygonColliderCoversItsArea) {
    auto& hand = scene().create("hand");
    hand.setLocalScale({2, 2, 0});
    hand.addComponent<pf::PolygonCollider>(pf::PolygonCollider::regular(6, 0.5f)).setTrigger(true);
    circle("corner", 0, 0.95f, 0.01f);  // the top corner sits at 1.0
    circle("flat", 0.95f, 0, 0.01f);    // the side flat is at 0.866
    steps(1);
    EXPECT_EQ(count("corner:enter:hand"), 1);
    EXPECT_EQ(count("flat:enter:hand"), 0);
}

TEST_F(PhysicsTest, GrowingOrReshapingAColliderKeepsItsContact) {
    auto& hand = circle("hand", 0, 0, 0.5f);
    auto& rock = circle("rock", 0.3f, 0, 0.4f);
    rock.addComponent<pf::RigidBody>().freeze(pf::Freeze::All);
    rock.setLocalScale({0, 0, 0});  // grows from nothing, as new rocks do
    for (int i = 0; i <= 10; ++i) {
        float s = 2.4f * static_cast<float>(i) / 10.0f;
        rock.setLocalScale({s, s, s});
        steps(1);
    }
    hand.getComponent<pf::CircleCollider>()->setRadius(0.8f);
    steps(2);
    EXPECT_EQ(g_events, (std::vector<std::string>{"hand:enter:rock", "rock:enter:hand"}));
    // Shrunk away from the hand, the contact ends.
    rock.setLocalScale({0.1f, 0.1f, 0.1f});
    hand.getComponent<pf::CircleCollider>()->setRadius(0.1f);
    steps(1);
    EXPECT_EQ(count("rock:exit:hand"), 1);
}

TEST(BodyShapeTest, CollapsedOrBrokenShapesBecomeTinyValidShapes) {
    pf::Linear2 zero{0, 0, 0, 0};
    pf::CircleCollider c(0.5f);
    pf::BodyShape s = pf::buildBodyShape(c, zero);
    EXPECT_TRUE(s.isCircle);
    EXPECT_GT(s.radius, 0.0f);

    pf::BoxCollider b(pf::Vec2{1, 1});
    b.setOffset({2, 0});
    s = pf::buildBodyShape(b, pf::Linear2{1, 0, 0, 0});  // flattened to a line
    EXPECT_FALSE(s.isCircle);
    EXPECT_EQ(s.count, 4);
    EXPECT_NEAR(s.points[0].x, 2.0f, 0.01f);

    pf::Log::clear();
    pf::PolygonCollider two(std::vector<pf::Vec2>{{0, 0}, {1, 0}});
    EXPECT_TRUE(pf::Log::contains("fewer than 3 points", pf::LogLevel::Warning));
    s = pf::buildBodyShape(two, pf::Linear2{});
    EXPECT_EQ(s.count, 4);

    std::vector<pf::Vec2> many;
    for (int i = 0; i < 12; ++i) many.push_back({static_cast<float>(i), static_cast<float>(i * i)});
    pf::PolygonCollider big(many);
    EXPECT_EQ(big.points().size(), 8u);
    EXPECT_TRUE(pf::Log::contains("only the first 8", pf::LogLevel::Warning));
    s = pf::buildBodyShape(big, pf::Linear2{});
    EXPECT_GE(s.count, 3);
    EXPECT_LE(s.count, 8);
}

}  // namespace
}  // namespace physicstest
