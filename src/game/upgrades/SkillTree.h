#pragma once
// The upgrade tree: per upgrade a current price, a bought flag and a level, and
// the run parameters that the upgrades raise, read directly by the run, the
// anvil, the levels, the Mine and the achievements.
#include <string>

#include "game/Scripts/Saving/IDataPersistence.h"
#include "platform/Component.h"

class SkillTree : public pf::ComponentOf<SkillTree>, public IDataPersistence {
public:
    // ---- saved: bought flags, levels, endless prices, counters, run parameters ----
#define GD_FIELD_SkillTree GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"

    // ---- current price of each upgrade's next level (recomputed at start, not saved) ----
#define TREE_UPGRADE(stem, price, ...) static inline double price = 0;
#include "game/upgrades/economy/UpgradeCatalogue.def"
#undef TREE_UPGRADE

    // ---- fixed strengths of the feature upgrades (percent unless noted) ----
    static inline float circleShootChance = 30.0f;
    static inline float chanceToAdd1SecEverySec = 9.0f;
    static inline float chanceToAdd1SecEveryRockMined = 0.075f;
    static inline float triggerAnotherLighntingChance = 12.0f;
    static inline float lightningSplashChance = 17.0f;
    /// Percent of a beam's damage that one spark deals.
    static inline float lightningSparkDamage = 15.0f;
    static inline float lightningSpawnRockChance = 24.0f;
    static inline float lightningSpawnExplosionChance = 20.0f;
    static inline float lightningAddTimeChance = 0.8f;
    static inline float spawn2DynamiteChance = 10.0f;
    static inline float chanceToSpawnRockFromExplosion = 21.0f;
    static inline float explosionAdd1SecondChance = 0.8f;
    static inline float explosionChanceToSpawnLightning = 10.0f;
    static inline float plazmaballExplosionChance = 17.0f;
    static inline float plazmaBallSpawnSmallBallChance = 13.0f;
    static inline float plazmaBallChanceToSpawnPickaxe = 4.0f;
    static inline float allRockSpawnChanceIncrease = 5.0f;
    static inline float allProjectileDoubleDamageIncrease = 5.0f;
    static inline float allProjcetileTriggerChance = 15.0f;

    // ---- working state ----
    /// Rocks broken since the last every-X-rocks spawn.
    static inline int rocksMinedBeforeSpawn = 0;
    /// Touch devices: the tooltip's confirm button has been pressed.
    static inline bool pressedPurchaseMobile = false;
    /// Touch devices: the purchase name kept between the first tap and the confirmation.
    static inline std::string upgradeNameMobile;
    /// The endless pop-up is shown.
    static inline bool isInEndlessPopUp = false;

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
};
