// The achievement checker: desktop only, once per achievement, from a loaded
// game at start and from a broken rock at the next frame.
#include <string>

#include "game/Scripts/Saving/GameData.h"
#include "game/Scripts/Saving/GameDataJson.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheEnding.h"
#include "game/progression/TheMine.h"
#include "game/progression/achievements/Achievements.h"
#include "game/state/AllStats.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

// Starts a game as a desktop or a touch device, with or without a save, and then reads the outcome
// from two sides: the static achievement flags and the unlock lines in the log.
class AchievementsTest : public testenv::EngineTest {
protected:
    // The save has to be on disk and the device choice made before the driver starts, since
    // loading and the start check follow from that. The closing assert proves the requested device
    // was really taken, otherwise the desktop and touch tests could pass for the wrong reason.
    void start(bool mobile, const GameData* saved = nullptr) {
        if (saved) {
            ASSERT_TRUE(pf::Files::createDirectory(dir.path() + "/data"));
            ASSERT_TRUE(pf::Files::writeAtomic(dir.path() + "/data/delvmoor-save.json", GameDataToJson(*saved), false));
        }
        MobileAndTesting::desktopRequested = !mobile;
        scene::buildGameScene(engine);
        driver.start();
        ASSERT_EQ(MobileAndTesting::isMobile, mobile);
    }
    // Compares the whole line, because one id can begin another: a search for "levelUp" would also
    // count the line of "levelUp80".
    static int exactReports(const std::string& id) {
        int n = 0;
        for (const auto& e : pf::Log::entries())
            if (e.text == "Achievement unlocked: " + id) ++n;
        return n;
    }
    // Counts by the shared beginning of the line, so it covers unlocks of whichever id.
    static int anyReports() { return pf::Log::count("Achievement unlocked: "); }
    // Adds each flag as 0 or 1, which lets a test notice a flag it did not expect.
    static int flagsSet() {
        int n = 0;
        for (std::size_t i = 0; i < kAchievementCount; ++i) n += Achievements::Flag(static_cast<Achievement>(i));
        return n;
    }
};

// The macro list sets one found flag per artifact stem. The counter is a separate field and must
// be filled in as well, since the artifact achievements go by it with steps at 1, 7 and 14.
GameData level80WithEveryArtifact() {
    GameData saved;
    saved.level = 80;
#define ARTIFACT_FOUND_IN_SAVE(stem) saved.stem##_found = true;
    ARTIFACT_STEMS(ARTIFACT_FOUND_IN_SAVE)
#undef ARTIFACT_FOUND_IN_SAVE
    saved.artifactsFound = 14;
    return saved;
}

TEST_F(AchievementsTest, ALoadedLevel80GameWithEveryArtifactIsRecognisedAtStart) {
    const GameData saved = level80WithEveryArtifact();
    start(false, &saved);
    // Just past the half second the start check waits.
    driver.runSeconds(0.55);
    for (Achievement a : {Achievement::ach_LevelUp, Achievement::ach_level80, Achievement::ach_artifact,
                          Achievement::ach_7artifact, Achievement::ach_allArtifact}) {
        EXPECT_TRUE(Achievements::Flag(a)) << Achievements::Id(a);
        EXPECT_EQ(exactReports(Achievements::Id(a)), 1) << Achievements::Id(a);
    }
    // Nothing else of a new game holds (the first pickaxe is owned, not crafted).
    EXPECT_EQ(flagsSet(), 5);
    EXPECT_EQ(anyReports(), 5);
    // A second check with the same state must add no line, so the flags also guard the reports.
    Achievements::CheckAch();
    EXPECT_EQ(exactReports("levelUp80"), 1) << "reported once per process";
}

TEST_F(AchievementsTest, TheStartCheckWaitsHalfASecond) {
    start(false);
    // After the anvil's start-up equip (which checks too) and before the checker's own wait.
    driver.runSeconds(0.3);
    // Level 2 arrives at 0.3 s. At 0.45 s the flag must still be down and at 0.55 s it must be up,
    // which brackets the wait of 0.5 s from both sides.
    LevelMechanics::level = 2;
    driver.runSeconds(0.15);
    EXPECT_FALSE(Achievements::ach_LevelUp);
    driver.runSeconds(0.1);
    EXPECT_TRUE(Achievements::ach_LevelUp);
}

TEST_F(AchievementsTest, OnTouchDevicesNothingIsEverSet) {
    const GameData saved = level80WithEveryArtifact();
    start(true, &saved);
    driver.runSeconds(1.0);
    // Gives the checker every reason to act: a loaded game that meets five conditions, a mined
    // rock, a pending request and a direct call.
    AllStats::totalRockMined = 5;
    Achievements::checkAch = true;
    driver.step();
    Achievements::CheckAch();
    EXPECT_EQ(flagsSet(), 0);
    EXPECT_EQ(anyReports(), 0);
    EXPECT_TRUE(Achievements::checkAch) << "the request waits on touch devices";
}

TEST_F(AchievementsTest, ABrokenRockIsCheckedAtTheNextFrame) {
    start(false);
    driver.runSeconds(0.6);
    EXPECT_FALSE(Achievements::ach_minedRock);
    AllStats::totalRockMined = 1;
    // Raising this flag is only a request. The next frame runs the check and lowers the flag
    // again.
    Achievements::checkAch = true;
    driver.step();
    EXPECT_TRUE(Achievements::ach_minedRock);
    EXPECT_FALSE(Achievements::checkAch);
    EXPECT_EQ(exactReports("mine_rock"), 1);
}

TEST_F(AchievementsTest, BuyingTheMineIsRecognisedAtOnce) {
    start(false);
    driver.runSeconds(0.6);
    TheMine* mine = scene().findAny("TheMine")->getComponent<TheMine>();
    GoldAndOreMechanics::totalGoldBars = TheMine::theMinePrice;
    // No frame runs between the purchase and the expectation, so the purchase itself must trigger
    // the check. The bars are exactly the price, which has to be enough.
    mine->PurchaseTheMine();
    EXPECT_TRUE(Achievements::ach_TheMine);
}

// One row of the threshold table: below brings the game to just short of the goal and reached
// takes the last step. Both are plain function pointers, so the lambdas capture nothing and work
// on static fields.
struct Condition {
    Achievement achievement;
    void (*below)();
    void (*reached)();
};

// All rows share one game, and neither flags nor counters are reset between them. Rows on the same
// counter must therefore go from the small goal to the large one: with level80 first, its level of
// 79 would already have set the levelUp flag, and that row's below check would fail.
TEST_F(AchievementsTest, EachConditionHoldsFromItsThreshold) {
    start(false);
    driver.runSeconds(0.6);
    const Condition conditions[] = {
        {Achievement::ach_mine200Krocks, [] { AllStats::totalRockMined = 199999; },
         [] { AllStats::totalRockMined = 200000; }},
        {Achievement::ach_copper, [] {}, [] { SkillTree::spawnCopper_purchased = true; }},
        {Achievement::ach_allMaterials, [] { SkillTree::totalMaterialRocksSpawning = 7; },
         [] { SkillTree::totalMaterialRocksSpawning = 8; }},
        {Achievement::ach_beamDynamiteBalls,
         [] {
             // Three of the four purchases are not enough; the fourth, made in the reached step,
             // completes the set.
             SkillTree::dynamiteChance_1_purchased = true;
             SkillTree::plazmaBallSpawn_1_purchased = true;
             SkillTree::lightningBeamChancePH_1_purchased = true;
         },
         [] { SkillTree::lightningBeamChanceS_1_purchased = true; }},
        {Achievement::ach_allSkillTree, [] { SkillTree::totalSkillTreeUpgradesPurchased = 398; },
         [] { SkillTree::totalSkillTreeUpgradesPurchased = 399; }},
        {Achievement::ach_1talent, [] { LevelMechanics::cardsLeft = 20; }, [] { LevelMechanics::cardsLeft = 19; }},
        {Achievement::ach_10talent, [] { LevelMechanics::cardsLeft = 11; }, [] { LevelMechanics::cardsLeft = 10; }},
        {Achievement::ach_pickaxe, [] {}, [] { TheAnvil::totalPickaxesCrafted = 1; }},
        {Achievement::ach_allPickaxe, [] { TheAnvil::totalPickaxesCrafted = 11; },
         [] { TheAnvil::totalPickaxesCrafted = 12; }},
        {Achievement::ach_artifact, [] {}, [] { Artifacts::artifactsFound = 1; }},
        {Achievement::ach_7artifact, [] { Artifacts::artifactsFound = 6; }, [] { Artifacts::artifactsFound = 7; }},
        {Achievement::ach_allArtifact, [] { Artifacts::artifactsFound = 13; },
         [] { Artifacts::artifactsFound = 14; }},
        // The crafted bars and the Mine's bars count together, as doubles.
        {Achievement::ach_100Bars,
         [] {
             // 99.5 + 0.4 = 99.9 stays short of 100, and 99.5 + 0.5 meets it exactly.
             AllStats::barsCrafted = 99.5;
             AllStats::bardMinedTHEMINE = 0.4;
         },
         [] { AllStats::bardMinedTHEMINE = 0.5; }},
        {Achievement::ach_100Mbars,
         [] {
             // At this size a float can only hold multiples of 8, so 99999999.9 would round to
             // 100000000 and unlock too early. The sum has to stay in doubles.
             AllStats::barsCrafted = 99999999.5;
             AllStats::bardMinedTHEMINE = 0.4;
         },
         [] { AllStats::bardMinedTHEMINE = 0.5; }},
        {Achievement::ach_1000Ores, [] { AllStats::oresMined = 999.9; }, [] { AllStats::oresMined = 1000; }},
        {Achievement::ach_500Mores, [] { AllStats::oresMined = 499999999.9; },
         [] { AllStats::oresMined = 500000000; }},
        {Achievement::ach_LevelUp, [] {}, [] { LevelMechanics::level = 2; }},
        {Achievement::ach_level80, [] { LevelMechanics::level = 79; }, [] { LevelMechanics::level = 80; }},
        {Achievement::ach_beatGame, [] {}, [] { TheEnding::isEndingCompleted = true; }},
        {Achievement::ach_equipDiamondPickaxe, [] {}, [] { TheAnvil::pickaxe14_equipped = true; }},
        {Achievement::ach_TheMine, [] {}, [] { TheMine::isTheMineUnlocked = true; }},
    };
    // Each row is checked twice, and the single report shows that the line comes from the second
    // check and not from both.
    for (const Condition& c : conditions) {
        const char* id = Achievements::Id(c.achievement);
        c.below();
        Achievements::CheckAch();
        EXPECT_FALSE(Achievements::Flag(c.achievement)) << id;
        c.reached();
        Achievements::CheckAch();
        EXPECT_TRUE(Achievements::Flag(c.achievement)) << id;
        EXPECT_EQ(exactReports(id), 1) << id;
    }
    // The table has 21 rows. The remaining flag is that of the first rock, which a mined count of
    // 1 already sets, so the first row's rocks bring it along.
    EXPECT_EQ(flagsSet(), 22) << "the first rock was set by none of these rows";
}

TEST_F(AchievementsTest, AFlagStaysSetOnceItsConditionNoLongerHolds) {
    start(false);
    driver.runSeconds(0.6);
    LevelMechanics::level = 2;
    Achievements::CheckAch();
    ASSERT_TRUE(Achievements::ach_LevelUp);
    // Takes the condition away again. The next check must neither lower the flag nor write a
    // second line.
    LevelMechanics::level = 1;
    Achievements::CheckAch();
    EXPECT_TRUE(Achievements::ach_LevelUp);
    EXPECT_EQ(exactReports("levelUp"), 1);
}

}  // namespace
