// The ranges of the record's numbers: the table covers every field and what
// play reaches, a loaded value outside is brought to the nearest bound with a
// warning naming it, and the values that crashed, froze or flooded the game
// load and play.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "game/Scripts/Saving/DataPersistenceManager.h"
#include "game/Scripts/Saving/GameDataJson.h"
#include "game/Scripts/Saving/GameDataRanges.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheMine.h"
#include "game/run/SetRockScreen.h"
#include "game/saving/LateGameRecord.h"
#include "game/saving/SaveTestSupport.h"
#include "game/state/AllStats.h"
#include "game/upgrades/economy/UpgradeCatalogue.h"
#include "platform/Files.h"
#include "scene/GameScene.h"
#include "support/RunByHand.h"
#include "support/TestEnv.h"

namespace {
using pf::Files;
using pf::Log;
using pf::LogLevel;
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(GameDataRanges, EveryNumberHasOneRangeHoldingItsNewGameValue) {
    std::set<std::string_view> named;
    for (const FieldRange& r : kGameDataRanges) {
        SCOPED_TRACE(std::string(r.name));
        EXPECT_TRUE(named.insert(r.name).second) << "a second row";
        const FieldInfo* slot = FindField(r.name);
        ASSERT_NE(slot, nullptr) << "no such field";
        EXPECT_NE(slot->type, FieldType::Bool);
        EXPECT_LE(r.low, r.high);
    }
    // Each new-game value is inside its range, in the field's own precision.
    GameData newGame;
    EXPECT_EQ(ClampRecordToRanges(newGame), 0);
    for (const FieldInfo& f : kGameDataFields)
        if (f.type != FieldType::Bool) {
            EXPECT_TRUE(named.count(f.name)) << f.name << " has no range";
        }
    // A purchase count reaches its upgrade's maximum level and no more.
    for (const UpgradeEntry& e : kUpgradeCatalogue) {
        const std::string name = std::string(e.stem) + "_purchaseCount";
        for (const FieldRange& r : kGameDataRanges)
            if (r.name == name) {
                EXPECT_EQ(r.high, e.maxLevel) << name;
            }
    }
}

// What the purchases, the endless upgrades to their last level, the artifacts
// and the talents can make of the record stays inside every range.
class RangesHoldWhatPlayReaches : public testenv::EngineTest {};

TEST_F(RangesHoldWhatPlayReaches, AWholeTreeWithEndlessUpgradesAtTheirLastLevel) {
    LocalizationScript::SetSharedTextsEnglish();
    scene::buildGameScene(engine);
    driver.start();
    driver.runSeconds(1.0);
    savetest::BuyWholeTree(scene(), kEndlessMaxLevel);
    GameData reached = savetest::SnapshotOwners();
    Log::clear();
    EXPECT_EQ(ClampRecordToRanges(reached), 0) << [] {
        std::string out;
        for (const auto& e : Log::entries()) out += e.text + "\n";
        return out;
    }();
}

TEST(RangesHoldALateGame, TheBenchmarksLateGameRecordIsInsideEveryRange) {
    Log::setQuiet(true);
    GameData late = savetest::LateGameRecord();
    EXPECT_EQ(ClampRecordToRanges(late), 0);
}

TEST(GameDataRanges, AValueOutsideIsBroughtToTheNearestBoundWithOneWarning) {
    Log::setQuiet(true);
    struct Case {
        const char* field;
        double loaded;
        double expected;
    };
    const GameData fresh;
    const Case cases[] = {
        // ints
        {"materialsFromChunkRocks", INT_MAX, 13},
        {"materialsFromFullRocks", INT_MAX, 21},
        {"barsMined", INT_MAX, 2200},
        {"barsMined", INT_MIN, 0},
        {"level", INT_MAX, 100000},
        {"level", -4, 1},
        {"talentLevel", INT_MAX, 21},
        {"totalRocksSpawned", INT_MAX, 1e9},
        {"pickaxe3_skinsChosen", 7, 2},
        {"talentCard2Picked", 25, 20},
        {"totalMaterialRocksSpawning", 0, 1},
        {"spawnMoreRocks_1_purchaseCount", 6, 5},
        {"endlessGold_purchaseCount", -1, 0},
        // floats
        {"chanceToMineRandomRock", 100, 22.5f},
        {"improvedPickaxeStrength", -3.4e38, 1},
        {"lightningDamage", -3.4e38, 0},
        {"explosionDamagage", -3.4e38, 0},
        {"plazmaBallTotalDamage", -3.4e38, 1},
        {"miningTime", -1, 0},
        {"miningTime", kInf, 15},
        {"xpFromRock", std::nan(""), fresh.xpFromRock},
        {"xpNeedForNextLvl", kInf, kInf},
        {"xpNeedForNextLvl", 0, 1},
        // doubles
        {"totalGoldBars", kInf, kInf},
        {"totalGoldBars", -kInf, 0},
        {"totalPainiteBars", std::nan(""), fresh.totalPainiteBars},
        {"endlessIron_price", 0, 2500000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " loaded as " + std::to_string(c.loaded));
        const FieldInfo* slot = FindField(c.field);
        ASSERT_NE(slot, nullptr);
        GameData d;
        SetFieldValue(d, *slot, c.loaded);
        const double loaded = FieldValue(d, *slot);
        const bool outside = !(loaded == c.expected);
        Log::clear();
        EXPECT_EQ(ClampRecordToRanges(d), outside ? 1 : 0);
        EXPECT_EQ(FieldValue(d, *slot), c.expected);
        EXPECT_EQ(Log::entries().size(), outside ? 1u : 0u);
        if (outside) {
            EXPECT_TRUE(Log::contains(std::string("Save file value ") + c.field, LogLevel::Warning));
        }
        // The other fields are left alone.
        SetFieldValue(d, *slot, FieldValue(fresh, *slot));
        EXPECT_EQ(savetest::differences(d, fresh), "");
        // A repaired value is inside its range at the next load.
        SetFieldValue(d, *slot, c.expected);
        EXPECT_EQ(ClampRecordToRanges(d), 0);
    }
}

// The values that crashed, froze or flooded memory at every start: loaded,
// then a run is played and the Mine runs.
class ExtremeSave : public testenv::EngineTest {
protected:
    void startWith(const GameData& d) {
        ASSERT_TRUE(Files::createDirectory(dir.path() + "/data"));
        ASSERT_TRUE(Files::writeAtomic(dir.path() + "/data/delvmoor-save.json", GameDataToJson(d), false));
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(1.5);
    }
    SetRockScreen& controller() { return *scene().findAny("SetRockScreen")->getComponent<SetRockScreen>(); }
};

TEST_F(ExtremeSave, AMineWithNoCycleTimeProducesOncePerFrameWithoutRecursing) {
    GameData d;
    d.isTheMineUnlocked = true;
    d.miningTime = 0.0f;
    d.barsMined = 3;
    startWith(d);
    EXPECT_EQ(TheMine::miningTime, 0.0f);
    const double before = GoldAndOreMechanics::totalGoldBars;
    const long long frames = pf::Time::frameCount();
    driver.runSeconds(1.0);
    const double ran = static_cast<double>(pf::Time::frameCount() - frames);
    EXPECT_GT(GoldAndOreMechanics::totalGoldBars, before);
    EXPECT_LE(GoldAndOreMechanics::totalGoldBars - before, 2.0 * 3.0 * ran) << "at most one batch a frame";
}

TEST_F(ExtremeSave, CountersAtTheIntLimitAndHugeAmountsPlayARun) {
    GameData d;
    d.isTheMineUnlocked = true;
    d.totalRocksSpawned = INT_MAX;
    d.pickaxeHits = INT_MAX;
    d.totalRockMined = INT_MAX;
    d.materialsFromChunkRocks = INT_MAX;
    d.materialsFromFullRocks = INT_MAX;
    d.chanceToMineRandomRock = 100.0f;
    d.improvedPickaxeStrength = -3.4e38f;
    d.lightningDamage = -3.4e38f;
    d.explosionDamagage = -3.4e38f;
    d.plazmaBallTotalDamage = -3.4e38f;
    d.level = INT_MAX;
    d.talentLevel = INT_MAX;
    startWith(d);
    EXPECT_EQ(AllStats::totalRocksSpawned, 1000000000);
    EXPECT_EQ(SkillTree::materialsFromChunkRocks, 13);
    testenv::playRunByHand(driver, scene(), controller());
    EXPECT_GT(AllStats::totalRocksSpawned, 1000000000) << "rocks spawned and were counted";
    EXPECT_LT(AllStats::totalRocksSpawned, INT_MAX);
}

TEST(LevelTexts, TheTalentLevelTextsTakeAnyLevel) {
    ResetAllGameState();
    LevelMechanics::SetOriginalStats();
    LevelMechanics::talentLevel = INT_MAX;
    LevelMechanics levels;
    levels.SetTalentTexts();  // the durability line multiplies the level: no overflow
    ResetAllGameState();
}

TEST(LevelCurve, AnyLevelCostsFewSteps) {
    // The factor is at its floor from level 28 on; a loaded level near the int
    // limit must not walk two billion steps to find that out.
    EXPECT_EQ(LevelMechanics::LevelCurveFactor(INT_MAX), 1.075f);
    EXPECT_EQ(LevelMechanics::LevelCurveFactor(28), LevelMechanics::LevelCurveFactor(100000));
    EXPECT_EQ(LevelMechanics::LevelCurveFactor(2), 1.7f);
}

}  // namespace
