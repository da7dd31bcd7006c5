/*
 * Checks how the hand strikes rocks: its collider pulses, a contact with a rock takes a pickaxe
 * from the pool, and the pickaxe swings, hits and goes back. Some tests let the hand pulse over
 * driven frames; others call onContactEnter or the pool directly to look at a single pickaxe.
 * Side, offset, hammer and circle shot come from random draws, which must be scripted before the
 * call or frame that uses them. Talents, equipment and counters are static, so counts are compared
 * as differences.
 */
#include <gtest/gtest.h>

#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/run/HandCollider.h"
#include "game/run/HandMechanics.h"
#include "game/run/PickaxeMechanics.h"
#include "game/run/RockMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/state/AllStats.h"
#include "game/state/ObjectPool.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Time.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

using Kind = ObjectPool::Kind;
using pf::SceneObject;

class HandTest : public testenv::EngineTest {
protected:
    void SetUp() override {
        TheAnvil::collTime = 0.04f;  // set by the anvil's start wait in the game
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(1.0);
        pool = ObjectPool::instance;
        controller = scene().find("SetRockScreen")->getComponent<SetRockScreen>();
        hand = controller->handCollider;
        mainCollider = controller->handCollider_actualCollider->getComponent<HandCollider>();
    }
    /// A grown plain rock at the world point.
    RockMechanics& rockAt(pf::Vec3 at) {
        SceneObject* o = pool->GetRockFromPool();
        o->setWorldPosition(at);
        // Fixed draws for the rock's own rolls, so that it comes out the same in every test.
        pf::Random::scriptFloats({99, 99, 2.4f});
        // Time for the rock to finish growing; the caller gets it ready to be struck.
        driver.runSeconds(0.45);
        return *o->getComponent<RockMechanics>();
    }
    /// The pickaxes out of the pool right now.
    std::vector<SceneObject*> livePickaxes() {
        std::vector<SceneObject*> out;
        // Looks through the whole scene, because the pool keeps its pickaxes there as inactive
        // objects. Being active is what marks one as in use.
        for (SceneObject* o : scene().objects())
            if (o->getComponent<PickaxeMechanics>() && o->activeSelf()) out.push_back(o);
        return out;
    }
    ObjectPool* pool = nullptr;
    SetRockScreen* controller = nullptr;
    SceneObject* hand = nullptr;
    HandCollider* mainCollider = nullptr;
};

TEST_F(HandTest, PulseStrikesARockUnderTheHandOncePerPulse) {
    RockMechanics& rock = rockAt({0, 0, 0});
    rock.rockHp = 1e6f;  // it stays under the hand for the whole test
    const float hp = rock.rockHp;
    hand->setWorldPosition({0, 0, 0});
    hand->setActive(true);
    const int before = AllStats::pickaxesSpawned;
    // One pulse takes about 0.38 + 0.04 + 0.017 = 0.437 s, so 2.1 s hold 4.8 of them: four or
    // five, depending on where the first begins.
    driver.runSeconds(2.1);
    // 0.38 s wait + 0.04 s on + one frame per pulse.
    const int pulses = AllStats::pickaxesSpawned - before;
    EXPECT_GE(pulses, 4);
    EXPECT_LE(pulses, 5);
    // One less than the pulses, because the last pickaxe may still be in mid-swing.
    EXPECT_GE(AllStats::pickaxeHits, pulses - 1);
    EXPECT_LT(rock.rockHp, hp);

    // Eight or nine pulses in the same 2.1 s mean about 0.25 s each. The static hp and pickaxe
    // counters run on, hence the new starting count.
    LevelMechanics::isEnergiDrinkActive = true;
    const int half = AllStats::pickaxesSpawned;
    driver.runSeconds(2.1);
    const int fast = AllStats::pickaxesSpawned - half;
    EXPECT_GE(fast, 8);
    EXPECT_LE(fast, 9);
}

TEST_F(HandTest, PickaxeStandsBesideItsRockAndSwingsTowardsIt) {
    RockMechanics& rock = rockAt({1, 1, 0});
    auto* rockCollider = rock.object().getComponent<pf::Collider>();
    // Side 1 puts the pickaxe left of the rock, at 1 - 0.3 = 0.7, and it hits with its child
    // "right". Side 2 mirrors this at 1.3 with "left".
    struct Case {
        int side;
        int layer;
        float x;
        const char* hit;
        float rotation;
    } cases[] = {{1, 6, 1 - 0.3f, "right", 8}, {2, 11, 1 + 0.3f, "left", -8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        pf::Random::scriptInts({c.side});
        // The distance to the side, then the height above the rock: y = 1 + 0.21.
        pf::Random::scriptFloats({0.3f, 0.21f});
        // Called directly, so that exactly one pickaxe appears, with no pulse to wait for.
        mainCollider->onContactEnter(*rockCollider);
        EXPECT_FLOAT_EQ(HandCollider::rockHoverPos.x, 1.0f);
        std::vector<SceneObject*> picks = livePickaxes();
        ASSERT_EQ(picks.size(), 1u);
        SceneObject* pick = picks[0];
        EXPECT_EQ(pick->layer(), c.layer);
        EXPECT_NEAR(pick->worldPosition().x, c.x, 1e-5);
        EXPECT_NEAR(pick->worldPosition().y, 1.21f, 1e-5);
        EXPECT_FLOAT_EQ(pick->localScale().x, 1.15f);
        EXPECT_TRUE(pick->findChild("pickaxe_MrRusty")->activeSelf());
        driver.runSeconds(0.03);
        EXPECT_FLOAT_EQ(pick->getComponent<PickaxeMechanics>()->equippedPickaxe->activeSelf(), true);
        // About 0.28 s after the contact the hit child is active; 0.05 s later the pickaxe must be
        // inactive and queued again.
        driver.runSeconds(0.25);
        EXPECT_TRUE(pick->findChild(c.hit)->activeSelf());
        EXPECT_EQ(pick->findChild(c.hit)->layer(), 6);
        driver.runSeconds(0.05);
        EXPECT_FALSE(pick->activeSelf());
        EXPECT_TRUE(pool->IsQueued(pick));
    }
}

TEST_F(HandTest, OtherLayersPlaceNothing) {
    SceneObject& other = scene().create("Projectile");
    other.setLayer(6);
    auto& c = other.addComponent<pf::CircleCollider>(0.1f);
    // Disabled so that physics reports no contact of its own; the only one is the call below.
    c.setEnabled(false);
    const int before = AllStats::pickaxesSpawned;
    mainCollider->onContactEnter(c);
    EXPECT_EQ(AllStats::pickaxesSpawned, before);
    EXPECT_TRUE(livePickaxes().empty());
}

TEST_F(HandTest, InTheFinalePickaxesStandFartherAndLarger) {
    RockMechanics& rock = rockAt({0, 0, 0});
    SetRockScreen::isInEnding = true;
    pf::Random::scriptInts({2});
    // The same two offsets as for a normal rock, but larger, and the scale is 3 instead of 1.15.
    pf::Random::scriptFloats({2.0f, 1.3f});
    mainCollider->onContactEnter(*rock.object().getComponent<pf::Collider>());
    SceneObject* pick = livePickaxes().at(0);
    EXPECT_FLOAT_EQ(pick->localScale().x, 3.0f);
    EXPECT_NEAR(pick->worldPosition().x, 2.0f, 1e-5);
    EXPECT_NEAR(pick->worldPosition().y, 1.3f, 1e-5);
    // Static, so it would carry the finale over into later tests.
    SetRockScreen::isInEnding = false;
}

TEST_F(HandTest, HammerAndEquippedModel) {
    LevelMechanics::itsHammerTime_chosen = true;
    pf::Random::scriptInts({0});  // 0.4 > 0: a hammer
    SceneObject* pick = pool->GetPickaxeFromPool();
    EXPECT_TRUE(pick->findChild("hammer")->activeSelf());
    EXPECT_FALSE(pick->findChild("pickaxe_MrRusty")->activeSelf());
    // A hammer's hit children are on layer 7, a pickaxe's on layer 6. The layer must be written on
    // every take from the pool, or a reused hammer would keep 7.
    EXPECT_EQ(pick->findChild("right")->layer(), 7);
    EXPECT_EQ(pick->findChild("left")->layer(), 7);
    EXPECT_EQ(AllStats::hammersSpawned, 1);
    pool->ReturnPickaxeFromPool(pick);

    // Pickaxe 14 has no skins, whatever is chosen.
    TheAnvil::pickaxe14_equipped = true;
    // Chosen while pickaxe 14 is equipped, to show that the choice for 13 does not leak into
    // another model.
    TheAnvil::pickaxe13_skinsChosen = 2;
    pf::Random::scriptInts({1});  // not a hammer
    pick = pool->GetPickaxeFromPool();
    EXPECT_EQ(pick->getComponent<PickaxeMechanics>()->equippedPickaxe, pick->findChild("pickaxe14"));
    EXPECT_TRUE(pick->findChild("pickaxe14")->activeSelf());
    EXPECT_FALSE(pick->findChild("hammer")->activeSelf());
    EXPECT_EQ(pick->findChild("right")->layer(), 6);
    pool->ReturnPickaxeFromPool(pick);

    // A skin of pickaxe 13 replaces its model (skins are the desktop configuration's).
    TheAnvil::skinsEnabled = true;
    // Only one model may be marked as equipped, so 14 is switched off before 13 is switched on.
    TheAnvil::pickaxe14_equipped = false;
    TheAnvil::pickaxe13_equipped = true;
    pf::Random::scriptInts({1});
    pick = pool->GetPickaxeFromPool();
    EXPECT_EQ(pick->getComponent<PickaxeMechanics>()->equippedPickaxe, pick->findChild("pickaxe13_Skin2"));
    pool->ReturnPickaxeFromPool(pick);

    // Nothing equipped: the starting pickaxe.
    TheAnvil::pickaxe13_equipped = TheAnvil::pickaxe1_equipped = false;
    pf::Random::scriptInts({1});
    pick = pool->GetPickaxeFromPool();
    EXPECT_EQ(pick->getComponent<PickaxeMechanics>()->equippedPickaxe, pick->findChild("pickaxe_MrRusty"));
}

TEST_F(HandTest, MainColliderFiresCircleShotsWithItsUpgrade) {
    SkillTree::shootCircleChance_purchased = true;
    hand->setWorldPosition({2, -1, 0});
    hand->setActive(true);
    const std::size_t queued = pool->QueueOf(Kind::CircleCollider).size();
    // The shot fires on a draw below 30: 29 does, 30 further down does not.
    pf::Random::scriptInts({29});
    pf::Random::scriptFloats({0.3f, 0.4f});
    // The shot is due after one second; the extra frame lets the wait end.
    driver.runSeconds(1.0 + 1.0 / 60);
    ASSERT_EQ(pool->QueueOf(Kind::CircleCollider).size(), queued - 1);
    SceneObject* shot = scene().findWithTag("CircleShoot");
    ASSERT_NE(shot, nullptr);
    auto* body = shot->getComponent<pf::RigidBody>();
    // Only the length is compared, so the speed must be 4 whatever direction was drawn.
    EXPECT_NEAR(body->velocity().length(), 4.0f, 1e-3);
    // A draw of 30 does not fire.
    pf::Random::scriptInts({30});
    driver.runSeconds(1.0);
    // Still one short: the first shot has not come back and no second one has left.
    EXPECT_EQ(pool->QueueOf(Kind::CircleCollider).size(), queued - 1);
}

}  // namespace
