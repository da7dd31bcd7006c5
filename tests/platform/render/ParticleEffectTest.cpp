/*
 * Checks the life of a particle effect: emission by burst and rate, the end after the duration and
 * the last particle, and what happens to its object then. The fixture sets up a short effect with
 * fixed numbers, and tests override them before calling play. Time passes only through the driver,
 * at 60 frames a second, so the expected ends are frame counts. Further tests cover the separate
 * random source, copies and the values handed out for drawing.
 */
#include "platform/Random.h"
#include "platform/render/ParticleEffect.h"
#include "support/TestEnv.h"

namespace {

class ParticleEffectTest : public testenv::EngineTest {
protected:
    ParticleEffectTest() : obj(scene().create("RockParticle")), fx(obj.addComponent<pf::ParticleEffect>()) {
        fx.duration = 0.5f;
        fx.burst = 10;
        fx.rate = 0;
        // Equal bounds take chance out of the lifetime: each particle lives 0.25 s, or 15 frames,
        // half of the 30-frame duration.
        fx.lifetimeMin = fx.lifetimeMax = 0.25f;
    }
    int framesUntilEnded(int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            driver.step();
            if (!fx.isPlaying()) return i;
        }
        return -1;
    }
    pf::SceneObject& obj;
    pf::ParticleEffect& fx;
};

TEST_F(ParticleEffectTest, EndsAfterItsDurationAndLastParticleAndSwitchesItsObjectOff) {
    fx.stopAction = pf::ParticleEffect::StopAction::DisableObject;
    driver.step();
    fx.play();
    EXPECT_TRUE(fx.isPlaying());
    EXPECT_EQ(fx.particles().size(), 10u);
    driver.runFrames(16);  // past the particles' lifetime, still inside the duration
    EXPECT_TRUE(fx.particles().empty());
    EXPECT_TRUE(fx.isPlaying());
    // The duration decides the end here, as the particles died first: 30 frames in all, 16 already
    // run.
    EXPECT_EQ(framesUntilEnded(), 30 - 16);
    EXPECT_FALSE(obj.activeSelf());
}

TEST_F(ParticleEffectTest, WithoutAStopActionTheObjectStaysOn) {
    driver.step();
    fx.play();
    EXPECT_EQ(framesUntilEnded(), 30);
    EXPECT_TRUE(obj.activeSelf());
}

TEST_F(ParticleEffectTest, RateEmitsOverTheDurationThenParticlesLiveOut) {
    fx.burst = 0;
    fx.rate = 60;
    fx.duration = 1;
    // 5 s is 300 frames, so no particle dies within the 90 frames run here and the count shows
    // emission alone.
    fx.lifetimeMin = fx.lifetimeMax = 5;
    driver.step();
    fx.play();
    driver.runFrames(60);
    EXPECT_FALSE(fx.isEmitting());
    // One particle a frame for 60 frames; the tolerance of 1 allows for rounding where the
    // emission starts and ends.
    EXPECT_NEAR(static_cast<int>(fx.particles().size()), 60, 1);
    driver.runFrames(30);
    EXPECT_NEAR(static_cast<int>(fx.particles().size()), 60, 1);
    EXPECT_TRUE(fx.isPlaying());
}

TEST_F(ParticleEffectTest, LoopingEmitsEveryCycleUntilStopped) {
    fx.looping = true;
    fx.stopAction = pf::ParticleEffect::StopAction::DisableObject;
    driver.step();
    fx.play();
    driver.runFrames(70);  // two cycles have started again
    EXPECT_TRUE(fx.isEmitting());
    // Cycles start over around frames 30 and 60. At frame 70 the burst from 30 is dead and the one
    // from 60 is about 10 frames old, so only one burst of 10 is left.
    EXPECT_EQ(fx.particles().size(), 10u);
    fx.stop();
    EXPECT_TRUE(fx.isPlaying());  // until the last particle dies
    int frames = framesUntilEnded();
    EXPECT_GT(frames, 0);
    // Stopping ends emission only, so the wait is bounded by one particle lifetime of 15 frames,
    // with one to spare.
    EXPECT_LE(frames, 16);
    EXPECT_FALSE(obj.activeSelf());
}

TEST_F(ParticleEffectTest, PlayOnEnableRestartsAPooledEffect) {
    fx.playOnEnable = true;
    driver.step();
    EXPECT_TRUE(fx.isPlaying());
    obj.setActive(false);
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_TRUE(fx.particles().empty());
    obj.setActive(true);
    EXPECT_TRUE(fx.isPlaying());
    // The full burst is back at once, and nothing from before the switch-off is added to it.
    EXPECT_EQ(fx.particles().size(), 10u);
}

TEST_F(ParticleEffectTest, PlayIsRefusedWhileTheObjectIsOff) {
    driver.step();
    obj.setActive(false);
    fx.play();
    EXPECT_FALSE(fx.isPlaying());
}

TEST_F(ParticleEffectTest, LeavesTheGameRandomAlone) {
    fx.rate = 200;
    fx.speedMin = 0;
    fx.speedMax = 3;
    fx.emitRadius = 0.5f;
    fx.randomFrame = true;
    fx.sprites = {"spark0", "spark1", "spark2"};
    driver.step();
    // Counted before play, so that the burst's own random picks are covered too.
    std::uint64_t before = pf::Random::drawCount();
    fx.play();
    driver.runFrames(20);
    EXPECT_EQ(pf::Random::drawCount(), before);
    // The burst died at about frame 15, but the rate keeps emitting until frame 30, so there are
    // particles to look at.
    for (const auto& p : fx.particles()) {
        EXPECT_GE(p.frame, 0);
        EXPECT_LT(p.frame, 3);
    }
}

TEST_F(ParticleEffectTest, CopiesDoNotRepeatEachOther) {
    fx.speedMin = 0;
    fx.speedMax = 5;
    auto& tmpl = scene().createTemplate("spark");
    // The template's effect is copied from the configured one, so both instances start from
    // identical settings.
    tmpl.addComponent<pf::ParticleEffect>(fx);
    driver.step();
    auto* a = scene().instantiate(tmpl).getComponent<pf::ParticleEffect>();
    auto* b = scene().instantiate(tmpl).getComponent<pf::ParticleEffect>();
    a->play();
    b->play();
    // The loop below indexes both lists with one counter, so their sizes must match first.
    ASSERT_EQ(a->particles().size(), b->particles().size());
    bool differ = false;
    for (std::size_t i = 0; i < a->particles().size(); ++i)
        differ = differ || a->particles()[i].velocity.x != b->particles()[i].velocity.x;
    EXPECT_TRUE(differ);
}

TEST_F(ParticleEffectTest, DrawnParticlesFollowTheObjectsPlacementAndFadeOverLife) {
    fx.burst = 1;
    fx.speedMin = fx.speedMax = 0;
    fx.sizeMin = fx.sizeMax = 0.5f;
    fx.lifetimeMin = fx.lifetimeMax = 1;
    fx.startColor = {1, 0, 0, 1};
    fx.endColor = {1, 0, 0, 0};
    fx.setSprite(0, "pickaxe7");
    obj.setLocalPosition({3, -2, 0});
    obj.setLocalScale({4, 4, 1});
    driver.step();
    fx.play();
    driver.runFrames(30);
    auto drawn = fx.drawnParticles();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FLOAT_EQ(drawn[0].world.x, 3.0f);
    EXPECT_FLOAT_EQ(drawn[0].world.y, -2.0f);
    // The particle's size of 0.5 is multiplied by the object's scale of 4.
    EXPECT_FLOAT_EQ(drawn[0].size, 2.0f);
    // 30 frames are half of the 1 s lifetime, so alpha is halfway from 1 to 0.
    EXPECT_NEAR(drawn[0].color.a, 0.5f, 0.01f);
    EXPECT_EQ(fx.sprites.at(static_cast<std::size_t>(drawn[0].frame)), "pickaxe7");
}

TEST_F(ParticleEffectTest, GravityPullsParticlesDown) {
    fx.burst = 1;
    fx.speedMin = fx.speedMax = 0;
    fx.lifetimeMin = fx.lifetimeMax = 2;
    fx.gravity = {0, -10};
    driver.step();
    fx.play();
    driver.runFrames(60);
    ASSERT_EQ(fx.particles().size(), 1u);
    // Adding up 60 steps gives about 4.92 or 5.08, depending on whether speed or position moves
    // first; the tolerance accepts both.
    EXPECT_NEAR(fx.particles()[0].position.y, -5.0f, 0.2f);  // about g t² / 2
}

}  // namespace
