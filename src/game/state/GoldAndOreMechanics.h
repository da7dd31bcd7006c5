#pragma once
// The resource ledger: per metal, the ore of the current run and the bars that
// are the saved currency. Metals in material order: gold, copper, iron, cobalt,
// uranium, ismium, iridium, painite.
#include "game/Scripts/Saving/IDataPersistence.h"
#include "platform/Component.h"

class GoldAndOreMechanics : public pf::ComponentOf<GoldAndOreMechanics>, public IDataPersistence {
public:
    // Ore of the current run (not saved).
    static inline double totalGoldore = 0;
    static inline double totalCopperOre = 0;
    static inline double totalIronOre = 0;
    static inline double totalCobaltOre = 0;
    static inline double totalUraniumOre = 0;
    static inline double totalIsmiumOre = 0;
    static inline double totalIridiumOre = 0;
    static inline double totalPainiteOre = 0;
    // Saved: the bar counters.
#define GD_FIELD_GoldAndOreMechanics GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
};
