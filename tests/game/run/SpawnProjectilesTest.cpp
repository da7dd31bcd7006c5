// The projectile spawner: the rock registry, the seven placement types, the
// live counters and the three timers with the trigger multiplier.
#include "RunEffectsFixture.h"

using pf::SceneObject;

// Gives the tests a started scene with a run under way, which all placement types but the artifact
// marker need.
class SpawnProjectilesTest : public RunEffectsTest {
protected:
    // The pickaxe template is swapped through build's hook, which runs before the scene starts.
    // The run flag comes last, since the base constructor clears it and the scene should start
    // outside a run.
    void SetUp() override {
        // Pickaxes that stay where they are put, so the test can count them.
        build([this](ObjectPool& p) { p.pickaxeTemplate = &scene().createTemplate("Pickaxe"); });
        SetRockScreen::isInMiningSession = true;
    }
};

TEST_F(SpawnProjectilesTest, RegistersEachRockOnce) {
    // Taken as a baseline, because rocks made by the scene itself may already be registered.
    const std::size_t before = SpawnProjectiles::rockArray.size();
    SceneObject& rock = rockAt({0, 0});
    // rockAt has registered this rock already, so this is a repeat, and the next call passes null;
    // neither may add an entry.
    SpawnProjectiles::AddRock(&rock);
    SpawnProjectiles::AddRock(nullptr);
    EXPECT_EQ(std::count(SpawnProjectiles::rockArray.begin(), SpawnProjectiles::rockArray.end(), &rock), 1);
    EXPECT_EQ(SpawnProjectiles::rockArray.size(), before + 1);
    // The field's rocks register themselves when they are made.
    SceneObject* pooled = pool->GetRockFromPool();
    EXPECT_EQ(std::count(SpawnProjectiles::rockArray.begin(), SpawnProjectiles::rockArray.end(), pooled), 1);
}

// Having rocks in the registry is not enough, one must be active. Types 0 and 8 lie just outside
// the seven real ones and must do nothing either.
TEST_F(SpawnProjectilesTest, NothingIsPlacedWhileNoRockIsActive) {
    rockAt({0, 0}, false);
    rockAt({1, 0}, false);
    const auto draws = pf::Random::drawCount();
    for (int type = 0; type <= 8; ++type) spawner->SelectRandomActiveRock(type);
    // An unchanged draw count shows that the spawner gives up before it rolls for a rock.
    EXPECT_EQ(pf::Random::drawCount(), draws);
    EXPECT_EQ(SpawnProjectiles::totalBeamsOnScreen, 0);
    EXPECT_EQ(SpawnProjectiles::totalDynamitesOnScreen, 0);
    EXPECT_EQ(AllStats::lightningStrikes, 0);
    EXPECT_EQ(AllStats::plazmaBallsSpawned, 0);
    EXPECT_EQ(AllStats::dynamiteExplosions, 0);
    EXPECT_EQ(liveCount("BeamOfLight") + liveCount("Dynamite") + liveCount("PlazmaBall") + liveCount("Pickaxe"), 0);
    EXPECT_FALSE(scene().findAny("AllArtifacts")->activeSelf());
}

TEST_F(SpawnProjectilesTest, BeamsAndDynamiteLandWhereTheirTypeSays) {
    // Registered first but inactive, so a projectile landing at (5, 5) would betray a pick that
    // ignores activity.
    rockAt({5, 5}, false);
    rockAt({1, 2});
    // Both points differ from the rock's place, which tells the types that land on the last hit (4
    // and 5) from those that land on a random rock (2 and 6).
    RockMechanics::beamHitPos = {-3, 1};
    RockMechanics::dynamiteHitPos = {2, -2};
    SkillTree::lightningSize = 1.5f;
    struct Case {
        int type;
        const char* name;
        const char* tag;
        pf::Vec2 at;
        float scale;  // 0: left as the pool made it
    };
    // Beam scale is the lightning size times a factor set by the tag: 1.5 * 7.2 = 10.8 for Beam_S,
    // 1.5 * 6 = 9 for Beam_PH.
    const Case cases[] = {{2, "BeamOfLight", "Beam_S", {1, 2}, 1.5f * 7.2f},
                          {4, "BeamOfLight", "Beam_PH", {-3, 1}, 1.5f * 6.0f},
                          {6, "BeamOfLight", "Beam_PH", {1, 2}, 1.5f * 6.0f},
                          {5, "Dynamite", "Dynamite", {2, -2}, 0.6f}};
    for (const Case& c : cases) {
        // Looks at the front of the queue without taking it; that is the object the pool hands out
        // next, so the checks below can follow it.
        SceneObject* placed = c.type == 5 ? pool->QueueOf(ObjectPool::Kind::Dynamite).front()
                                          : pool->QueueOf(ObjectPool::Kind::BeamOfLight).front();
        spawner->SelectRandomActiveRock(c.type);
        EXPECT_FALSE(pool->IsQueued(placed)) << c.type;
        EXPECT_EQ(placed->tag(), c.tag) << c.type;
        EXPECT_FLOAT_EQ(placed->worldPosition().x, c.at.x) << c.type;
        EXPECT_FLOAT_EQ(placed->worldPosition().y, c.at.y) << c.type;
        EXPECT_FLOAT_EQ(placed->localScale().x, c.scale) << c.type;
    }
    EXPECT_EQ(SpawnProjectiles::totalBeamsOnScreen, 3);
    EXPECT_EQ(AllStats::lightningStrikes, 3);
    EXPECT_EQ(SpawnProjectiles::totalDynamitesOnScreen, 1);
    EXPECT_EQ(AllStats::dynamiteExplosions, 1);
}

TEST_F(SpawnProjectilesTest, PlasmaBallGrowsInAndIsRefusedInTheFinale) {
    rockAt({1, 2});
    SkillTree::plazmaBallTotalSize = 1;
    // A run is under way as well, so it is the finale alone that refuses the ball.
    SetRockScreen::isInEnding = true;
    spawner->SelectRandomActiveRock(1);
    EXPECT_EQ(AllStats::plazmaBallsSpawned, 0);
    SetRockScreen::isInEnding = false;
    SceneObject* ball = pool->QueueOf(ObjectPool::Kind::PlazmaBall).front();
    // Scripted after the refused call, so the two values go to the ball that is really placed.
    pf::Random::scriptInts({0});  // the rock
    pf::Random::scriptFloats({0.85f});  // the size
    spawner->SelectRandomActiveRock(1);
    EXPECT_EQ(AllStats::plazmaBallsSpawned, 1);
    EXPECT_FLOAT_EQ(ball->localScale().x, 0.0f);  // the grow-in starts from nothing
    EXPECT_FLOAT_EQ(spawner->plazmaStartPos.x, 1.0f);
    // Long enough for the grow-in to end at exactly the drawn size.
    driver.runSeconds(0.25);
    EXPECT_FLOAT_EQ(ball->localScale().x, 0.85f);
}

// The side draw settles both layer and offset: 1 gives layer 6 at x = 0.78, 2 gives layer 11 at x
// = 1.22. The height is 0.22 above the rock either way.
TEST_F(SpawnProjectilesTest, RandomRockPickaxeStandsBesideTheRockOnItsSidesLayer) {
    rockAt({1, 2});
    struct Case {
        int side;
        int layer;
        float x;
    };
    for (Case c : {Case{1, 6, 1 - 0.22f}, Case{2, 11, 1 + 0.22f}}) {
        SceneObject* pick = pool->QueueOf(ObjectPool::Kind::Pickaxe).front();
        // The first value picks the rock, the second the side, in the order the spawner draws
        // them.
        pf::Random::scriptInts({0, c.side});
        spawner->SelectRandomActiveRock(3);
        EXPECT_EQ(pick->layer(), c.layer);
        EXPECT_FLOAT_EQ(pick->worldPosition().x, c.x);
        EXPECT_FLOAT_EQ(pick->worldPosition().y, 2.22f);
    }
}

TEST_F(SpawnProjectilesTest, OutsideARunOnlyTheArtifactMarkerIsPlaced) {
    SceneObject& rock = rockAt({1, 2});
    rock.setLocalScale({1, 1, 1});
    SetRockScreen::isInMiningSession = false;
    for (int type = 1; type <= 6; ++type) spawner->SelectRandomActiveRock(type);
    EXPECT_EQ(SpawnProjectiles::totalBeamsOnScreen + SpawnProjectiles::totalDynamitesOnScreen, 0);
    // Set before the call, as this flag decides which icon the marker will show, here the one at
    // index 2.
    Artifacts::bone_spawned = true;
    spawner->SelectRandomActiveRock(7);
    SceneObject* marker = scene().findAny("AllArtifacts");
    // The marker is hung under the chosen rock, so it moves and scales with it.
    EXPECT_EQ(marker->parent(), &rock);
    EXPECT_TRUE(marker->activeSelf());
    // The icon waits for the rock to grow in (or for a run).
    SceneObject* bone = spawner->artifactIcons[2];
    driver.runFrames(2);
    EXPECT_FALSE(bone->activeSelf());
    // With no run under way, the icon stays hidden at scale 1 and appears at 0.1.
    rock.setLocalScale({0.1f, 0.1f, 1});
    driver.runFrames(2);
    EXPECT_TRUE(bone->activeSelf());
    EXPECT_FALSE(spawner->artifactIcons[0]->activeSelf());
}

TEST_F(SpawnProjectilesTest, CountersFallHoweverAProjectileLeaves) {
    rockAt({1, 2});
    spawner->SelectRandomActiveRock(2);
    spawner->SelectRandomActiveRock(5);
    EXPECT_EQ(SpawnProjectiles::totalBeamsOnScreen, 1);
    EXPECT_EQ(SpawnProjectiles::totalDynamitesOnScreen, 1);
    // Taken back early (a field reset) ...
    for (SceneObject* o : scene().objects()) {
        // Passes over objects still waiting in the pool, so that only projectiles really placed
        // are handed back.
        if (pool->IsQueued(o) || !o->activeSelf()) continue;
        if (o->name() == "BeamOfLight") pool->ReturnBeamOfLight(o);
        if (o->name() == "Dynamite") pool->ReturnDynamiteFromPool(o);
    }
    // The counters drop on the return itself, with no frame run in between.
    EXPECT_EQ(SpawnProjectiles::totalBeamsOnScreen, 0);
    EXPECT_EQ(SpawnProjectiles::totalDynamitesOnScreen, 0);
    // ... or at the end of their stages.
    spawner->SelectRandomActiveRock(2);
    spawner->SelectRandomActiveRock(5);
    // Outlasts the stages of both projectiles, which then go back without the test's help.
    driver.runSeconds(2.0);
    EXPECT_EQ(SpawnProjectiles::totalBeamsOnScreen, 0);
    EXPECT_EQ(SpawnProjectiles::totalDynamitesOnScreen, 0);
}

// The roll succeeds when the draw is below the chance. Plain 10 lets 9 through and stops 10;
// widened by 15 percent it is 11.5, so 11 passes and 12 fails.
TEST_F(SpawnProjectilesTest, TriggerMultiplierWidensThePerSecondRoll) {
    rockAt({1, 2});
    SkillTree::lightningTriggerChanceS = 10;
    SkillTree::allProjcetileTriggerChance = 15;
    struct Case {
        bool multiplier;
        int draw;
        bool beam;
    };
    const Case cases[] = {{false, 9, true}, {false, 10, false}, {true, 11, true}, {true, 12, false}};
    for (const Case& c : cases) {
        SkillTree::allProjectileTriggerChance_purchased = c.multiplier;
        spawner->SpawnLightningS();
        const int before = AllStats::lightningStrikes;
        pf::Random::scriptInts({c.draw});
        // One frame short of a second; the single frame after the check completes the interval and
        // makes the roll.
        driver.runFrames(59);
        EXPECT_EQ(AllStats::lightningStrikes, before) << "no roll before 1 s";
        driver.runFrames(1);
        EXPECT_EQ(AllStats::lightningStrikes, before + (c.beam ? 1 : 0)) << c.draw;
        // Drops any unused value, so the next case's roll reads its own draw.
        pf::Random::clearScript();
    }
    // 1 + 15 / 100, with the upgrade still on from the last case.
    EXPECT_FLOAT_EQ(SpawnProjectiles::TriggerMultiplier(), 1.15f);
}

TEST_F(SpawnProjectilesTest, TimersRunOnceEachAndTheResetStopsThem) {
    rockAt({1, 2});
    SkillTree::spawnPickaxeEverySecond = 0.5f;
    spawner->SpawnPickaxe();
    // A second start must not add a second timer, which would show as two pickaxes at frame 30.
    spawner->SpawnPickaxe();
    const int before = liveCount("Pickaxe");
    driver.runFrames(29);
    EXPECT_EQ(liveCount("Pickaxe"), before);
    driver.runFrames(1);
    EXPECT_EQ(liveCount("Pickaxe"), before + 1);
    // A changed interval counts from the next wait.
    SkillTree::spawnPickaxeEverySecond = 0.25f;
    // The wait already begun keeps its old half second, 30 frames; the one after it takes 0.25 s,
    // 15 frames.
    driver.runFrames(30);
    EXPECT_EQ(liveCount("Pickaxe"), before + 2);
    driver.runFrames(15);
    EXPECT_EQ(liveCount("Pickaxe"), before + 3);
    spawner->ResetSpanwProjeciles();
    // Time for four more waits of 0.25 s, had the timer gone on.
    driver.runSeconds(1.0);
    EXPECT_EQ(liveCount("Pickaxe"), before + 3);
    // Outside a run the plasma timer places nothing and draws nothing.
    SetRockScreen::isInMiningSession = false;
    // A chance of 100 rules out bad luck, so the missing balls are down to the run being over.
    SkillTree::plazmaBallChance = 100;
    spawner->SpawnPlazmaBalls();
    driver.runSeconds(2.5);
    EXPECT_EQ(AllStats::plazmaBallsSpawned, 0);
}

// ---------------------------------------------------------------- from the rock's side

#include "game/progression/TheAnvil.h"
#include "game/run/RockMechanics.h"
#include "platform/physics/CircleCollider.h"

namespace {

/// The whole game scene with one grown rock, struck by stand-in colliders.
class RockStrikeTest : public RunEffectsTest {
protected:
    // Set by SetUp; the component belongs to its scene object, not to the test.
    RockMechanics* rock = nullptr;
    void SetUp() override {
        build();
        driver.runSeconds(1.0);
        SetRockScreen::isInMiningSession = true;
        SceneObject* o = pool->GetRockFromPool();
        o->setWorldPosition({0.5f, 0.5f, 0});
        // Lets the rock grow until it reports itself spawned in, which the assertion below
        // confirms before any strike.
        driver.runSeconds(0.45);
        rock = o->getComponent<RockMechanics>();
        ASSERT_TRUE(rock->isRockSpawnedIn);
        rock->overlappingScript = nullptr;
        // Enough for the rock to outlast all strikes of a test, so that a drop in rockHp can be
        // read as damage.
        rock->rockHp = 1000.0f;
    }
    // Makes a collider with the layer and tag a strike is judged by. It is disabled so that
    // physics reports no contact of its own; the tests call onContactEnter themselves, once per
    // strike. The scene owns the object.
    pf::Collider& striker(int layer, const char* tag, pf::Vec2 at = {}) {
        SceneObject& o = scene().create("Striker");
        o.setLayer(layer);
        o.setTag(tag);
        o.setWorldPosition({at.x, at.y, 0});
        auto& c = o.addComponent<pf::CircleCollider>(0.1f);
        c.setEnabled(false);
        return c;
    }
};

TEST_F(RockStrikeTest, StrikesAddHitBeamsAndDynamiteUpToTheirLimits) {
    SkillTree::lightningBeamChancePH_1_purchased = true;
    // With both chances at 100 every roll succeeds, which leaves the live counts to decide.
    SkillTree::lightningTriggerChancePH = 100;
    SkillTree::dynamiteChance_1_purchased = true;
    SkillTree::dynamiteStickChance = 100;
    pf::Collider& pick = striker(6, "Untagged", {0.3f, 0.7f});
    struct Case {
        int beams, dynamite;
        bool beamAdded, dynamiteAdded;
    };
    // At 16 beams and 19 dynamites one more of each is let in, at 17 and 20 none. The last case
    // shows that the same rock adds them again once the counts have fallen.
    const Case cases[] = {{16, 19, true, true}, {17, 20, false, false}, {0, 0, true, true}};
    for (const Case& c : cases) {
        SpawnProjectiles::totalBeamsOnScreen = c.beams;
        SpawnProjectiles::totalDynamitesOnScreen = c.dynamite;
        // Cleared before each strike, so a matching position must come from this one.
        RockMechanics::beamHitPos = RockMechanics::dynamiteHitPos = {};
        rock->onContactEnter(pick);
        EXPECT_EQ(SpawnProjectiles::totalBeamsOnScreen, c.beams + (c.beamAdded ? 1 : 0)) << c.beams;
        EXPECT_EQ(SpawnProjectiles::totalDynamitesOnScreen, c.dynamite + (c.dynamiteAdded ? 1 : 0)) << c.dynamite;
        if (c.beamAdded) {
            EXPECT_FLOAT_EQ(RockMechanics::beamHitPos.x, 0.3f);
        }
        if (c.dynamiteAdded) {
            EXPECT_FLOAT_EQ(RockMechanics::dynamiteHitPos.y, 0.7f);
        }
    }
}

TEST_F(RockStrikeTest, SmallBlastsDealAThirdOfTheBigOne) {
    SkillTree::explosionDamagage = 1;
    TheAnvil::currentMinePower = 2.5f;
    pf::Collider& big = striker(0, "Dynamite");
    pf::Collider& small = striker(0, "Dynamite");
    // The two blasts share layer and tag; this component alone makes the second one small.
    small.object().addComponent<BlastShare>().share = ProjectileMechanics::kSmallExplosionShare;
    float hp = rock->rockHp;
    rock->onContactEnter(big);
    const float bigDamage = hp - rock->rockHp;
    // Read again, so the second difference holds the small blast's damage and not both.
    hp = rock->rockHp;
    rock->onContactEnter(small);
    const float smallDamage = hp - rock->rockHp;
    EXPECT_GT(bigDamage, 0.0f);
    // The tolerance is a thousandth of the big blast's damage, so the check holds at any damage
    // level.
    EXPECT_NEAR(smallDamage, 0.33f * bigDamage, 1e-3f * bigDamage);
}

}  // namespace
