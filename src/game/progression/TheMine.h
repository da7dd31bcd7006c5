#pragma once
// The idle Mine: bought once, it mines a batch of bars every cycle while the game runs.
#include "game/Scripts/Saving/IDataPersistence.h"
#include "platform/Component.h"

class TheMine : public pf::ComponentOf<TheMine>, public IDataPersistence {
public:
    // Percent chance that a batch is of each metal; computed from the tree's rock chances.
    static inline float goldChance = 0.0f;
    static inline float copperChance = 0.0f;
    static inline float ironChance = 0.0f;
    static inline float cobaltChance = 0.0f;
    static inline float uraniumChance = 0.0f;
    static inline float ismiumChance = 0.0f;
    static inline float iridiumChance = 0.0f;
    static inline float painiteChance = 0.0f;
    // Saved: purchase, prices, cycle time and yield.
#define GD_FIELD_TheMine GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
};
