/*
 * Checks which random draws decide a rock's kind and the chests, and how a rock's starting hit
 * points are worked out. Draws are scripted in the order the rules ask for them, so a kind case
 * proves both the result and the number of draws behind it. A kind roll goes from the richest
 * unlocked metal down to copper with two draws per metal, chunk before full, and reaches gold only
 * when no richer metal has won. A draw wins when it is below the chance, so a draw equal to the
 * chance misses.
 */
#include "game/run/rules/RockKinds.h"

#include <gtest/gtest.h>

#include "platform/Random.h"

namespace {

using run::RockChances;
using run::RockKind;

/// New-game chances: gold 11 / 4.2, copper 3.1 / 2.2 ... painite 0.5 / 0.4.
RockChances newGameChances() {
    RockChances c;
    const float chunk[] = {0, 11, 3.1f, 2.4f, 1.5f, 1.1f, 0.9f, 0.7f, 0.5f};
    const float full[] = {0, 4.2f, 2.2f, 1.7f, 1.3f, 1.0f, 0.8f, 0.6f, 0.4f};
    // The loop includes kMetalCount itself, so both tables need kMetalCount + 1 entries: a 0 in
    // front, then gold at 1 up to painite at 8.
    for (int m = 0; m <= kMetalCount; ++m) {
        c.chunk[m] = chunk[m];
        c.full[m] = full[m];
    }
    return c;
}

class RockKindRollTest : public ::testing::Test {
protected:
    void SetUp() override { pf::Random::seed(7); }
    // The script outlives a test, so values left by a failed case would otherwise feed the next
    // test's draws.
    void TearDown() override { pf::Random::clearScript(); }
};

struct KindCase {
    const char* name;
    int unlockedUpTo;  ///< metals 2..unlockedUpTo are unlocked (1: none)
    std::vector<float> draws;
    RockKind expected;
    int drawsMade;
};

// In the last case five metals miss on 50, iron misses its chunk because 2.4 is not below 2.4,
// then wins the full rock with 1.6 below 1.7. Copper's two zeros would win too, but they are drawn
// and ignored.
TEST_F(RockKindRollTest, ScriptedDrawsPickTheKind) {
    const KindCase cases[] = {
        {"new game, gold chunk", 1, {10.9f}, {Metal::Gold, true, false}, 1},
        {"new game, gold chunk missed, full gold", 1, {11.0f, 4.1f}, {Metal::Gold, false, true}, 2},
        {"new game, plain", 1, {11.0f, 4.2f}, {Metal::None, false, false}, 2},
        {"copper chunk, gold not rolled", 2, {3.0f, 50.0f}, {Metal::Copper, true, false}, 2},
        {"full copper", 2, {3.1f, 2.1f}, {Metal::Copper, false, true}, 2},
        {"copper missed, gold chunk", 2, {3.1f, 2.2f, 10.0f}, {Metal::Gold, true, false}, 3},
        {"copper missed, full gold", 2, {3.1f, 2.2f, 11.0f, 4.0f}, {Metal::Gold, false, true}, 4},
        {"copper missed, plain", 2, {3.1f, 2.2f, 11.0f, 4.2f}, {Metal::None, false, false}, 4},
        // Painite first: every later metal still draws twice, gold is not rolled.
        {"painite chunk chosen first", 8,
         {0.1f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
         {Metal::Painite, true, false}, 14},
        {"full iron among all unlocked", 8,
         {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 2.4f, 1.6f, 0.0f, 0.0f}, {Metal::Iron, false, true}, 14},
    };
    for (const KindCase& k : cases) {
        SCOPED_TRACE(k.name);
        RockChances c = newGameChances();
        // Gold has no unlock step here: with unlockedUpTo at 1 the loop body does not run and gold
        // is still rolled.
        for (int m = MaterialCode(Metal::Copper); m <= k.unlockedUpTo; ++m) c.unlocked[m] = true;
        pf::Random::clearScript();
        for (float d : k.draws) pf::Random::scriptFloats({d});
        const auto before = pf::Random::drawCount();
        EXPECT_EQ(run::RollRockKind(c), k.expected);
        // The counter runs on from case to case, hence the difference. It also catches surplus
        // unscripted draws, which an empty script alone would not show.
        EXPECT_EQ(pf::Random::drawCount() - before, static_cast<std::uint64_t>(k.drawsMade));
        EXPECT_EQ(pf::Random::scriptedLeft(), 0u);
    }
}

TEST_F(RockKindRollTest, EachDrawRunsOverWhatTheRicherMetalsLeft) {
    // A copper chunk chance of 100 leaves a range of 0 for the full copper draw,
    // so the unscripted second draw is exactly 0 and always below 2.2.
    RockChances c = newGameChances();
    c.unlocked[MaterialCode(Metal::Copper)] = true;
    c.chunk[MaterialCode(Metal::Copper)] = 100;
    // The chunk draw of 100 is not below the chance of 100, so the chunk misses and the full draw
    // is reached.
    pf::Random::scriptFloats({100.0f});
    EXPECT_EQ(run::RollRockKind(c), (RockKind{Metal::Copper, false, true}));
}

TEST_F(RockKindRollTest, LockedMetalsMakeNoDraw) {
    RockChances c = newGameChances();
    c.unlocked[MaterialCode(Metal::Painite)] = true;  // a gap in the unlocks is skipped metal by metal
    // Two draws for painite and two for gold use up the four values; a draw for one of the locked
    // metals between them would find the script empty.
    pf::Random::scriptFloats({99, 99, 99, 99});
    EXPECT_EQ(run::RollRockKind(c), (RockKind{}));
    EXPECT_EQ(pf::Random::scriptedLeft(), 0u);
}

TEST(RockKindTable, PopUpScalesAndPayMaterial) {
    const float scales[] = {0.25f, 0.35f, 0.45f, 0.55f, 0.65f, 0.75f, 0.85f, 0.95f};
    for (int m = 1; m <= 8; ++m) EXPECT_FLOAT_EQ(run::PopUpScaleOf(m), scales[m - 1]) << m;
    // Codes outside 1 to 8 fall back to gold's scale.
    EXPECT_FLOAT_EQ(run::PopUpScaleOf(0), 0.25f);
    EXPECT_FLOAT_EQ(run::PopUpScaleOf(9), 0.25f);
    // A plain rock holds no metal but still pays out as gold.
    EXPECT_EQ(RockKind{}.payMaterial(), MaterialCode(Metal::Gold));
    EXPECT_EQ((RockKind{Metal::Iridium, true, false}.payMaterial()), MaterialCode(Metal::Iridium));
    EXPECT_EQ(metal(Metal::Iron).chunkBody, "SilverChunk");
}

class ChestRollTest : public RockKindRollTest {};

// The threshold is 100 divided by half the run size, halved as an integer: 25 gives 12 and so
// 8.33, 4 gives 2 and so 50.
TEST_F(ChestRollTest, GoldenChestThresholdByRunSize) {
    EXPECT_NEAR(run::GoldenChestThreshold(25), 100.0f / 12.0f, 1e-4);
    EXPECT_FLOAT_EQ(run::GoldenChestThreshold(4), 50.0f);
    // Below two rocks the half would be 0: the nearest valid half is 1.
    for (int t : {-3, 0, 1, 2, 3}) EXPECT_FLOAT_EQ(run::GoldenChestThreshold(t), 100.0f) << t;
}

TEST_F(ChestRollTest, ChestAndGoldenChestRolls) {
    run::ChestInputs in;
    in.chestsChosen = true;
    in.rockSpawnChance = 0.6f;
    pf::Random::scriptFloats({0.59f});
    EXPECT_EQ(run::RollChests(in), (run::ChestRoll{true, false}));
    pf::Random::scriptFloats({0.6f});
    EXPECT_EQ(run::RollChests(in), (run::ChestRoll{false, false}));

    in.goldenChestsChosen = true;
    in.doSpawnGoldenChest = true;
    in.totalRocksToSpawn = 25;
    // The chest draw of 50 misses 0.6, and the golden draw of 8.33 is just below 100 / 12 =
    // 8.3333.
    pf::Random::scriptFloats({50.0f, 8.33f});
    EXPECT_EQ(run::RollChests(in), (run::ChestRoll{false, true}));
    pf::Random::scriptFloats({0.0f, 8.34f});
    EXPECT_EQ(run::RollChests(in), (run::ChestRoll{true, false}));

    // No golden draw at all while the run may not have one or already has it.
    for (auto [doSpawn, spawned] : {std::pair{false, false}, std::pair{true, true}}) {
        in.doSpawnGoldenChest = doSpawn;
        in.spawnedGoldenChest = spawned;
        pf::Random::scriptFloats({50.0f, 0.0f});
        EXPECT_FALSE(run::RollChests(in).goldenChest);
        // The 0 left over would have won a golden chest, so its presence shows that only the chest
        // draw was made.
        EXPECT_EQ(pf::Random::scriptedLeft(), 1u);
        pf::Random::clearScript();
    }
}

// Hit points start at 10 and grow by the second input for each talent level above 1: 10 + 4 * 2 =
// 18. The horn takes off 3 percent, giving 17.46, and the last input enlarges that cut, here from
// 0.03 to 0.03 * 1.13.
TEST(RockHitPoints, ByTalentLevelAndHorn) {
    struct Case {
        run::HitPointInputs in;
        float hp;
    } cases[] = {
        {{1, 2, false, 0.03f, 0}, 10},
        {{1, 5, false, 0.03f, 0}, 10},
        {{5, 2, false, 0.03f, 0}, 18},
        {{5, 2, true, 0.03f, 0}, 17.46f},
        {{5, 2, true, 0.03f, 0.13f}, 18 * (1 - 0.03f * 1.13f)},
        {{1, 2, true, 0.03f, 0}, 9.7f},
    };
    for (const Case& c : cases) EXPECT_NEAR(run::RockStartHitPoints(c.in), c.hp, 1e-4) << c.in.talentLevel;
}

}  // namespace
