/*
 * Follows a rock from the pool through its hidden kind roll, its growth, the strikes and the break
 * that pays out. Random draws are scripted, so values must be queued in the order in which the
 * rock uses them; growRock does this for the kind and the size, and the tests add the draws for
 * strikes and breaks. Blows are handed straight to onContactEnter or DamageRock instead of coming
 * from physics. The pay is read from the shrinking pop-up queue and from shared static counters.
 * The last fixture puts the scene's big rock through the same calls.
 */
#include "game/run/RockMechanics.h"

#include "game/Scripts/Audio/OverlappingSounds.h"
#include "game/run/MineMaterialMechanics.h"
#include "game/state/GoldAndOreMechanics.h"

#include <gtest/gtest.h>

#include <set>

#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheEnding.h"
#include "game/run/SetRockScreen.h"
#include "game/state/AllStats.h"
#include "game/upgrades/SkillTree.h"
#include "game/state/ObjectPool.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

using Kind = ObjectPool::Kind;
using pf::SceneObject;

/// The game scene with a rock taken from the pool and grown, and colliders
/// that stand for the things that strike rocks.
class RockTest : public testenv::EngineTest {
protected:
    void SetUp() override {
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(1.0);
        pool = ObjectPool::instance;
        ASSERT_NE(pool, nullptr);
        // Taken once the scene has settled; popUpsTaken measures against this length.
        textsAtStart = pool->QueueOf(Kind::Text).size();
    }
    /// A rock whose kind roll gets these draws (then the growth size).
    RockMechanics& growRock(std::initializer_list<float> kindDraws) {
        SceneObject* o = pool->GetRockFromPool();
        // Drops leftovers of an earlier script, so the kind roll starts with the first value given
        // here.
        pf::Random::clearScript();
        pf::Random::scriptFloats(kindDraws);
        pf::Random::scriptFloats({2.5f});
        driver.runSeconds(0.45);
        // The list must hold exactly the draws the roll makes. With gold as the only metal, a gold
        // chunk uses one, and a full gold or plain rock uses two; one too many would be taken as
        // the growth size.
        EXPECT_EQ(pf::Random::scriptedLeft(), 0u);
        auto* rock = o->getComponent<RockMechanics>();
        EXPECT_TRUE(rock->isRockSpawnedIn);
        // The hit sound makes draws of its own; these tests script only the rock's.
        rock->overlappingScript = nullptr;
        return *rock;
    }
    pf::Collider& striker(int layer, const char* tag = "Untagged") {
        SceneObject& o = scene().create("Striker");
        o.setLayer(layer);
        o.setTag(tag);
        // Off, so it touches nothing in the world; the tests hand it to the rock.
        auto& c = o.addComponent<pf::CircleCollider>(0.1f);
        c.setEnabled(false);
        return c;
    }
    /// One pickaxe strike whose damage roll draws n.
    void strike(RockMechanics& rock, int n) {
        pf::Random::scriptInts({n});
        rock.onContactEnter(*pickaxe);
    }
    // Counts pop-ups that have left the queue since SetUp, over all rocks of the test. It is right
    // only until the first of them goes back.
    int popUpsTaken() { return static_cast<int>(textsAtStart - pool->QueueOf(Kind::Text).size()); }
    // The scale of a fresh pop-up is its metal code, so the set tells which metals were paid. Read
    // it right after the break, before a frame runs and the growing overwrites the scale.
    std::set<float> popUpScales() {
        std::set<float> s;
        for (SceneObject* o : scene().objects())
            if (o->name() == "OrePopUp" && o->activeSelf()) s.insert(o->localScale().x);
        return s;
    }
    ObjectPool* pool = nullptr;
    std::size_t textsAtStart = 0;
    // Made while the fixture is being constructed, before SetUp builds the game scene. This works
    // because the base class, which owns the scene, is constructed first.
    pf::Collider* pickaxe = &striker(6);
};

TEST_F(RockTest, KindIsRolledHiddenAndShownWhenItGrows) {
    SceneObject* o = pool->GetRockFromPool();
    auto* rock = o->getComponent<RockMechanics>();
    EXPECT_FLOAT_EQ(o->localScale().x, 2.6f);
    EXPECT_FLOAT_EQ(rock->rockHp, 10.0f);
    EXPECT_FLOAT_EQ(rock->halfRockHp, 5.0f);
    // 10.9 still hits the gold chunk, whereas the 11.0 used in other tests misses it and moves on
    // to the full gold draw.
    pf::Random::scriptFloats({10.9f, 2.2f});  // a gold chunk, then the growth size
    driver.runSeconds(0.2);
    // The kind is still open at 0.2 s, so no body or overlay may show yet.
    for (SceneObject* ch : o->children()) EXPECT_FALSE(ch->activeSelf()) << ch->name();
    driver.runSeconds(0.05);
    EXPECT_EQ(rock->kind, (run::RockKind{Metal::Gold, true, false}));
    EXPECT_TRUE(o->findChild("ChunkOfGold")->activeSelf());
    EXPECT_TRUE(o->findChild("RockFull")->activeSelf());
    // This counter goes up when the kind is rolled; the rock has not been struck yet.
    EXPECT_EQ(AllStats::goldChunkMined, 1);
    EXPECT_FALSE(rock->isRockSpawnedIn);
    driver.runSeconds(0.2);
    EXPECT_TRUE(rock->isRockSpawnedIn);
    EXPECT_FLOAT_EQ(o->localScale().x, 2.2f);
    // The chunk overlay sorts just over its own rock.
    const int body = o->findChild("RockFull")->getComponent<pf::SpriteRenderer>()->sortingOrder;
    EXPECT_EQ(o->findChild("ChunkOfGold")->getComponent<pf::SpriteRenderer>()->sortingOrder, body + 1);
}

TEST_F(RockTest, StrikesAndBreaksPlayTheirSounds) {
    RockMechanics& rock = growRock({99, 99});
    OverlappingSounds* sounds = scene().find("OverlappingSounds")->getComponent<OverlappingSounds>();
    rock.overlappingScript = sounds;
    driver.step();
    pf::Random::scriptFloats({1.0f});
    pf::Random::scriptInts({0, 50});  // the hit sound's pitch and clip, then the strike
    rock.onContactEnter(*pickaxe);
    EXPECT_EQ(sounds->soundsPlaying, 1);
    EXPECT_FLOAT_EQ(rock.rockHp, 7.5f);
    driver.step();
    // 99 misses the extra-rock roll that every break makes. The same value stands before the other
    // breaks in these tests.
    pf::Random::scriptInts({99});
    rock.DamageRock(100);
    EXPECT_EQ(sounds->soundsPlaying, 2);
}

TEST_F(RockTest, HitsBeforeTheRockHasGrownCountButDoNoDamage) {
    SceneObject* o = pool->GetRockFromPool();
    auto* rock = o->getComponent<RockMechanics>();
    rock->overlappingScript = nullptr;
    strike(*rock, 50);
    // The strike arrives before the growth has ended: the hit is counted, but the 10 hit points
    // stay whole.
    EXPECT_FLOAT_EQ(rock->rockHp, 10.0f);
    EXPECT_EQ(AllStats::pickaxeHits, 1);
}

TEST_F(RockTest, StrikesTakeHitPointsAndTheBrokenBodyShowsAtHalf) {
    RockMechanics& rock = growRock({11.0f, 4.1f});  // full gold
    SceneObject& o = rock.object();
    EXPECT_TRUE(o.findChild("Rock_fullGold")->activeSelf());
    // A draw of 50 gives a plain strike, 10 - 2.5 = 7.5, which is above the half mark of 5, so the
    // whole body stays.
    strike(rock, 50);  // plain strike: 2.5
    EXPECT_FLOAT_EQ(rock.rockHp, 7.5f);
    EXPECT_FALSE(o.findChild("GoldBroken")->activeSelf());
    EXPECT_TRUE(rock.rockScaleCoroutine.isSet());
    // A draw of 0 doubles the strike: 7.5 - 5 = 2.5. That is below half, and the broken body takes
    // the place of the whole one.
    strike(rock, 0);  // double: 5
    EXPECT_FLOAT_EQ(rock.rockHp, 2.5f);
    EXPECT_EQ(AllStats::doublePickaxePowerHits, 1);
    EXPECT_FALSE(o.findChild("Rock_fullGold")->activeSelf());
    EXPECT_TRUE(o.findChild("GoldBroken")->activeSelf());
    // The squash springs back to the grown size.
    driver.runSeconds(0.3);
    EXPECT_FLOAT_EQ(o.localScale().x, 2.5f);
    EXPECT_FALSE(rock.rockScaleCoroutine.isSet());
}

TEST_F(RockTest, BreakingDuringARunPaysOreAndReturnsTheRock) {
    SetRockScreen::isInMiningSession = true;
    SetRockScreen::totalRocksOnScreen = 5;
    RockMechanics& rock = growRock({11.0f, 4.1f});  // full gold: 7 units
    const std::size_t particlesBefore = pool->QueueOf(Kind::RockParticle).size();
    // Two double strikes take 5 each, so the second brings the rock to exactly zero, and zero
    // already counts as broken.
    strike(rock, 0);
    pf::Random::scriptInts({0, 99});  // a double strike, then no extra rock
    rock.onContactEnter(*pickaxe);
    EXPECT_TRUE(rock.isRockBroken);
    EXPECT_FALSE(rock.object().activeSelf());
    EXPECT_TRUE(pool->IsQueued(&rock.object()));
    EXPECT_EQ(AllStats::totalRockMined, 1);
    EXPECT_EQ(SetRockScreen::totalRocksOnScreen, 5);  // 5 + 1 when enabled - 1 when broken
    EXPECT_EQ(popUpsTaken(), 7);
    // All seven pop-ups carry 0.25, the gold code, one pop-up for each unit of ore.
    EXPECT_EQ(popUpScales(), (std::set<float>{0.25f}));
    EXPECT_EQ(pool->QueueOf(Kind::RockParticle).size(), particlesBefore - 1);
}

TEST_F(RockTest, PastThePopUpCapOreIsCreditedAtOnce) {
    SetRockScreen::isInMiningSession = true;
    // The live count is put at the cap by hand, so there is no room for another pop-up and the
    // seven units must go straight into the total.
    MineMaterialMechanics::totalTextsOnScreen = 430;
    RockMechanics& rock = growRock({11.0f, 4.1f});  // full gold: 7 units
    const double before = GoldAndOreMechanics::totalGoldore;
    pf::Random::scriptInts({99});
    rock.DamageRock(100);
    EXPECT_EQ(popUpsTaken(), 0);
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldore - before, 7.0);
    // No pop-up was really taken, so nothing else would count this back down.
    MineMaterialMechanics::totalTextsOnScreen = 0;
}

TEST_F(RockTest, BreakingAfterTheTimeIsOutPaysNoOreUnlessFireBrokeIt) {
    // No run is going on here, because the flag that the other tests set is left alone.
    RockMechanics& rock = growRock({10.0f});  // gold chunk
    pf::Random::scriptInts({99});
    rock.DamageRock(100);
    EXPECT_TRUE(rock.isRockBroken);
    EXPECT_EQ(popUpsTaken(), 0);

    RockMechanics& burnt = growRock({10.0f});
    pf::Random::scriptInts({99});
    burnt.onContactEnter(striker(0, "Fire"));
    EXPECT_TRUE(burnt.isRockBroken);
    // The first rock added nothing to the count, so these three are the burnt gold chunk's units.
    EXPECT_EQ(popUpsTaken(), 3);
}

TEST_F(RockTest, ChestGivesLootAndNoExperience) {
    LevelMechanics::chests_chosen = true;
    // Three metals are in play, and each misses with two draws, which makes the six values of 99
    // ahead of the chest draw.
    SkillTree::totalMaterialRocksSpawning = 3;
    SkillTree::spawnCopper_purchased = SkillTree::spawnIron_purchased = true;
    const float xpBefore = LevelMechanics::xpThisRound;
    // Iron, copper and gold draws all miss (plain), then the chest draw hits.
    RockMechanics& rock = growRock({99, 99, 99, 99, 99, 99, 0.5f});
    EXPECT_TRUE(rock.spawnChest);
    EXPECT_TRUE(rock.object().findChild("Chest")->activeSelf());
    EXPECT_FALSE(rock.object().findChild("RockFull")->activeSelf());
    pf::Random::scriptInts({99});
    rock.DamageRock(100);
    EXPECT_EQ(popUpsTaken(), 25);
    EXPECT_EQ(AllStats::chestsOpened, 1);
    EXPECT_EQ(AllStats::goldenChestsOpened, 0);
    // The loot is drawn from the three unlocked metals, so no other scale code may turn up. Which
    // of the three appear is left to chance.
    for (float s : popUpScales()) EXPECT_TRUE(s == 0.25f || s == 0.35f || s == 0.45f) << s;
    EXPECT_FLOAT_EQ(LevelMechanics::xpThisRound, xpBefore);
    EXPECT_FALSE(rock.object().activeSelf());
    EXPECT_TRUE(pool->IsQueued(&rock.object()));
}

TEST_F(RockTest, RockThatPassesBothChestRollsPaysTheGoldenLootAndCountsBoth) {
    LevelMechanics::chests_chosen = LevelMechanics::goldenChests_chosen = true;
    SetRockScreen::doSpawnGoldenChest = true;
    // Two misses for gold, then 0.1 passes the chest roll and 1.0 the golden one. The rock keeps
    // both flags but shows the ordinary chest.
    RockMechanics& rock = growRock({99, 99, 0.1f, 1.0f});
    EXPECT_TRUE(rock.spawnChest);
    EXPECT_TRUE(rock.spawnGoldenChest);
    EXPECT_TRUE(SetRockScreen::spawnedGoldenChest);
    EXPECT_TRUE(rock.object().findChild("Chest")->activeSelf());
    EXPECT_FALSE(rock.object().findChild("GoldenChest")->activeSelf());
    pf::Random::scriptInts({99});
    rock.DamageRock(100);
    // The golden loot of 50 replaces the ordinary 25 and is not added to it, although both
    // statistics go up.
    EXPECT_EQ(popUpsTaken(), 50);
    EXPECT_EQ(AllStats::chestsOpened, 1);
    EXPECT_EQ(AllStats::goldenChestsOpened, 1);
}

TEST_F(RockTest, HammerCountsOnlyItsFirstContact) {
    RockMechanics& rock = growRock({99, 99});
    rock.onContactEnter(striker(7));
    // Layer 7 is the hammer here, and one contact breaks a fresh rock without a damage draw being
    // scripted.
    EXPECT_TRUE(rock.isRockBroken);
    EXPECT_EQ(LevelMechanics::rocksMinedByHammer, 1);
    // Handed in directly, so it arrives even though the broken rock is already switched off; it
    // must not count again.
    rock.onContactEnter(striker(7));
    EXPECT_EQ(LevelMechanics::rocksMinedByHammer, 1);
}

TEST_F(RockTest, ProjectilesOfANewGameDealNothingButStillSquash) {
    RockMechanics& rock = growRock({99, 99});
    pf::Random::scriptInts({50});
    rock.onContactEnter(striker(0, "Beam_S"));
    // The beam has no power in a new game, yet the contact still starts the squash.
    EXPECT_FLOAT_EQ(rock.rockHp, 10.0f);
    EXPECT_TRUE(rock.rockScaleCoroutine.isSet());
    pf::Random::scriptInts({50});
    rock.onContactEnter(striker(0, "PlazmaBallCollider"));
    // The plasma ball does take something: three quarters of a plain strike, 0.75 x 2.5 = 1.875,
    // which leaves 8.125.
    EXPECT_FLOAT_EQ(rock.rockHp, 10.0f - 0.75f * 2.5f);
    // Another rock touching this one is no blow, so the hit points stay where they were.
    rock.onContactEnter(striker(9, "Rock"));
    EXPECT_FLOAT_EQ(rock.rockHp, 10.0f - 0.75f * 2.5f);
}

TEST_F(RockTest, ArtifactCarriedByTheRockIsFoundWithItsEffect) {
    RockMechanics& rock = growRock({99, 99});
    // The marker hangs under the rock, as it does when the rock carries the artifact; the spawned
    // flags below say which artifact it is.
    SceneObject& marker = scene().create("AllArtifacts", &rock.object());
    Artifacts::oneArtifactSpawned = true;
    Artifacts::skull_spawned = true;
    pf::Random::scriptInts({99});
    rock.DamageRock(100);
    EXPECT_TRUE(Artifacts::skull_found);
    EXPECT_FALSE(Artifacts::horn_found);
    EXPECT_TRUE(Artifacts::minedRockWithArtifact);
    EXPECT_TRUE(Artifacts::oneArtifactMined);
    EXPECT_EQ(SkillTree::totalRocksToSpawn, 35);
    // The marker has to leave the rock before the rock goes back to the pool, or it would be
    // handed out again with it.
    EXPECT_EQ(marker.parent(), scene().find("OriginalArtifactParent"));
}

TEST_F(RockTest, EveryXRocksAddsOneDuringARun) {
    SetRockScreen::isInMiningSession = true;
    SkillTree::spawnRockEveryXrock_1_purchased = true;
    SkillTree::spawnRockEveryXRock = 2;
    auto* controller = scene().find("SetRockScreen")->getComponent<SetRockScreen>();
    ASSERT_NE(controller, nullptr);
    // growRock takes rocks straight from the pool, which does not raise this counter, so the
    // single step at the end is the extra rock.
    const int spawned = AllStats::totalRocksSpawned;
    RockMechanics& first = growRock({99, 99});
    pf::Random::scriptInts({99});
    first.DamageRock(100);
    // The first break leaves the count at 1 of 2. The second reaches 2, spawns the extra rock and
    // sets the count back to 0.
    EXPECT_EQ(SkillTree::rocksMinedBeforeSpawn, 1);
    RockMechanics& second = growRock({99, 99});
    // The extra rock is placed before the chance roll is made, so its row has to come first in the
    // script.
    pf::Random::scriptInts({4, 99});  // the extra rock's row, then the chance roll
    second.DamageRock(100);
    EXPECT_EQ(SkillTree::rocksMinedBeforeSpawn, 0);
    EXPECT_EQ(AllStats::totalRocksSpawned, spawned + 1);
}

class BigRockTest : public RockTest {
protected:
    void SetUp() override {
        RockTest::SetUp();
        // The big rock belongs to the scene and waits there switched off, so it is looked up among
        // inactive objects too and then switched on, not taken from the pool.
        big = scene().findAny("BigRock")->getComponent<RockMechanics>();
        ASSERT_NE(big, nullptr);
        big->object().setActive(true);
        big->overlappingScript = nullptr;
    }
    RockMechanics* big = nullptr;
};

TEST_F(BigRockTest, StagesAndImmunities) {
    // It is ready to be struck at once, with no hidden stage and no growth to wait for.
    EXPECT_TRUE(big->isRockSpawnedIn);
    EXPECT_FLOAT_EQ(big->rockHp, 3500.0f);
    SkillTree::instaMineChance = 1;
    strike(*big, 99);  // insta-mine: untouched
    EXPECT_FLOAT_EQ(big->rockHp, 3500.0f);
    EXPECT_EQ(AllStats::instaMinePickaxeHits, 0);
    big->onContactEnter(striker(7));
    big->onContactEnter(striker(0, "Fire"));
    EXPECT_FLOAT_EQ(big->rockHp, 3500.0f);
    // Hammer and fire leave their marks in the counter and the flag even though they take no hit
    // points.
    EXPECT_EQ(LevelMechanics::rocksMinedByHammer, 1);
    EXPECT_TRUE(big->hitByFire);

    // The stages change at two thirds and one third of 3500, about 2333.33 and 1166.67. Each blow
    // is written as a difference so that the hit points land on the next mark.
    big->DamageRock(3500.0f - 2333.3333f);
    EXPECT_FALSE(big->bigRockFull->activeSelf());
    EXPECT_TRUE(big->bigRockBroken1->activeSelf());
    big->DamageRock(2333.3333f - 1166.6666f);
    EXPECT_TRUE(big->bigRockBroken2->activeSelf());
    EXPECT_FALSE(big->bigRockBroken1->activeSelf());
    // More than the 1166.67 that are left, so this blow breaks it.
    big->DamageRock(2000);
    EXPECT_FALSE(big->object().activeSelf());
    EXPECT_TRUE(TheEnding::bigRockBroken);
    // Breaking it sets the ending's flag and switches it off, but it must not join the queue of
    // ordinary rocks, and it pays no ore pop-ups.
    EXPECT_FALSE(pool->IsQueued(&big->object()));
    EXPECT_EQ(popUpsTaken(), 0);
}

}  // namespace
