/*
 * Checks how short-lived run objects get back into the pool, and that a flower shows one look at a
 * time. A circle shot goes back when its five seconds of game time are up, and a rock particle
 * when its object is switched off. The pool tests compare queue lengths and count an object's
 * entries, because an object queued twice would later be handed out to two users at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/run/FlowerMechanics.h"
#include "game/run/ReturnCircle.h"
#include "game/run/ReturnParticle.h"
#include "game/state/ObjectPool.h"
#include "platform/Time.h"
#include "scene/SceneParts.h"
#include "support/TestEnv.h"

namespace {

using Kind = ObjectPool::Kind;
using pf::SceneObject;

class ReturnTimersTest : public testenv::EngineTest {
protected:
    void SetUp() override {
        ObjectPool& pool = scene::buildObjectPool(scene());
        SceneObject& circle = scene().createTemplate("CircleShoot");
        circle.setTag("CircleShoot");
        circle.addComponent<ReturnCircle>();
        // The templates must be in place before the driver starts, because the pool fills its
        // queues from them: 10 circle shots and 25 rock particles.
        pool.circleColliderTemplate = &circle;
        SceneObject& particle = scene().createTemplate("RockParticle");
        particle.addComponent<ReturnParticle>().isRockParticle = true;
        pool.rockParticleTemplate = &particle;
        driver.start();
        driver.step();
    }
    ObjectPool& pool() { return *ObjectPool::instance; }
    std::size_t queued(Kind k) { return pool().QueueOf(k).size(); }
    bool queuedOnce(Kind k, SceneObject* o) {
        const auto& q = pool().QueueOf(k);
        return std::count(q.begin(), q.end(), o) == 1;
    }
};

TEST_F(ReturnTimersTest, CircleShotLivesFiveSecondsOfGameTime) {
    ASSERT_EQ(queued(Kind::CircleCollider), 10u);
    SceneObject* shot = pool().GetColliderCircleFromPool();
    const double placedAt = pf::Time::timePrecise();
    ASSERT_TRUE(driver.runUntil([&] { return !shot->activeSelf(); }, 6.0));
    const double lived = pf::Time::timePrecise() - placedAt;
    // The shot may not leave early, apart from rounding, and may be at most one frame late, since
    // timers are looked at once a frame.
    EXPECT_GE(lived, 5.0 - 1e-6);
    EXPECT_LT(lived, 5.0 + 1.0 / 60.0 + 1e-6);
    EXPECT_TRUE(queuedOnce(Kind::CircleCollider, shot));
    EXPECT_EQ(queued(Kind::CircleCollider), 10u);
}

TEST_F(ReturnTimersTest, CircleShotReturnedEarlyIsQueuedOnce) {
    SceneObject* shot = pool().GetColliderCircleFromPool();
    driver.runSeconds(1.0);
    pool().ReturnCircleColliderFromPool(shot);
    // Seven seconds after the take, the first five-second timer would have run out. Had it
    // survived the early return, the shot would be queued a second time.
    driver.runSeconds(6.0);
    EXPECT_TRUE(queuedOnce(Kind::CircleCollider, shot));
    EXPECT_EQ(queued(Kind::CircleCollider), 10u);
    // Taken again, it gets a fresh five seconds.
    while (pool().QueueOf(Kind::CircleCollider).front() != shot) pool().GetColliderCircleFromPool();
    // The loop above takes the shots queued ahead, so this call hands out the shot under test.
    pool().GetColliderCircleFromPool();
    driver.runSeconds(4.5);
    EXPECT_TRUE(shot->activeSelf());
    // 4.5 + 0.6 = 5.1 s after the second take, just past the new limit.
    driver.runSeconds(0.6);
    EXPECT_FALSE(shot->activeSelf());
}

TEST_F(ReturnTimersTest, RockParticleQueuesItselfEachTimeItGoesOff) {
    ASSERT_EQ(queued(Kind::RockParticle), 25u);
    SceneObject* p = pool().GetRockParticleFromPool();
    EXPECT_EQ(queued(Kind::RockParticle), 24u);
    p->setActive(false);  // the effect ends and switches its object off
    EXPECT_TRUE(queuedOnce(Kind::RockParticle, p));
    EXPECT_EQ(queued(Kind::RockParticle), 25u);
    p->setActive(false);  // already off: no second notice, no second entry
    EXPECT_EQ(queued(Kind::RockParticle), 25u);
}

TEST_F(ReturnTimersTest, ParticleWithoutTheFlagStaysOut) {
    SceneObject& other = scene().create("OtherParticle");
    other.addComponent<ReturnParticle>();
    driver.step();
    other.setActive(false);
    EXPECT_FALSE(pool().IsQueued(&other));
}

class FlowerTest : public testenv::EngineTest {};

TEST_F(FlowerTest, ShowsTheDrawnLookOnEveryEnable) {
    SceneObject& flower = scene().create("Flower");
    flower.setTag("Flower");
    // Switched off before the component is added, so the first enable happens in the loop with its
    // draw already scripted.
    flower.setActive(false);
    SceneObject* looks[4];
    for (int i = 0; i < 4; ++i) looks[i] = &scene().create("flower" + std::to_string(i + 1), &flower);
    flower.addComponent<FlowerMechanics>();
    driver.start();
    // The repeated 3 and the steps back to lower numbers show that a look left over from the last
    // enable is switched off and that the same look can come twice running.
    for (int pick : {2, 0, 3, 3, 1}) {
        pf::Random::scriptInts({pick});
        flower.setActive(true);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(looks[i]->activeSelf(), i == pick) << pick;
        flower.setActive(false);
    }
}

}  // namespace
