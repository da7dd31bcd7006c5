#pragma once
// The run controller. Its statics are the run state that the rocks, pop-ups,
// projectiles and the hub read and write. None is saved.
#include "platform/Component.h"

class SetRockScreen : public pf::ComponentOf<SetRockScreen> {
public:
    /// The golden touch is active for this run.
    static inline bool isGoldenHand = false;
    /// The tile row 0..13 under which SpawnRockCount places rocks.
    static inline int tileWaveNumber = 0;
    /// Mining is under way.
    static inline bool isInMiningSession = false;
    static inline bool isPotionMaterialWorthMore = false;
    static inline bool isPotionPickaxeStats = false;
    static inline bool isPotionXp = false;
    static inline bool isPotionDoubleMaterialAndXPChance = false;
    /// Potion strengths of this run (0 without the potion).
    static inline float potionMaterialWorthMore_increase = 0.0f;
    static inline float potionPickaxeStats_increase = 0.0f;
    static inline float potionXp_increase = 0.0f;
    static inline float potionDoubleChance_increase = 0.0f;
    static inline bool spawnedGoldenChest = false;
    static inline bool doSpawnGoldenChest = false;
    static inline int totalRocksOnScreen = 0;
    /// Sorting order of the next tile created; -346 at creation.
    static inline int grassLayer = -346;
    /// The results frame of this run has counted its ore.
    static inline bool oresPopedUp = false;
    /// Seconds left in the run, never below 0.
    static inline float timeLeft = 0.0f;
    /// Seconds of the run elapsed; a bonus second subtracts 1.
    static inline float currentTime = 0.0f;
    static inline int flowersOnScreen = 0;
    /// The transition under way leads into the finale.
    static inline bool pressEnding = false;
    /// The finale is under way.
    static inline bool isInEnding = false;
};
