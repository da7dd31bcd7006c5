// The timed rock spawners: the tree's interval, the dice's shortened
// interval, rows used, restarts and runs only.
#include "RunEffectsFixture.h"

class SpawnRocksTest : public RunEffectsTest {
protected:
    /// The row of every rock the field placed, read after each frame (a timer adds at most one per frame).
    std::vector<int> rows;
    int seen = 0;
    void SetUp() override {
        build();
        SetRockScreen::isInMiningSession = true;
        seen = AllStats::totalRocksSpawned;
        driver.setScript([this](pf::HeadlessDriver&, long long) { note(); });
    }
    void note() {
        for (; seen < AllStats::totalRocksSpawned; ++seen) rows.push_back(SetRockScreen::tileWaveNumber);
    }
    void TearDown() override { driver.setScript({}); }
};

TEST_F(SpawnRocksTest, TreeTimerAddsARockEveryIntervalNeverOnTheLastRow) {
    SkillTree::spawnXRockEveryXSecond = 2;
    rockSpawner->SpawnRockXSecond();
    rockSpawner->SpawnRockXSecond();  // replaces, never doubles
    driver.runSeconds(15.0);
    note();
    EXPECT_EQ(rows.size(), 7u);
    // A longer run over many rows: 0..12 only.
    driver.setFrameTime(0.1f);
    SkillTree::spawnXRockEveryXSecond = 0.1f;
    rockSpawner->SpawnRockXSecond();
    driver.runSeconds(40.0);  // about 400 rocks: under the field's cap
    note();
    for (int r : rows) {
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 12);
    }
    EXPECT_GT(rows.size(), 350u);
}

TEST_F(SpawnRocksTest, TreeIntervalIsReadOnceAndNothingIsAddedOutsideARun) {
    SkillTree::spawnXRockEveryXSecond = 2;
    rockSpawner->SpawnRockXSecond();
    SkillTree::spawnXRockEveryXSecond = 0.5f;
    driver.runSeconds(4.1);
    note();
    EXPECT_EQ(rows.size(), 2u);
    SetRockScreen::isInMiningSession = false;
    driver.runSeconds(4.0);
    note();
    EXPECT_EQ(rows.size(), 2u);
}

TEST(SpawnRocksDice, IntervalShrinksWithTheArtifactBonus) {
    struct Case {
        bool archaeologist;
        bool rune;
        float interval;
    };
    const Case cases[] = {{false, false, 0.7f}, {true, false, 0.644f}, {true, true, 0.609f}, {false, true, 0.665f}};
    LevelMechanics::archeologistIncrease = 0.08f;
    Artifacts::runeImproveAll = 0.05f;
    for (const Case& c : cases) {
        LevelMechanics::archaeologist_chosen = c.archaeologist;
        Artifacts::rune_found = c.rune;
        EXPECT_NEAR(SpawnRocks::DiceInterval(0.7f), c.interval, 1e-6f);
    }
}

TEST_F(SpawnRocksTest, DiceSpawnsOnlyOnceFoundAndUsesEveryRow) {
    Artifacts::diceTime = 0.7f;
    rockSpawner->SpawnRockDice();
    driver.runSeconds(2.0);
    note();
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(SpawnRocks::ancientDiceRockSpawn.isSet());

    Artifacts::ancientDice_found = true;
    rockSpawner->SpawnRockDice();
    driver.runFrames(41);
    note();
    EXPECT_TRUE(rows.empty());
    driver.runFrames(43);
    note();
    EXPECT_EQ(rows.size(), 2u);
    // Not found any more (a reset): a new call starts nothing and leaves the running one alone.
    Artifacts::ancientDice_found = false;
    rockSpawner->SpawnRockDice();
    driver.runFrames(42);
    note();
    EXPECT_EQ(rows.size(), 3u);

    driver.setFrameTime(0.05f);
    Artifacts::diceTime = 0.05f;
    Artifacts::ancientDice_found = true;
    rockSpawner->SpawnRockDice();
    driver.runSeconds(20.0);
    note();
    bool lastRow = false;
    for (int r : rows) {
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 13);
        lastRow = lastRow || r == 13;
    }
    EXPECT_TRUE(lastRow);
}
