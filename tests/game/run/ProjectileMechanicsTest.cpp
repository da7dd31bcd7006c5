// Projectiles through their timed stages: beam and dynamite timelines, the
// chained-explosion cap, splash counts, plasma balls at the end of a run and
// the small explosions' share of the blast.
#include "RunEffectsFixture.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

using pf::SceneObject;

// Every test starts with a run under way and a rock placed for the projectiles to aim at. The
// number given to SelectRandomActiveRock picks the projectile: in these tests 1 is a plasma ball,
// 2 and 4 are the two beams and 5 is dynamite.
class ProjectileMechanicsTest : public RunEffectsTest {
protected:
    void SetUp() override {
        build();
        SetRockScreen::isInMiningSession = true;
        rockAt({1, 2});
    }

    // Looks at the object the pool will hand out next without taking it, so it has to be called
    // before the spawn. The queue must not be empty.
    SceneObject* next(ObjectPool::Kind kind) { return pool->QueueOf(kind).front(); }

    /// Seconds from now until the condition holds (checked after every frame).
    float secondsUntil(const std::function<bool()>& condition, double limit = 5.0) {
        // The result can be up to a frame late because the condition is checked between frames;
        // hence the tolerances of 1.5 frames and more. A timeout is recorded as a failure, but the
        // test goes on with the time spent so far.
        const float t0 = pf::Time::time();
        EXPECT_TRUE(driver.runUntil(condition, limit));
        return pf::Time::time() - t0;
    }
};

TEST_F(ProjectileMechanicsTest, BeamShowsThenDamagesThenReturns) {
    SceneObject* beam = next(ObjectPool::Kind::BeamOfLight);
    auto* collider = beam->getComponent<pf::Collider>();
    spawner->SelectRandomActiveRock(2);
    EXPECT_FALSE(collider->isEnabled());
    // Each call measures from where the last one stopped, so these are stage lengths. The beam
    // shows at 0.05 s, starts to damage at 0.15 s and is back in the pool at 1.65 s.
    EXPECT_NEAR(secondsUntil([&] { return beam->findChild("Lazer_blue")->activeSelf(); }), 0.05f, 1.5f / 60);
    EXPECT_FALSE(beam->findChild("Lazer_red")->activeSelf());
    EXPECT_FALSE(collider->isEnabled());
    EXPECT_NEAR(secondsUntil([&] { return collider->isEnabled(); }), 0.10f, 1.5f / 60);
    EXPECT_EQ(SpawnProjectiles::totalBeamsOnScreen, 1);
    EXPECT_NEAR(secondsUntil([&] { return pool->IsQueued(beam); }), 1.5f, 1.5f / 60);
    EXPECT_EQ(SpawnProjectiles::totalBeamsOnScreen, 0);
    // The next activation starts hidden and harmless again, as the other beam.
    spawner->SelectRandomActiveRock(4);
    SceneObject* again = nullptr;
    // The beam in use is found by being active and not queued, which holds whichever pooled object
    // was handed out.
    for (SceneObject* o : scene().objects())
        if (o->name() == "BeamOfLight" && o->activeSelf() && !pool->IsQueued(o)) again = o;
    ASSERT_NE(again, nullptr);
    driver.runSeconds(0.06);
    EXPECT_TRUE(again->findChild("Lazer_red")->activeSelf());
    EXPECT_FALSE(again->findChild("Lazer_blue")->activeSelf());
}

TEST_F(ProjectileMechanicsTest, StuckDynamiteExplodesAtPointFourChainedAtOnce) {
    SceneObject* stuck = next(ObjectPool::Kind::Dynamite);
    spawner->SelectRandomActiveRock(5);
    SceneObject* blast = stuck->findChild("DynamiteParticle");
    EXPECT_TRUE(stuck->findChild("DynamiteIcon")->activeSelf());
    EXPECT_FALSE(blast->activeSelf());
    // The fuse is 0.40 s. The blast then replaces the icon and stays for another second before the
    // object goes back.
    EXPECT_NEAR(secondsUntil([&] { return blast->activeSelf(); }), 0.40f, 1.5f / 60);
    EXPECT_FALSE(stuck->findChild("DynamiteIcon")->activeSelf());
    EXPECT_NEAR(secondsUntil([&] { return pool->IsQueued(stuck); }), 1.0f, 1.5f / 60);
    EXPECT_EQ(SpawnProjectiles::totalDynamitesOnScreen, 0);

    // A beam's explosion roll adds a chained one, which goes off 0.05 s after it is taken.
    SkillTree::lightningBeamExplosion_purchased = true;
    SkillTree::lightningSpawnExplosionChance = 100;
    SkillTree::explosionSize = 1.5f;
    spawner->SelectRandomActiveRock(2);
    // Eight frames are about 0.13 s, just short of the 0.15 s at which the beam begins to damage.
    // The chained dynamite is therefore still at the front of its queue and can be picked up here.
    driver.runFrames(8);
    SceneObject* chained = next(ObjectPool::Kind::Dynamite);
    ASSERT_TRUE(driver.runUntil([&] { return !pool->IsQueued(chained); }, 0.1));
    EXPECT_EQ(chained->tag(), "OnlyExplosion");
    EXPECT_EQ(SpawnProjectiles::totalDynamitesOnScreen, 1);
    // The one explosion counted is the stuck dynamite from the first half of the test.
    EXPECT_EQ(AllStats::dynamiteExplosions, 1) << "a chained explosion counts in no statistic";
    EXPECT_FLOAT_EQ(chained->findChild("DynamiteParticle")->localScale().x, 1.5f * 23);
    EXPECT_NEAR(secondsUntil([&] { return chained->findChild("DynamiteParticle")->activeSelf(); }), 0.05f,
                1.5f / 60);
}

TEST_F(ProjectileMechanicsTest, SecondBlastComesLaterAndDealsAThirdOfThePower) {
    SkillTree::dynamiteSpawn2SmallChance_purchased = true;
    SkillTree::spawn2DynamiteChance = 100;
    SceneObject* d = next(ObjectPool::Kind::Dynamite);
    spawner->SelectRandomActiveRock(5);
    SceneObject* small1 = d->findChild("smallExplosion1");
    SceneObject* small2 = d->findChild("smallExplosion2");
    // Measured from the spawn: the big blast goes off at 0.40 s and the small ones 0.30 s after
    // it. Two waits in a row can each run late, so the tolerance is a frame wider.
    EXPECT_NEAR(secondsUntil([&] { return small1->activeSelf(); }), 0.70f, 2.5f / 60);
    EXPECT_TRUE(small2->activeSelf());
    EXPECT_NEAR(secondsUntil([&] { return pool->IsQueued(d); }), 1.0f, 1.5f / 60);
    // The small blasts reach rocks as dynamite, at 33% of the big blast.
    EXPECT_EQ(small1->tag(), "Dynamite");
    // The share is looked up from the object that touches the rock. The small blasts carry the
    // same tag as dynamite, so the tag alone cannot tell them from the big one.
    EXPECT_FLOAT_EQ(ProjectileMechanics::BlastDamageShare(*small1), 0.33f);
    EXPECT_FLOAT_EQ(ProjectileMechanics::BlastDamageShare(*small2), 0.33f);
    EXPECT_FLOAT_EQ(ProjectileMechanics::BlastDamageShare(*d->findChild("DynamiteParticle")), 1.0f);
}

TEST_F(ProjectileMechanicsTest, ChainedExplosionsStopAboveThirtyFour) {
    SkillTree::lightningBeamExplosion_purchased = true;
    SkillTree::lightningSpawnExplosionChance = 100;
    struct Case {
        int before;
        int after;
    };
    // The count is tested before the new explosion is added: 34 still lets one in and makes 35,
    // while 35 lets in none.
    for (Case c : {Case{34, 35}, Case{35, 35}}) {
        spawner->SelectRandomActiveRock(2);
        // Set after the beam is spawned and before its roll at about 0.15 s, so the roll meets
        // exactly this count.
        SpawnProjectiles::totalDynamitesOnScreen = c.before;
        driver.runSeconds(0.16);
        EXPECT_EQ(SpawnProjectiles::totalDynamitesOnScreen, c.after) << c.before;
        // Long enough for the beam and its explosion to go back to the pool before the next case
        // starts.
        driver.runSeconds(2.0);
    }
}

TEST_F(ProjectileMechanicsTest, ChainedExplosionNeedsNoActiveRock) {
    SkillTree::lightningBeamExplosion_purchased = true;
    SkillTree::lightningSpawnExplosionChance = 100;
    spawner->SelectRandomActiveRock(2);
    // Switched off after the beam has been aimed, so the roll that follows finds no active rock
    // and the explosion has to manage without one.
    for (SceneObject* r : SpawnProjectiles::rockArray) r->setActive(false);
    driver.runSeconds(0.16);
    EXPECT_EQ(SpawnProjectiles::totalDynamitesOnScreen, 1);
}

TEST_F(ProjectileMechanicsTest, SplashesComeInThreesToFives) {
    SkillTree::lightningSplashes_purchased = true;
    SkillTree::lightningSplashChance = 100;
    struct Case {
        // The roll; then per splash its turn (0) and the draw its count is tested against.
        std::initializer_list<int> draws;
        int splashes;
    };
    // Each splash draws a fresh limit, and the series ends when the number made reaches it. In the
    // second case the limits 5, 5, 4, 4 let the first three splashes go on and stop at the fourth.
    const Case cases[] = {{{0, 0, 3, 0, 3, 0, 3}, 3},
                          {{0, 0, 5, 0, 5, 0, 4, 0, 4}, 4},
                          {{0, 0, 3, 0, 3, 0, 5, 0, 5, 0, 5}, 5}};
    for (const Case& c : cases) {
        spawner->SelectRandomActiveRock(2);  // draws its rock index itself
        driver.runSeconds(0.1);
        // Scripted only now, 0.1 s after the spawn, so the beam's own rock draw cannot use up the
        // first value.
        pf::Random::scriptInts(c.draws);
        driver.runSeconds(0.06);
        EXPECT_EQ(liveCount("ElectricitySplash"), c.splashes);
        // Nothing left over means that the series made exactly the expected number of draws and
        // did not merely reach the right count.
        EXPECT_EQ(pf::Random::scriptedLeft(), 0u);
        driver.runSeconds(2.0);
        EXPECT_EQ(liveCount("ElectricitySplash"), 0);
    }
}

TEST_F(ProjectileMechanicsTest, ChainRollsAddTimeRocksAndBeams) {
    const int rocksBefore = AllStats::totalRocksSpawned;
    SkillTree::dynamiteExplosionSpawnRock_purchased = true;
    SkillTree::chanceToSpawnRockFromExplosion = 100;
    SkillTree::dynamiteExplosionAddTimeChance_purchased = true;
    SkillTree::explosionAdd1SecondChance = 100;
    SkillTree::dynamiteExplosionSpawnLightning_purchased = true;
    SkillTree::explosionChanceToSpawnLightning = 100;
    SetRockScreen::currentTime = 5;
    spawner->SelectRandomActiveRock(5);
    // Just past the explosion at 0.40 s, while the beam it sets off is still on screen.
    driver.runSeconds(0.45);
    EXPECT_EQ(AllStats::totalRocksSpawned - rocksBefore, 1);
    // A second is added to the run by taking it off currentTime: 5 - 1 = 4.
    EXPECT_FLOAT_EQ(SetRockScreen::currentTime, 4.0f);
    EXPECT_EQ(SpawnProjectiles::totalBeamsOnScreen, 1);
    // This number is drawn without a script, so only its range can be checked, 0 to 13 with both
    // ends included.
    EXPECT_GE(SetRockScreen::tileWaveNumber, 0);
    EXPECT_LE(SetRockScreen::tileWaveNumber, 13);
}

TEST_F(ProjectileMechanicsTest, PlasmaBallShrinksWhenTheRunEndsAndMayExplode) {
    // Five seconds keep the ball's own timer out of the way, so the shrinking seen below must come
    // from the end of the run.
    SkillTree::plazmaBallTimer = 5;
    SkillTree::plazmaBallExplosionChance_purchased = true;
    SkillTree::plazmaballExplosionChance = 100;
    SkillTree::plazmaBallTotalSize = 1;
    SceneObject* ball = next(ObjectPool::Kind::PlazmaBall);
    pf::Random::scriptInts({0});
    pf::Random::scriptFloats({0.9f});  // large enough to count as big while it still grows in
    spawner->SelectRandomActiveRock(1);
    driver.runSeconds(0.5);
    EXPECT_GT(ball->localScale().x, 0.7f);
    auto* body = ball->getComponent<pf::RigidBody>();
    EXPECT_NEAR(body->velocity().length(), 0.6f, 1e-4f) << "a big ball drifts towards the middle";
    SetRockScreen::isInMiningSession = false;
    const float t = secondsUntil([&] { return pool->IsQueued(ball); });
    // The ball takes 0.2 s to shrink away, and its explosion is already counted when it reaches
    // the pool.
    EXPECT_NEAR(t, 0.2f, 2.5f / 60);
    EXPECT_EQ(SpawnProjectiles::totalDynamitesOnScreen, 1);
}

TEST_F(ProjectileMechanicsTest, PlasmaBallEndsAfterItsTimerAndSpawnsSmallBalls) {
    SkillTree::plazmaBallTimer = 2.5f;
    SkillTree::plazmaBallSpawnSmallChance_purchased = true;
    SkillTree::plazmaBallSpawnSmallBallChance = 100;
    SkillTree::plazmaBallTotalSize = 1;
    SceneObject* ball = next(ObjectPool::Kind::PlazmaBall);
    pf::Random::scriptInts({0});
    pf::Random::scriptFloats({0.9f});
    spawner->SelectRandomActiveRock(1);
    driver.runSeconds(0.3);
    EXPECT_FLOAT_EQ(ball->localScale().x, 0.9f);
    // Small balls at 1.2 and 2.2 s, at half the scale.
    driver.runSeconds(1.0);
    // At 1.3 s the first small ball (1.2 s) is out and the second (2.2 s) is not, so the big ball
    // and one small one are live.
    EXPECT_EQ(liveCount("PlazmaBall"), 2);
    // The timer of 2.5 s plus 0.2 s of shrinking gives 2.7 s, of which 0.3 + 1.0 s have already
    // gone by.
    EXPECT_NEAR(secondsUntil([&] { return pool->IsQueued(ball); }), 2.7f - 1.3f, 3.0f / 60);
    EXPECT_EQ(AllStats::plazmaBallsSpawned, 1) << "small balls are not counted";
}
