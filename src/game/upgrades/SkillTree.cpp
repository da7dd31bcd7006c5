#include "game/upgrades/SkillTree.h"

#include "game/Scripts/Saving/GameData.h"

void SkillTree::LoadData(const GameData& data) {
#define GD_FIELD_SkillTree GD_COPY_FROM_RECORD
#include "game/Scripts/Saving/OwnerFields.inc"
}

void SkillTree::SaveData(GameData& data) {
#define GD_FIELD_SkillTree GD_COPY_TO_RECORD
#include "game/Scripts/Saving/OwnerFields.inc"
}
