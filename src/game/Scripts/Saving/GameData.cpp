/*
 * Turns the SkillTree field rows into assignments of their new-game values.
 */
#include "game/Scripts/Saving/GameData.h"

void GameData::SkillTreeSaves() {
#define GD_FIELD_SkillTree(type, name, value) name = value;
#include "game/Scripts/Saving/OwnerFields.inc"
}
