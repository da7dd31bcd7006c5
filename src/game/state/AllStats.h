#pragma once
// The 47 lifetime counters, incremented directly where the counted event happens.
#include "game/Scripts/Saving/IDataPersistence.h"
#include "platform/Component.h"

class AllStats : public pf::ComponentOf<AllStats>, public IDataPersistence {
public:
    // Saved: every counter.
#define GD_FIELD_AllStats GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"
    /// The statistics screen is open.
    static inline bool isInStats = false;

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
};
