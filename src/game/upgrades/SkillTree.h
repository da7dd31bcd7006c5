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

#define GS_OWNER_SkillTree GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_SkillTree

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
};
