#include "game/Scripts/Saving/GameState.h"

#include "game/Scripts/Saving/GameData.h"
#include "game/Scripts/Saving/OwnerRecord.h"
#include "game/Scripts/Saving/GameStateOwners.inc"
#include "platform/text/Culture.h"

void ResetAllGameState() {
#define GS_FIELD(owner, type, name, ...) owner::name = __VA_ARGS__;
#include "game/Scripts/Saving/GameStateFields.def"
#undef GS_FIELD

    // The tree's current prices are declared from the upgrade catalogue.
#define TREE_UPGRADE(stem, price, ...) SkillTree::price = 0;
#include "game/upgrades/economy/UpgradeCatalogue.def"
#undef TREE_UPGRADE
    // The language flags and the shared texts are declared from their lists.
#define GS_RESET_FLAG(e, code, name, flag, flagObject) LocalizationScript::flag = false;
    DELVMOOR_LANGUAGES(GS_RESET_FLAG)
#undef GS_RESET_FLAG
#define GS_RESET_TEXT(name, byNoChangeStrings) LocalizationScript::name.clear();
    LOCALIZATION_SHARED_TEXTS(GS_RESET_TEXT)
#undef GS_RESET_TEXT

    // The number formats' culture is read from the device once and kept; a
    // culture set for one game (or test) must not stay for the next.
    pf::Culture::resetCurrent();

    // Instance fields (GD_MEMBER) start fresh with every new owner object.
    CopyStaticsFromRecord(GameData{});
}
