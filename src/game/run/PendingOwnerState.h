/*
 * Keeps upgrades, session state and counters as static inline variables, so each source file that
 * includes it reads and writes one shared copy without needing an instance. Parts of the game pass
 * data through it by plain assignment: the projectile code, for example, takes a second off
 * SetRockScreen::currentTime directly. A value is set once at program start and then stays, across
 * scenes and runs, until some code assigns it. Nothing here locks, so access belongs on one
 * thread. SetRockScreen differs from the plain structs in being a component, with more members
 * included into its body.
 */
#pragma once
// TEMPORARY stand-ins for the shared statics of the owning components, until
// their real headers are merged into this branch. Delete this file then and
// include the owners' headers instead; the names and new-game values are theirs.
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/render/Animation.h"
#include "platform/text/Text.h"

// Chances and amounts can hold a number while the matching _purchased flag is false:
// chanceToAdd1SecEverySec starts at 9.0 with its flag unset. The number alone therefore does not
// show that an upgrade is owned, and a reader has to test the flag as well.
struct SkillTree {
    static inline int totalRocksToSpawn = 25;
    static inline int mineSessionTime = 15;
    static inline bool spawnCopper_purchased = false, spawnIron_purchased = false, cobaltSpawn_purchased = false,
                       uraniumSpawn_purchased = false, ismiumSpawn_purchased = false, iridiumSpawn_purchased = false,
                       painiteSpawn_purchased = false;
    static inline bool chanceToAdd1SecondEverySecond_purchased = false;
    static inline float chanceToAdd1SecEverySec = 9.0f;
    static inline bool increaseAndDecreaseMinignErea_purchased = false;
    static inline float materialsTotalWorth = 1.0f;
    static inline float improvedPickaxeStrength = 1.0f;
    static inline float doubleXpAndGoldChance = 0.0f;
    // Each material has a plain and a full chance, and the full one starts lower: 11.0 against 4.2
    // for gold, 0.5 against 0.4 for painite. The sixteen starting values sum to 33.4, so changing
    // one also moves that sum.
    static inline float goldRockChance = 11.0f, fullGoldRockChance = 4.2f, copperRockChance = 3.1f,
                        fullCopperRockChance = 2.2f, ironRockChance = 2.4f, fullIronRockChance = 1.7f,
                        cobaltRockChance = 1.5f, fullCobaltRockChance = 1.3f, uraniumRockChance = 1.1f,
                        fullUraniumRockChance = 1.0f, ismiumRockChance = 0.9f, fullIsmiumRockChance = 0.8f,
                        iridiumRockChance = 0.7f, fullIridiumRockChance = 0.6f, painiteRockChance = 0.5f,
                        fullPainiteRockChance = 0.4f;
    static inline int totalMaterialRocksSpawning = 1;
    static inline int materialsFromChunkRocks = 3, materialsFromFullRocks = 7;
    static inline float reducePickaxeMineTime = 0.0f;
    static inline float doubleDamageChance = 0.0f, instaMineChance = 0.0f;
    static inline float lightningDamage = 0.0f, plazmaBallTotalDamage = 1.0f, explosionDamagage = 0.0f;
    static inline bool allProjectileDoubleDamageChance_purchased = false;
    static inline float allProjectileDoubleDamageIncrease = 5.0f;
    static inline bool chanceAdd1SecondEveryRockMined_purchased = false;
    // Has to stay a float: as an int, 0.075 would be cut to 0.
    static inline float chanceToAdd1SecEveryRockMined = 0.075f;
    static inline bool spawnRockEveryXrock_1_purchased = false, spawnRockEveryXrock_2_purchased = false,
                       spawnRockEveryXrock_3_purchased = false;
    static inline float spawnRockEveryXRock = 6.0f;
    static inline int rocksMinedBeforeSpawn = 0;
    static inline float chanceToSpawnRockWhenMined = 0.0f;
};
struct LevelMechanics {
    static inline bool goldenChests_chosen = false, potionChugger_chosen = false, potionDrinker_chosen = false,
                       shapeShifter_chosen = false, springSeason_chosen = false, camper_chosen = false,
                       goldenTouch_chosen = false;
    static inline int midasTouchChance = 20;
    // Statics outlive a round, so this and the two didLevelUp values keep their last contents
    // until code assigns them again.
    static inline float xpThisRound = 0.0f;
    static inline bool didLevelUp = false;
    static inline int didLevelUpTotalTalentPoints = 0;
    static inline bool isDoubleAreaSize = false;
    static inline float inflationBurstIncrease = 0.4f;
    static inline int talentLevel = 1;
    static inline int talentLevelHpIncrease = 2;
    static inline bool archaeologist_chosen = false, chests_chosen = false;
    static inline float archeologistIncrease = 0.0f;
    static inline float rockSpawnChance = 0.6f;
    static inline int totalChestMaterials = 25, totalGoldenChestMaterials = 50;
    static inline int rocksMinedByHammer = 0;
    static inline int midasTouchSpawnChance = 25;
};
struct Artifacts {
    static inline bool minedRockWithArtifact = false, oneArtifactSpawned = false, oneArtifactMined = false;
    static inline bool horn_spawned = false, ancientDevice_spawned = false, bone_spawned = false,
                       meteorieOre_spawned = false, book_spawned = false, goldStack_spawned = false,
                       goldRing_spawned = false, purpleRing_spawned = false, ancientDice_spawned = false,
                       cheese_spawned = false, wolfClaw_spawned = false, axe_spawned = false, rune_spawned = false,
                       skull_spawned = false;
    // Repeats the fourteen names of the spawned flags in the same order. The two lists are
    // independent, so an artifact can be spawned without being found, and a new one needs an entry
    // in both.
    static inline bool horn_found = false, ancientDevice_found = false, bone_found = false,
                       meteorieOre_found = false, book_found = false, goldStack_found = false, goldRing_found = false,
                       purpleRing_found = false, ancientDice_found = false, cheese_found = false,
                       wolfClaw_found = false, axe_found = false, rune_found = false, skull_found = false;
    static inline float runeImproveAll = 0.0f, hornRockDecrease = 0.03f, bonePickaxeIncrease = 0.04f,
                        meteoriteRockSpawnIncrease = 0.03f, cheeseChance = 0.2f;
};
struct AllStats {
    static inline int potionsDrank = 0, miningSessions = 0, timeSpentMining = 0, totalRocksSpawned = 0,
                      flowersSpawned = 0, campfiresSpawned = 0, midasTouchSessions = 0;
    // A chunk and a full counter for each of the eight materials that have a pair of chances in
    // SkillTree, so a new material touches both places. They are signed ints: counting past
    // 2147483647 would be undefined behaviour.
    static inline int goldChunkMined = 0, fullGoldMined = 0, copperChunkMined = 0, fullCopperMined = 0,
                      ironChunkMined = 0, fullIronMined = 0, cobaltChunkMined = 0, fullCobaltMined = 0,
                      uraniumChunkMined = 0, fullUraniumMined = 0, ismiumChunkMined = 0, fullIsmiumMined = 0,
                      iridiumChunkMined = 0, fullIridiumMined = 0, painiteChunkMined = 0, fullPainiteMined = 0;
    static inline int pickaxeHits = 0, doublePickaxePowerHits = 0, instaMinePickaxeHits = 0, totalRockMined = 0,
                      chestsOpened = 0, goldenChestsOpened = 0;
};
struct TheAnvil {
    static inline float currentColliderSize = 1.21f;
    static inline float currentMinePower = 2.5f;
    static inline float current2XPowerChance = 1.1f;
};
struct MainMenu {
    static inline int currentScreen = 0;
    static inline bool isInTalents = false, isInTheAnvil = false, isInTheMine = false, isInArtifacts = false,
                       isInTransition = false, pressedDelvmoor = false;
};
struct TheEnding {
    static inline float gameMusicFullVolume = 0.565f;
    static inline bool bigRockBroken = false;
};
struct LocalizationScript {
    static inline std::string startMining = "START MINING!";
    static inline std::string outOfTime = "OUT OF TIME!";
};

// The marked include sits inside the class braces after "public:", so what it declares becomes a
// public member unless it changes the access itself. The statics are shared by all instances of
// the component.
class SetRockScreen : public pf::ComponentOf<SetRockScreen> {
public:
    static inline bool isGoldenHand = false;
    static inline int tileWaveNumber = 0;
    // Plasma balls read this each frame and start to shrink once it is false, so clearing it also
    // clears them from the field.
    static inline bool isInMiningSession = false;
    // Each of the four potion flags has its own increase further down, starting at 0; this group's
    // last flag pairs with potionDoubleChance_increase.
    static inline bool isPotionMaterialWorthMore = false;
    static inline bool isPotionPickaxeStats = false;
    static inline bool isPotionXp = false;
    static inline bool isPotionDoubleMaterialAndXPChance = false;
    static inline float potionMaterialWorthMore_increase = 0.0f;
    static inline float potionPickaxeStats_increase = 0.0f;
    static inline float potionXp_increase = 0.0f;
    static inline float potionDoubleChance_increase = 0.0f;
    static inline bool spawnedGoldenChest = false;
    static inline bool doSpawnGoldenChest = false;
    static inline int totalRocksOnScreen = 0;
    static inline int grassLayer = -346;
    static inline bool oresPopedUp = false;
    static inline float timeLeft = 0.0f;
    // The projectile rolls grant a bonus second by subtracting 1.0 here, not by adding to
    // timeLeft.
    static inline float currentTime = 0.0f;
    static inline int flowersOnScreen = 0;
    static inline bool pressEnding = false;
    static inline bool isInEnding = false;
// ---- BEGIN run controller members ----
#include "game/run/SetRockScreenMembers.inc"
// ---- END run controller members ----
};
