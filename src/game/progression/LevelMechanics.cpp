#include "game/progression/LevelMechanics.h"

#include "game/Scripts/Saving/GameData.h"

void LevelMechanics::LoadData(const GameData& data) {
#define GD_FIELD_LevelMechanics GD_COPY_FROM_RECORD
#include "game/Scripts/Saving/OwnerFields.inc"
}

void LevelMechanics::SaveData(GameData& data) {
#define GD_FIELD_LevelMechanics GD_COPY_TO_RECORD
#include "game/Scripts/Saving/OwnerFields.inc"
}

void LevelMechanics::SetOriginalStats() {
    talentLevelHpIncrease = 2;
    archeologistIncreaseDISPLAY = 0.08f;
    blacksmithDecreaseDISPLAY = 0.75f;
    shapeShifterSizeIncreaseDISPLAY = 0.06f;
    totalChestMaterials = 25;
    totalGoldenChestMaterials = 50;
    rockSpawnChance = 0.6f;
    skilledMinersFastChance = 10.0f;
    skilledMinersDoubleChance = 8.0f;
    bigMiningAreaChance = 7.0f;
    bigMiningAreaTime = 3.0f;
    hammerChance = 0.4f;
    midasTouchChance = 20;
    midasTouchSpawnChance = 25;
    zeusChance = 5;
    zeusLightningAmount = 15;
    energiDrinkChance = 7;
    energiDrinkTime = 3;
    flowerIncrease = 0.015f;
    inflationBurstIncrease = 0.4f;
    steamSaleDiscount = 1.0f;
    blacksmithDecrease = 1.0f;
    shapeShifterSizeIncrease = 0.0f;
    archeologistIncrease = 0.0f;
}
