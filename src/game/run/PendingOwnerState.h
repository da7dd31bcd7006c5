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
};
struct LevelMechanics {
    static inline bool goldenChests_chosen = false, potionChugger_chosen = false, potionDrinker_chosen = false,
                       shapeShifter_chosen = false, springSeason_chosen = false, camper_chosen = false,
                       goldenTouch_chosen = false;
    static inline int midasTouchChance = 20;
    static inline float xpThisRound = 0.0f;
    static inline bool didLevelUp = false;
    static inline int didLevelUpTotalTalentPoints = 0;
    static inline bool isDoubleAreaSize = false;
    static inline float inflationBurstIncrease = 0.4f;
};
struct Artifacts {
    static inline bool minedRockWithArtifact = false, oneArtifactSpawned = false, oneArtifactMined = false;
    static inline bool horn_spawned = false, ancientDevice_spawned = false, bone_spawned = false,
                       meteorieOre_spawned = false, book_spawned = false, goldStack_spawned = false,
                       goldRing_spawned = false, purpleRing_spawned = false, ancientDice_spawned = false,
                       cheese_spawned = false, wolfClaw_spawned = false, axe_spawned = false, rune_spawned = false,
                       skull_spawned = false;
    static inline bool ancientDice_found = false;
};
struct AllStats {
    static inline int potionsDrank = 0, miningSessions = 0, timeSpentMining = 0, totalRocksSpawned = 0,
                      flowersSpawned = 0, campfiresSpawned = 0, midasTouchSessions = 0;
};
struct TheAnvil {
    static inline float currentColliderSize = 1.21f;
};
struct MainMenu {
    static inline int currentScreen = 0;
    static inline bool isInTalents = false, isInTheAnvil = false, isInTheMine = false, isInArtifacts = false,
                       isInTransition = false, pressedDelvmoor = false;
};
struct TheEnding {
    static inline float gameMusicFullVolume = 0.565f;
};
struct LocalizationScript {
    static inline std::string startMining = "START MINING!";
    static inline std::string outOfTime = "OUT OF TIME!";
};

class SetRockScreen : public pf::ComponentOf<SetRockScreen> {
public:
    static inline bool isGoldenHand = false;
    static inline int tileWaveNumber = 0;
    static inline bool isInMiningSession = false;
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
    static inline float currentTime = 0.0f;
    static inline int flowersOnScreen = 0;
    static inline bool pressEnding = false;
    static inline bool isInEnding = false;
// ---- BEGIN run controller members ----
#include "game/run/SetRockScreenMembers.inc"
// ---- END run controller members ----
};
