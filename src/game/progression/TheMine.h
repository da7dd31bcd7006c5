#pragma once
// The idle Mine: bought once, it mines a batch of bars every cycle while the game runs.
#include "game/Scripts/Saving/IDataPersistence.h"
#include "platform/Component.h"

class TheMine : public pf::ComponentOf<TheMine>, public IDataPersistence {
public:
#define GS_OWNER_TheMine GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_TheMine
    // Saved: purchase, prices, cycle time and yield.
#define GD_FIELD_TheMine GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
};
