#pragma once
// Experience, levels, talent points and the deck of 20 talent cards. Experience
// is held in hundredths of the shown value: the first level needs 1.0 (shown as 100).
#include "game/Scripts/Saving/IDataPersistence.h"
#include "platform/Component.h"

class LevelMechanics : public pf::ComponentOf<LevelMechanics>, public IDataPersistence {
public:
    // ---- saved (statics; currentXP and xpNeedForNextLvl are instance fields below) ----
#define GD_FIELD_LevelMechanics GD_DECLARE_STATIC
#define GD_MEMBER_LevelMechanics(type, name, value)
#include "game/Scripts/Saving/OwnerFields.inc"

    // ---- talent constants: assigned by SetOriginalStats at creation and by the full reset ----
    static inline int talentLevelHpIncrease = 2;
    static inline float archeologistIncreaseDISPLAY = 0.08f;
    static inline float blacksmithDecreaseDISPLAY = 0.75f;
    static inline float shapeShifterSizeIncreaseDISPLAY = 0.06f;
    static inline int totalChestMaterials = 25;
    static inline int totalGoldenChestMaterials = 50;
    static inline float rockSpawnChance = 0.6f;
    static inline float skilledMinersFastChance = 10.0f;
    static inline float skilledMinersDoubleChance = 8.0f;
    static inline float bigMiningAreaChance = 7.0f;
    static inline float bigMiningAreaTime = 3.0f;
    static inline float hammerChance = 0.4f;
    static inline int midasTouchChance = 20;
    static inline int midasTouchSpawnChance = 25;
    static inline int zeusChance = 5;
    static inline int zeusLightningAmount = 15;
    static inline int energiDrinkChance = 7;
    static inline int energiDrinkTime = 3;
    static inline float flowerIncrease = 0.015f;
    static inline float inflationBurstIncrease = 0.4f;

    // ---- talent effect values: neutral until the talent is chosen ----
    static inline float steamSaleDiscount = 1.0f;
    static inline float blacksmithDecrease = 1.0f;
    static inline float shapeShifterSizeIncrease = 0.0f;
    static inline float archeologistIncrease = 0.0f;

    // ---- run statics ----
    static inline float xpThisRound = 0.0f;
    static inline bool didLevelUp = false;
    static inline int didLevelUpTotalTalentPoints = 0;
    static inline bool isDoubleAreaSize = false;
    static inline bool isZeusActive = false;
    static inline bool isEnergiDrinkActive = false;
    static inline int rocksMinedByHammer = 0;

    // ---- sign buff (at most one kind set) ----
    static inline bool isSignFasterMine = false;
    static inline bool isSignMineMoreMaterials = false;
    static inline bool isSignDoubleMaterialsChance = false;
    static inline bool isSignChanceToMine3XFaster = false;
    static inline float signFasterMineAmount = 0.0f;
    static inline float signMine3XFasterChance = 0.0f;
    static inline int signMoreMaterialsAmount = 0;
    static inline int signDoubleMaterialsChance = 0;

    // ---- instance state ----
#define GD_FIELD_LevelMechanics(type, name, value)
#define GD_MEMBER_LevelMechanics GD_DECLARE_MEMBER
#include "game/Scripts/Saving/OwnerFields.inc"
    /// Talent numbers of the three slots of the hand on screen, 0 for empty.
    int card1Number = 0;
    int card2Number = 0;
    int card3Number = 0;
    int cardsChosen = 0;
    int cardNumberToMove = 0;
    int startCardsAdded = 0;
    bool setSpecificCards = false;
    /// Kind of the current sign buff, 0 for none, 1 to 4.
    int signBuff = 0;

    /// Assigns the talent constants and the neutral effect values.
    static void SetOriginalStats();

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
};
